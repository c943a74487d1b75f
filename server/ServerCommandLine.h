#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/GiftStore.h"
#include "server/ServerConfig.h"

namespace server {

// The flags of the program glimmergallery-server. The cipher key comes from --key-file, else
// the environment variable GG_CIPHER_KEY, else the build's default; it is never printed.
class ServerCommandLine {
  public:
    struct Defaults {
        std::string cipherKey;
        std::string contentDir;
        std::string storeVerifyKeyFile;
        std::string databasePath;
    };
    struct Result {
        ServerConfig config;
        std::vector<GiftStore::AdminGift> gifts;
        bool help = false;
        std::string error;  // set when the flags cannot be used
    };
    using Environment = std::function<std::optional<std::string>(const std::string&)>;

    static Result parse(const std::vector<std::string>& args, const Defaults& defaults,
                        const Environment& environment);
    static std::string usage();
    // The key text of a key file: its content up to the first line break.
    static std::optional<std::string> readKeyFile(const std::string& path);
    // "useridx:category:amount:title:description", useridx 0 for every player.
    static std::optional<GiftStore::AdminGift> parseGift(const std::string& giftText);
    // Whole seconds, negative for the past, within Clock::MAX_SHIFT_SECONDS.
    static std::optional<std::int64_t> parseClockShift(const std::string& text);
};

}  // namespace server
