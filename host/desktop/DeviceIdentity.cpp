/*
 * Supplies a device id that persists between runs, a user agent built from uname, and a language
 * and country parsed from a locale name. A new id is generated only when no valid one can be read,
 * so damaged text in the file is replaced by a new identity. Failures come back as empty strings
 * or default values, and nothing is remembered between calls.
 */
#include "DeviceIdentity.h"

#include <sys/random.h>
#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

#include "DataFolder.h"

namespace {

// getrandom may deliver fewer bytes than asked, so each round continues where the last one ended.
// After a false return the buffer may be partly filled.
bool randomBytes(unsigned char* out, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        ssize_t got = ::getrandom(out + done, n - done, 0);
        if (got < 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// An empty string fails. Iterating as unsigned char matters: the ctype predicates are undefined
// for negative values.
bool allOf(const std::string& s, int (*pred)(int)) {
    for (unsigned char c : s) {
        if (!pred(c)) {
            return false;
        }
    }
    return !s.empty();
}

}  // namespace

bool DeviceIdentity::isValidId(const std::string& id) {
    if (id.size() != 32) {
        return false;
    }
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string DeviceIdentity::loadOrCreateId(const std::string& dataDir) {
    std::string path = dataDir + "/" + ID_FILE;
    bool ok = false;
    std::string kept = DataFolder::readSmallFile(path, 256, ok);
    // Drops the line ending written below, since a valid id is exactly 32 characters.
    while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r')) {
        kept.pop_back();
    }
    if (ok && isValidId(kept)) {
        return kept;
    }
    unsigned char bytes[16];
    if (!randomBytes(bytes, sizeof bytes)) {
        return {};
    }
    static const char hex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        id += hex[b >> 4];
        id += hex[b & 0xf];
    }
    // An id that could not be stored is not handed out, because the next start would make a
    // different one.
    if (!DataFolder::writeFileAtomically(path, id + "\n")) {
        return {};
    }
    return id;
}

std::string DeviceIdentity::userAgent(const std::string& appVersion) {
    utsname u{};
    std::string system = "Linux";
    std::string detail;
    if (::uname(&u) == 0) {
        system = u.sysname;
        detail = std::string(u.release) + "; " + u.machine;
    }
    return "GlimmerGallery/" + appVersion + " (" + system + (detail.empty() ? "" : " " + detail) +
           ")";
}

DeviceIdentity::Locale DeviceIdentity::parseLocale(const std::string& name) {
    Locale fallback{"en", "US"};
    // "pt_BR.UTF-8@euro" is cut to "pt_BR", then split into "pt" and "BR".
    std::string base = name.substr(0, name.find_first_of(".@"));
    std::string language = base.substr(0, base.find('_'));
    std::string country =
        base.find('_') == std::string::npos ? "" : base.substr(base.find('_') + 1);
    // The length check turns away an empty name, "C" and "POSIX" alike.
    if (language.size() < 2 || language.size() > 3 || !allOf(language, ::isalpha) ||
        language == "C") {
        return fallback;
    }
    Locale out;
    for (char c : language) {
        out.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // A malformed country is dropped while the language stays: "de" gives "de" with an empty
    // country, not "US".
    if (country.size() == 2 && allOf(country, ::isalpha)) {
        for (char c : country) {
            out.country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

DeviceIdentity::Locale DeviceIdentity::localeFromEnvironment() {
    // The first non-empty variable decides, even if it parses to the fallback: LC_ALL=C hides
    // LANG=de_DE.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && v[0] != '\0') {
            return parseLocale(v);
        }
    }
    return parseLocale("");
}
