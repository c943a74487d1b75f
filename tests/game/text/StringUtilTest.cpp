/*
 * Pins down the text helpers for numbers, months, splitting, names, countdowns, prices, URLs and
 * formatting, through tables of inputs with expected results or direct calls. Table rows print
 * their input on failure, which tells the rows apart. The long countdown test alone needs outside
 * state: its wording comes from the language manager, so it writes its own text file, loads it,
 * and afterwards destroys the engine singletons it redirected.
 */
#include "text/StringUtil.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "text/LanguageManager.h"

namespace {

TEST(StringUtilTest, NumberConversions) {
    struct Case {
        std::string text;
        int asInt;
        float asFloat;
    };
    // Leading spaces and a sign are accepted, and reading stops at the first character that does
    // not fit: "  -17abc" gives -17. Text without a number gives 0. Integers out of range stop at
    // INT_MAX or INT_MIN, while the float keeps the magnitude.
    for (const Case& c : std::vector<Case>{{"", 0, 0.f},
                                           {"42", 42, 42.f},
                                           {"  -17abc", -17, -17.f},
                                           {"+8", 8, 8.f},
                                           {"abc", 0, 0.f},
                                           {"3.75", 3, 3.75f},
                                           {"99999999999", INT_MAX, 99999999999.f},
                                           {"-99999999999", INT_MIN, -99999999999.f}}) {
        EXPECT_EQ(StringUtil::getStoI(c.text), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(StringUtil::getStoF(c.text), c.asFloat) << c.text;
    }
    EXPECT_EQ(StringUtil::getItoS(-305), "-305");
    EXPECT_EQ(StringUtil::getFtoS(2.5f), "2.50");
    // 0.125 is exact in binary and lies halfway between two results; the tie goes to the even
    // digit, hence 0.12 and not 0.13.
    EXPECT_EQ(StringUtil::getFtoS(0.125f), "0.12");
}

TEST(StringUtilTest, MonthsAndPadding) {
    EXPECT_EQ(StringUtil::getMonth(1), "Jan.");
    EXPECT_EQ(StringUtil::getMonth(5), "May");
    EXPECT_EQ(StringUtil::getMonth(9), "Sept.");
    EXPECT_EQ(StringUtil::getMonth(12), "Dec.");
    // Months run from 1 to 12; a number on either side gives an empty text.
    EXPECT_EQ(StringUtil::getMonth(0), "");
    EXPECT_EQ(StringUtil::getMonth(13), "");
    EXPECT_EQ(StringUtil::getIntToZeroString(7, 2), "07");
    EXPECT_EQ(StringUtil::getIntToZeroString(123, 2), "123");
    EXPECT_EQ(StringUtil::getIntToZeroString(12, 2), "12");
    // Only a single digit is padded, and only to two.
    EXPECT_EQ(StringUtil::getIntToZeroString(12, 4), "12");
    EXPECT_EQ(StringUtil::getIntToZeroString(5, 4), "05");
}

TEST(StringUtilTest, SplitKeepsEveryPieceAndAppends) {
    struct Case {
        std::string text;
        std::string delimiter;
        std::vector<std::string> pieces;
    };
    // The number of pieces is one more than the number of delimiters, so "a-" ends in an empty
    // piece and an empty text yields a single empty one. A delimiter of two characters is matched
    // as a whole.
    for (const Case& c : std::vector<Case>{{"2019-03-05", "-", {"2019", "03", "05"}},
                                           {"0000-00-00", "-", {"0000", "00", "00"}},
                                           {"a-", "-", {"a", ""}},
                                           {"", "-", {""}},
                                           {"a||b||c||d||e", "||", {"a", "b", "c", "d", "e"}},
                                           {"x", ",", {"x"}}}) {
        std::vector<std::string> parts;
        StringUtil::split(c.text, parts, c.delimiter);
        EXPECT_EQ(parts, c.pieces) << c.text;
    }
    // The output vector is not cleared; a caller that wants only the new pieces must pass an empty
    // one.
    std::vector<std::string> parts{"kept"};
    StringUtil::split("1,2", parts, ",");
    EXPECT_EQ(parts, (std::vector<std::string>{"kept", "1", "2"}));
}

// The result is the first word, a dot and the initial of the last word, skipping those between. A
// trailing space makes the last word empty, so only the dot follows; a name without a space stays
// whole.
TEST(StringUtilTest, ShortNames) {
    EXPECT_EQ(StringUtil::getShortName("Guest"), "Guest");
    EXPECT_EQ(StringUtil::getShortName("Ann Lee"), "Ann.L");
    EXPECT_EQ(StringUtil::getShortName("John Ronald Smith"), "John.S");
    EXPECT_EQ(StringUtil::getShortName("Ann "), "Ann.");
    EXPECT_EQ(StringUtil::getShortName(""), "");
}

TEST(StringUtilTest, CountdownTexts) {
    struct Case {
        int secs;
        bool compact;
        bool days;
        std::string text;
    };
    // 3725 is 1 hour, 2 minutes and 5 seconds; 90061 is one day and 01:01:01. Compact leaves out
    // leading parts that are zero, "0D" as well as the hours, but keeps minutes and seconds.
    // Without the days flag the hours run on past 24, and even past two digits. A negative time
    // shows as zero.
    for (const Case& c : std::vector<Case>{
             {3725, false, false, "01:02:05"},
             {125, true, false, "02:05"},
             {125, false, false, "00:02:05"},
             {90061, true, true, "1D 01:01:01"},
             {90061, false, true, "1D 01:01:01"},
             {3725, false, true, "0D 01:02:05"},
             {3725, true, true, "01:02:05"},
             {125, true, true, "02:05"},
             {90061, false, false, "25:01:01"},
             {360000, false, false, "100:00:00"},
             {-5, true, false, "00:00"},
         }) {
        EXPECT_EQ(StringUtil::getSecondToTimeString(c.secs, c.compact, c.days), c.text)
            << c.secs << " compact " << c.compact << " days " << c.days;
    }
    // The last second below 100 hours; from 360000 on, the day text takes over.
    EXPECT_EQ(StringUtil::getUnlimitedTimeString(359999), "99:59:59");
    EXPECT_EQ(StringUtil::getUnlimitedTimeString(0), "00:00:00");
}

TEST(StringUtilTest, PricesAndReplacing) {
    // INT_MIN has no positive counterpart in an int, so the grouping must not simply flip the
    // sign.
    for (auto [n, text] : std::vector<std::pair<int, std::string>>{{0, "0"},
                                                                   {999, "999"},
                                                                   {1000, "1,000"},
                                                                   {1234567, "1,234,567"},
                                                                   {-1234, "-1,234"},
                                                                   {INT_MIN, "-2,147,483,648"}}) {
        EXPECT_EQ(StringUtil::getStringToPrice(n), text) << n;
    }
    EXPECT_EQ(StringUtil::replaceAll("a-b-c", "-", "--"), "a--b--c");
    // The replacement contains the searched text; scanning it again would never end, so the search
    // goes on behind each insertion. An empty search text leaves the input alone.
    EXPECT_EQ(StringUtil::replaceAll("aaa", "a", "ba"), "bababa");
    EXPECT_EQ(StringUtil::replaceAll("abc", "", "x"), "abc");
}

TEST(StringUtilTest, UrlEncodingAndInternationalText) {
    // A space becomes %20 rather than a plus, and the hex digits are lower case. Encoding works
    // byte by byte, so a two-byte UTF-8 letter gives two escapes.
    EXPECT_EQ(StringUtil::url_encode("a b/c"), "a%20b%2fc");
    EXPECT_EQ(StringUtil::url_encode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(StringUtil::url_encode("\xc3\xa9+="), "%c3%a9%2b%3d");
    EXPECT_FALSE(StringUtil::checkInternationalChar("plain ASCII"));
    EXPECT_TRUE(StringUtil::checkInternationalChar("caf\xc3\xa9"));
}

TEST(StringUtilTest, LongCountdownsShowTheDayText) {
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("gg_days_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "fonts");
    // The day text's conversions beyond its one value are shown, never read.
    std::ofstream(dir / "fonts" / "en.json") << R"({"common_txt_day": "%s days %s %n 100%%"})";
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({dir.string()});
    files->setWritablePath(dir.string());
    LanguageManager::getInstace()->init("en");
    // Whole days only: 360000 seconds are 4 days and 4 hours, and the hours are dropped. The first
    // %s takes the number, the second %s and %n stay as written, and %% becomes one percent sign.
    EXPECT_EQ(StringUtil::getUnlimitedTimeString(360000), "4 days %s %n 100%");
    EXPECT_EQ(StringUtil::getUnlimitedTimeString(86400 * 30 + 5), "30 days %s %n 100%");
    EXPECT_EQ(StringUtil::getUnlimitedTimeString(359999), "99:59:59");
    // Both singletons still refer to the temporary folder; destroying them keeps its paths from
    // reaching later tests.
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    std::error_code ec;
    // With an error code argument, a failed clean-up does not throw and so cannot fail the test.
    std::filesystem::remove_all(dir, ec);
}

TEST(StringUtilTest, FormatCutsAt511Bytes) {
    std::string out;
    StringUtil::formatStr(out, "%s-%d", "stage", 7);
    EXPECT_EQ(out, "stage-7");
    std::string longText(700, 'x');
    // The output is replaced, not appended to: with "stage-7" kept, the size would be 518.
    StringUtil::formatStr(out, "%s", longText.c_str());
    EXPECT_EQ(out.size(), 511u);
}

}  // namespace
