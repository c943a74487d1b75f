/*
 * Turns the program's arguments into a server configuration, together with the gifts to hand out
 * and a help mark. parse() starts from the defaults, walks the arguments flag by flag, and then
 * settles what depends on several flags or on files: the TLS pair, the cipher key, the store key
 * and the fault plan. The first problem ends the work with a message in error, and the
 * configuration is then only partly filled, so a caller must look at error and help before using
 * it.
 */
#include "server/ServerCommandLine.h"

#include <fstream>
#include <sstream>

#include "protocol/StoreKeyPair.h"
#include "server/CommandContext.h"

namespace server {

namespace {

// The range is checked on the 64-bit value before narrowing. A bare cast could turn a port of
// 4294967296 into 0, which would pass as a valid choice.
std::optional<int> parseInt(const std::string& text, int low, int high) {
    const std::optional<std::int64_t> v = CommandContext::parseNumber(text);
    if (!v || *v < low || *v > high) {
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

// Empty items are dropped, so "a,,b," gives a and b. Spaces are not trimmed and remain part of an
// item.
std::vector<std::string> splitList(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, separator)) {
        if (!item.empty()) {
            out.push_back(item);
        }
    }
    return out;
}

}  // namespace

// The defaults for the port and the fault delay are written out by hand here and set again in
// parse(), so both places must change together.
std::string ServerCommandLine::usage() {
    return "usage: glimmergallery-server [flags]\n"
           "  --port N               port to listen on (default 8080, 0 picks a free one)\n"
           "  --bind ADDRESS         address to listen on (default 127.0.0.1)\n"
           "  --db PATH|ADDRESS      SQLite database file, or a postgresql:// address of a\n"
           "                         PostgreSQL database that several instances may share\n"
           "                         (its password from PGPASSWORD or ~/.pgpass)\n"
           "  --content DIR          folder served to the downloader\n"
           "  --key-file PATH        file holding the cipher key text (else $GG_CIPHER_KEY)\n"
           "  --store-key PATH       store public key (PEM) that signs purchase receipts\n"
           "  --tls-cert PATH        certificate chain (PEM); with --tls-key serves HTTPS\n"
           "  --tls-key PATH         private key of the certificate (PEM)\n"
           "  --resource-version V   city pack version announced at connect (four digits)\n"
           "  --public-url URL       base URL share pages use for pictures\n"
           "  --session-ttl SECONDS  idle time after which a session expires (default 1800)\n"
           "  --fault LIST           inject faults: kind=rate,... with kinds drop, delay,\n"
           "                         status500, http, garbage, expired\n"
           "  --fault-commands LIST  comma-separated commands the faults apply to\n"
           "  --fault-delay-ms MS    delay of the delay fault (default 1500)\n"
           "  --fault-seed N         seed of the fault draws\n"
           "  --seed N               seed of the generated opponents\n"
           "  --admin-gift GIFT      useridx:category:amount:title:description (0 = everyone)\n"
           "  --start-stages N[:S]   new players start with the first city's stages 1..N\n"
           "                         cleared with S stars (1..3, default 3)\n"
           "  --clock-shift SECONDS  move the server's clock on (or back, below 0) by this\n"
           "                         much, e.g. 86400 for tomorrow\n"
           "  --help                 this text\n";
}

// Only the first line counts as the key. Spaces around it are kept as part of the key, and a file
// that opens but has an empty first line is treated like one that cannot be read.
std::optional<std::string> ServerCommandLine::readKeyFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string line;
    std::getline(in, line);
    // The file is opened in binary mode, so a line ending of CR LF leaves its CR behind. Without
    // this step the same key saved with such endings would be a different key.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.empty()) {
        return std::nullopt;
    }
    return line;
}

std::optional<std::int64_t> ServerCommandLine::parseClockShift(const std::string& text) {
    const std::optional<std::int64_t> shift = CommandContext::parseNumber(text);
    // The bound is inclusive in both directions, and 0 is a valid shift.
    if (!shift || *shift < -Clock::MAX_SHIFT_SECONDS || *shift > Clock::MAX_SHIFT_SECONDS) {
        return std::nullopt;
    }
    return shift;
}

std::optional<GiftStore::AdminGift> ServerCommandLine::parseGift(const std::string& giftText) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Only the first four colons separate; the rest is the description and may hold colons itself.
    // "0:2:50:Hello:Back at 10:30" gives player 0, category 2, amount 50, title "Hello" and
    // description "Back at 10:30". A title therefore cannot contain a colon.
    for (int i = 0; i < 4; ++i) {
        const std::size_t colon = giftText.find(':', start);
        if (colon == std::string::npos) {
            return std::nullopt;
        }
        parts.push_back(giftText.substr(start, colon - start));
        start = colon + 1;
    }
    // After a trailing colon start equals the text's length, where substr() still gives an empty
    // string, so an empty description is accepted.
    parts.push_back(giftText.substr(start));
    const std::optional<std::int64_t> player = CommandContext::parseNumber(parts[0]);
    const std::optional<int> category = parseInt(parts[1], 1, 99);
    const std::optional<int> amount = parseInt(parts[2], 1, 100000);
    if (!player || *player < 0 || !category || !amount) {
        return std::nullopt;
    }
    GiftStore::AdminGift gift;
    gift.playerId = *player;
    gift.category = *category;
    gift.amount = *amount;
    gift.title = parts[3];
    gift.description = parts[4];
    return gift;
}

// When a flag is repeated the last value wins, except for --admin-gift, which adds a gift each
// time.
ServerCommandLine::Result ServerCommandLine::parse(const std::vector<std::string>& args,
                                                   const Defaults& defaults,
                                                   const Environment& environment) {
    Result r;
    r.config.port = 8080;
    r.config.contentDir = defaults.contentDir;
    r.config.databasePath = defaults.databasePath;
    // These are held back until all flags are read, so the order of the flags does not matter.
    std::string keyFile;
    std::string storeKeyFile = defaults.storeVerifyKeyFile;
    std::string faultSpec;
    std::vector<std::string> faultCommands;
    int faultDelay = 1500;
    std::uint64_t faultSeed = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Help takes no value, so it is handled before the check for one. It returns at once,
        // leaving later arguments unread and the cipher key unset.
        if (flag == "--help" || flag == "-h") {
            r.help = true;
            return r;
        }
        // The flag's name has not been checked yet at this point, so a last argument may be either
        // a misspelt flag or one lacking its value, and the message names both.
        if (i + 1 >= args.size()) {
            r.error = "unknown flag or missing value: " + flag;
            return r;
        }
        // The next argument is taken as the value whatever it looks like, which lets --clock-shift
        // receive -3600.
        const std::string value = args[++i];
        if (flag == "--port") {
            const std::optional<int> port = parseInt(value, 0, 65535);
            if (!port) {
                r.error = "--port needs a number from 0 to 65535";
                return r;
            }
            r.config.port = *port;
        } else if (flag == "--bind") {
            r.config.bindAddress = value;
        } else if (flag == "--db") {
            r.config.databasePath = value;
        } else if (flag == "--content") {
            r.config.contentDir = value;
        } else if (flag == "--key-file") {
            keyFile = value;
        } else if (flag == "--store-key") {
            storeKeyFile = value;
        } else if (flag == "--tls-cert") {
            r.config.tlsCertFile = value;
        } else if (flag == "--tls-key") {
            r.config.tlsKeyFile = value;
        } else if (flag == "--resource-version") {
            // The version is checked and kept as text, so leading zeros as in 0012 survive.
            if (value.size() != 4 || value.find_first_not_of("0123456789") != std::string::npos) {
                r.error = "--resource-version needs four digits";
                return r;
            }
            r.config.resourceVersion = value;
        } else if (flag == "--public-url") {
            // The base URL ends in exactly the slash it came with or one added here. An empty
            // value stays empty instead of becoming a lone slash.
            r.config.publicBaseUrl = value.empty() || value.back() == '/' ? value : value + "/";
        } else if (flag == "--session-ttl") {
            // From one second up to 30 days, which is 2592000 seconds.
            const std::optional<int> ttl = parseInt(value, 1, 30 * 86400);
            if (!ttl) {
                r.error = "--session-ttl needs a number of seconds";
                return r;
            }
            r.config.sessionTtlSeconds = *ttl;
        } else if (flag == "--fault") {
            faultSpec = value;
        } else if (flag == "--fault-commands") {
            faultCommands = splitList(value, ',');
        } else if (flag == "--fault-delay-ms") {
            const std::optional<int> ms = parseInt(value, 0, 120000);
            if (!ms) {
                r.error = "--fault-delay-ms needs a number of milliseconds";
                return r;
            }
            faultDelay = *ms;
        } else if (flag == "--fault-seed" || flag == "--seed") {
            const std::optional<std::int64_t> seed = CommandContext::parseNumber(value);
            // Negative seeds are refused because the cast to unsigned below would turn -1 into
            // 18446744073709551615.
            if (!seed || *seed < 0) {
                r.error = flag + " needs a number";
                return r;
            }
            (flag == "--seed" ? r.config.seed : faultSeed) = static_cast<std::uint64_t>(*seed);
        } else if (flag == "--admin-gift") {
            const std::optional<GiftStore::AdminGift> gift = parseGift(value);
            if (!gift) {
                r.error = "--admin-gift needs useridx:category:amount:title:description";
                return r;
            }
            r.gifts.push_back(*gift);
        } else if (flag == "--clock-shift") {
            const std::optional<std::int64_t> shift = parseClockShift(value);
            if (!shift) {
                r.error = "--clock-shift needs a number of seconds within ten years";
                return r;
            }
            r.config.clockShiftSeconds = *shift;
        } else if (flag == "--start-stages") {
            const std::optional<StartProgress> start = StartProgress::parse(value);
            if (!start) {
                r.error = "--start-stages needs N (1..20) or N:STARS (stars 1..3)";
                return r;
            }
            r.config.startProgress = *start;
        } else {
            r.error = "unknown flag: " + flag;
            return r;
        }
    }
    // The two sides differ only when exactly one of the files is given; both or neither pass.
    if (r.config.tlsCertFile.empty() != r.config.tlsKeyFile.empty()) {
        r.error = "--tls-cert and --tls-key go together";
        return r;
    }
    // The key file comes first, then the environment, then the built-in default. A named file that
    // yields no key is an error and does not fall back to the others, while an environment
    // variable that is set but empty counts as not set.
    if (!keyFile.empty()) {
        const std::optional<std::string> key = readKeyFile(keyFile);
        if (!key) {
            r.error = "cannot read a key from the key file";
            return r;
        }
        r.config.cipherKey = *key;
    } else if (const std::optional<std::string> env = environment("GG_CIPHER_KEY");
               env && !env->empty()) {
        r.config.cipherKey = *env;
    } else {
        r.config.cipherKey = defaults.cipherKey;
    }
    if (!storeKeyFile.empty()) {
        const std::optional<std::string> pem = protocol::StoreKeyPair::readPemFile(storeKeyFile);
        if (pem) {
            // A file that cannot be read is an error only when its path differs from the default
            // one. With the default path parsing goes on, and storeVerifyKeyPem keeps its initial
            // value.
            r.config.storeVerifyKeyPem = *pem;
        } else if (storeKeyFile != defaults.storeVerifyKeyFile) {
            r.error = "cannot read the store key file";
            return r;
        }
    }
    if (!faultSpec.empty()) {
        const std::optional<FaultPlan> plan = FaultPlan::parse(faultSpec);
        if (!plan) {
            r.error = "--fault needs kind=rate,... with rates from 0 to 1 that sum to 1 at most";
            return r;
        }
        r.config.faults = *plan;
    }
    // These must follow the plan, because assigning it replaces the whole faults object and would
    // wipe values set earlier. They are stored even when no --fault was given.
    r.config.faults.commands = faultCommands;
    r.config.faults.delayMs = faultDelay;
    r.config.faults.seed = faultSeed;
    return r;
}

}  // namespace server
