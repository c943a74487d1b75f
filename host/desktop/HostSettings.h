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
    // How long the simulated store takes to report a purchase, in seconds of game time.
    float storeReportDelay = 0.f;
    // The simulated store kills the program in the middle of a purchase, so the paths that
    // recover it run: STORE_CRASH_BEFORE_REPORT dies once the sale is made but before the
    // game hears of it (the store hands it over at the next start); STORE_CRASH_AFTER_REPORT
    // dies once the game has heard, before the server's answer can come.
    static constexpr char STORE_CRASH_BEFORE_REPORT[] = "before-report";
    static constexpr char STORE_CRASH_AFTER_REPORT[] = "after-report";
    std::string storeCrash;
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
    // "", or one of the two crash modes.
    static bool isStoreCrashMode(const std::string& mode);
};
