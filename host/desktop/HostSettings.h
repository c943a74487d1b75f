#pragma once

#include <string>
#include <vector>

// The host's settings: compiled defaults, then the settings file of the data folder, then the
// command-line flags, each overriding the one before.
struct HostSettings {
    // Empty means the built-in local server.
    std::string serverUrl;
    std::string contentUrl;
    std::string cipherKey;
    std::string fanPageUrl;
    std::string caFile;
    // The private key the simulated store signs its receipts with (PEM file).
    std::string storeKeyFile;
    // How long the simulated game-services sign-in takes, in seconds of game time.
    float signInDelay = 1.f;
    // How long a simulated ad runs, in seconds of game time.
    int adSeconds = 5;
    // The public key the built-in local server checks receipts with (PEM file).
    std::string storeVerifyKeyFile;

    static constexpr char FILE_NAME[] = "settings.json";

    static HostSettings compiledDefaults();

    // Applies the members of a settings file's text. Problems are appended to `warnings`
    // (which never quote the cipher key) and leave the setting as it was.
    void applyJson(const std::string& text, std::vector<std::string>& warnings);
    // Reads <dataDir>/settings.json if there is one.
    void applyFile(const std::string& dataDir, std::vector<std::string>& warnings);

    // A base URL as the game wants it: http or https, ending with "/". Empty when the text is
    // not such a URL.
    static std::string normalizeBaseUrl(const std::string& url);
};
