#pragma once

#include <string>

// The few settings the host hands the game before start-up: where the servers are, the
// request cipher key, the fan page and the certificate authorities to trust.
class AppSettings {
  public:
    static AppSettings* getInstance();

    // Game server base URL, ending with "/".
    std::string serverUrl;
    // Content server base URL, ending with "/".
    std::string contentUrl;
    // Key text of the request cipher. Never logged.
    std::string cipherKey;
    // The social network page the settings popup opens.
    std::string fanPageUrl;
    // A PEM bundle of trusted certificate authorities; empty for the system's.
    std::string caFile;

  private:
    AppSettings() = default;
};
