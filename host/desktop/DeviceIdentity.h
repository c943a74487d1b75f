#pragma once

#include <string>

// Who this desktop is, as the game asks the host: a stable device id kept in the data folder,
// a user agent, and country and language from the locale.
class DeviceIdentity {
  public:
    static constexpr char ID_FILE[] = "device-id";

    // Reads the id kept in the data folder, or makes and keeps a new one. Empty when the
    // folder cannot hold it.
    static std::string loadOrCreateId(const std::string& dataDir);
    // 32 lower-case hexadecimal digits.
    static bool isValidId(const std::string& id);

    // "GlimmerGallery/<version> (<system> <release>; <machine>)".
    static std::string userAgent(const std::string& appVersion);

    struct Locale {
        std::string language;  // "en", "de", ...
        std::string country;   // "US", "DE", ...
    };
    // From LC_ALL, LC_MESSAGES, then LANG; "en" and "US" for the C locale or anything
    // unreadable.
    static Locale localeFromEnvironment();
    // Parses one locale name such as "pt_BR.UTF-8@euro".
    static Locale parseLocale(const std::string& name);
};
