/*
 * Stateless helpers that convert, split, format and encode strings. The time functions build on
 * each other: getUnlimitedTimeString() hands shorter spans to getSecondToTimeString(), which pads
 * its fields through getIntToZeroString(). Longer spans take a localised pattern from
 * LanguageManager, which in turn calls formatStr() for its episode codes.
 */
#include "text/StringUtil.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "text/LanguageManager.h"

namespace {

std::string clockText(int h, int m, int s) {
    return StringUtil::getIntToZeroString(h, 2) + ":" + StringUtil::getIntToZeroString(m, 2) + ":" +
           StringUtil::getIntToZeroString(s, 2);
}

// printf of a text file's format with one value, without trusting the format: the first %s or
// %d takes the value, %% gives %, and any other conversion stays as written.
std::string fillOneValue(const std::string& format, const std::string& value) {
    // With the value "4", "%d days" becomes "4 days". A second %s or %d stays in the text, as does
    // a lone % at the end.
    std::string out;
    bool filled = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        char next = format[i + 1];
        if (next == '%') {
            out += '%';
            ++i;
        } else if ((next == 's' || next == 'd') && !filled) {
            out += value;
            filled = true;
            ++i;
        } else {
            // Only the % is copied here; the character after it goes through the loop as ordinary
            // text.
            out += c;
        }
    }
    return out;
}

}  // namespace

int StringUtil::getStoI(const std::string& s) {
    if (s.empty()) {
        return 0;
    }
    // Where long is wider than int the tests below do the clamping; where both have the same size,
    // strtol already stops at the limits.
    long v = std::strtol(s.c_str(), nullptr, 10);
    if (v > INT_MAX) {
        return INT_MAX;
    }
    if (v < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

float StringUtil::getStoF(const std::string& s) {
    if (s.empty()) {
        return 0.f;
    }
    return static_cast<float>(std::strtod(s.c_str(), nullptr));
}

std::string StringUtil::getItoS(int n) {
    return std::to_string(n);
}

std::string StringUtil::getFtoS(float x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(x));
    return buf;
}

std::string StringUtil::getMonth(int m) {
    static const char* const names[] = {"Jan.", "Feb.", "Mar.",  "Apr.", "May",  "Jun.",
                                        "Jul.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};
    if (m < 1 || m > 12) {
        return {};
    }
    return names[m - 1];
}

bool StringUtil::checkInternationalChar(const std::string& s) {
    // Every byte of a non-ASCII UTF-8 character is 0x80 or above. Reading them as unsigned matters
    // because plain char may be signed, and the test would then never hold.
    for (unsigned char c : s) {
        if (c >= 0x80) {
            return true;
        }
    }
    return false;
}

void StringUtil::formatStr(std::string& out, const char* fmt, ...) {
    char buf[512];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    // out is assigned only after formatting, so an argument may point into its old text. A
    // formatting error gives an empty string.
    out = n < 0 ? std::string() : std::string(buf);
}

void StringUtil::split(const std::string& s, std::vector<std::string>& parts,
                       const std::string& delimiter) {
    // An empty delimiter is found at every position without moving start, so the loop below would
    // never end.
    if (delimiter.empty()) {
        parts.push_back(s);
        return;
    }
    std::size_t start = 0;
    for (std::size_t at = s.find(delimiter); at != std::string::npos;
         at = s.find(delimiter, start)) {
        // Neighbouring delimiters give empty pieces: "a,,b" split at "," adds "a", "" and "b".
        // Pieces already in the vector are kept.
        parts.push_back(s.substr(start, at - start));
        start = at + delimiter.size();
    }
    parts.push_back(s.substr(start));
}

std::string StringUtil::getShortName(const std::string& name) {
    std::vector<std::string> words;
    split(name, words, " ");
    if (words.size() == 1) {
        return name;
    }
    const std::string& last = words.back();
    // Middle words are dropped: "Red Blue Green" becomes "Red.G". A trailing space makes the last
    // word empty, which leaves just "Red.".
    std::string out = words.front() + ".";
    if (!last.empty()) {
        out += last[0];
    }
    return out;
}

std::string StringUtil::getIntToZeroString(int n, int width) {
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < width) {
        if (s.size() == 1) {
            return "0" + s;
        }
        if (s.empty()) {
            return "00";
        }
    }
    return s;
}

std::string StringUtil::getSecondToTimeString(int secs, bool compact, bool withDays) {
    // A counter that ran past zero shows as zero, not as negative fields.
    if (secs < 0) {
        secs = 0;
    }
    int days = secs / 86400;
    // Without days the hours run past 24: 90061 seconds read "25:01:01", or "1D 01:01:01" with
    // days.
    int hours = withDays ? (secs % 86400) / 3600 : secs / 3600;
    int minutes = (secs % 3600) / 60;
    int seconds = secs % 60;
    std::string clock = clockText(hours, minutes, seconds);
    if (!compact) {
        return withDays ? std::to_string(days) + "D " + clock : clock;
    }
    // The compact form leaves out a zero day count, and a zero hour as well: 125 seconds read
    // "02:05".
    if (withDays && days > 0) {
        return std::to_string(days) + "D " + clock;
    }
    if (hours == 0) {
        return getIntToZeroString(minutes, 2) + ":" + getIntToZeroString(seconds, 2);
    }
    return clock;
}

std::string StringUtil::getUnlimitedTimeString(int secs) {
    // 360000 seconds are 100 hours, the first value needing three hour digits. From there whole
    // days are shown and the rest is dropped, so exactly 360000 gives 4.
    if (secs < 360000) {
        return getSecondToTimeString(secs, false, false);
    }
    return fillOneValue(LanguageManager::getInstace()->getText("common_txt_day"),
                        getItoS(secs / 86400));
}

std::string StringUtil::getStringToPrice(int n) {
    // Negating the smallest int would overflow, so the sign is removed in a wider type.
    long long wide = n;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string out;
    int count = 0;
    // Digits are taken from the right, with a comma before each further group of three: 1234567
    // becomes "1,234,567".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) {
            out.insert(out.begin(), ',');
        }
        out.insert(out.begin(), *it);
        ++count;
    }
    return n < 0 ? "-" + out : out;
}

std::string StringUtil::replaceAll(const std::string& s, const std::string& from,
                                   const std::string& to) {
    if (from.empty()) {
        return s;
    }
    std::string out = s;
    std::size_t pos = 0;
    while ((pos = out.find(from, pos)) != std::string::npos) {
        out.replace(pos, from.size(), to);
        // Skipping the inserted text keeps it from being searched again, so replacing "a" with
        // "aa" still ends.
        pos += to.size();
    }
    return out;
}

std::string StringUtil::url_encode(const std::string& s) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 3);
    // Unsigned bytes keep the shift and the table index from going negative. A space becomes
    // "%20", and a character of two UTF-8 bytes becomes two such groups.
    for (unsigned char c : s) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    return out;
}
