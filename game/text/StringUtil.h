#pragma once

#include <string>
#include <vector>

// Formatting, splitting and encoding of the texts the game shows and sends. Strings are UTF-8
// byte strings.
class StringUtil {
  public:
    // The leading decimal integer (leading white space and a sign allowed), 0 when none;
    // values beyond int are clamped to its range.
    static int getStoI(const std::string& s);
    // The leading decimal number, 0 when none.
    static float getStoF(const std::string& s);
    static std::string getItoS(int n);
    // Two decimals.
    static std::string getFtoS(float x);
    // "Jan." ... "Dec." for 1..12, else empty.
    static std::string getMonth(int m);
    // True when any byte is outside ASCII.
    static bool checkInternationalChar(const std::string& s);
    // printf-style into out; results longer than 511 bytes are cut to 511.
    static void formatStr(std::string& out, const char* fmt, ...)
        __attribute__((format(printf, 2, 3)));
    // Appends the pieces of s between delimiters, the last one even when empty.
    static void split(const std::string& s, std::vector<std::string>& parts,
                      const std::string& delimiter);
    // "First.L" for a name of several words; a one-word name unchanged.
    static std::string getShortName(const std::string& name);
    // n in decimal, a single digit padded to two when shorter than width.
    static std::string getIntToZeroString(int n, int width);
    // A countdown text: HH:MM:SS, "DD HH:MM:SS" with days, or MM:SS when compact and under
    // an hour. Negative counts read as 0.
    static std::string getSecondToTimeString(int secs, bool compact, bool withDays);
    // The clock up to 99:59:59, then the localised day count.
    static std::string getUnlimitedTimeString(int secs);
    // Thousands separated by ",".
    static std::string getStringToPrice(int n);
    static std::string replaceAll(const std::string& s, const std::string& from,
                                  const std::string& to);
    // Every byte but letters, digits and "-._~" as "%" and two lower-case hex digits.
    static std::string url_encode(const std::string& s);
};
