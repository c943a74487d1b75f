/*
 * Checks how JsonUtil reads one named member from a parsed document. A table of JSON texts runs
 * through every getter, so each row shows how the getters differ on the same value; separate tests
 * cover documents that are not objects, similar or repeated names, and numbers too large for a
 * float.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "net/JsonUtil.h"

namespace {

// One member "v" of each kind the server may send.
struct Case {
    const char* json;
    int getInt;  // with fallback -7
    // This getter takes no fallback and gives 0 for what it does not read. A plain integer such as
    // 5 counts among those, while 2.9 gives 2 and the text "5" gives 5.
    int getStringToInt;
    std::string getStr;  // with fallback "dflt"
    double getDouble;
};

class JsonUtilCases : public ::testing::TestWithParam<Case> {};

TEST_P(JsonUtilCases, ReadsEachKindLeniently) {
    const Case& c = GetParam();
    rapidjson::Document doc;
    doc.Parse(c.json);
    ASSERT_FALSE(doc.HasParseError()) << c.json;
    EXPECT_EQ(JsonUtil::getInt(doc, "v", -7), c.getInt) << c.json;
    EXPECT_EQ(JsonUtil::getStringToInt(doc, "v"), c.getStringToInt) << c.json;
    EXPECT_EQ(JsonUtil::getStr(doc, "v", "dflt"), c.getStr) << c.json;
    EXPECT_DOUBLE_EQ(JsonUtil::getDouble(doc, "v"), c.getDouble) << c.json;
    EXPECT_FLOAT_EQ(JsonUtil::getFloat(doc, "v"), static_cast<float>(c.getDouble)) << c.json;
}

// Fractions are cut toward zero, so -2.9 gives -2. Texts are read up to the first character that
// does not fit, so "  -3x" gives -3, and an empty or wordy text gives 0 and not the fallback.
// getDouble does not read texts at all. Booleans, null, arrays and objects count as missing.
INSTANTIATE_TEST_SUITE_P(
    Members, JsonUtilCases,
    ::testing::Values(
        Case{R"({})", -7, 0, "dflt", 0.0}, Case{R"({"v":2.9})", 2, 2, "dflt", 2.9},
        Case{R"({"v":-2.9})", -2, -2, "dflt", -2.9}, Case{R"({"v":5})", 5, 0, "dflt", 5.0},
        Case{R"({"v":"5"})", 5, 5, "5", 0.0}, Case{R"({"v":"12abc"})", 12, 12, "12abc", 0.0},
        Case{R"({"v":"  -3x"})", -3, -3, "  -3x", 0.0}, Case{R"({"v":""})", 0, 0, "", 0.0},
        Case{R"({"v":"abc"})", 0, 0, "abc", 0.0}, Case{R"({"v":true})", -7, 0, "dflt", 0.0},
        Case{R"({"v":null})", -7, 0, "dflt", 0.0}, Case{R"({"v":[1]})", -7, 0, "dflt", 0.0},
        Case{R"({"v":{"a":1}})", -7, 0, "dflt", 0.0},
        // Out-of-range numbers saturate instead of wrapping.
        Case{R"({"v":1e12})", INT_MAX, INT_MAX, "dflt", 1e12},
        Case{R"({"v":-1e12})", INT_MIN, INT_MIN, "dflt", -1e12},
        Case{R"({"v":4294967297})", INT_MAX, 0, "dflt", 4294967297.0},
        Case{R"({"v":-4294967297})", INT_MIN, 0, "dflt", -4294967297.0},
        Case{R"({"v":18446744073709551615})", INT_MAX, 0, "dflt", 18446744073709551615.0}));

// RapidJSON allows a member search only on objects, so the type has to be checked first. The text
// "v" equals the name looked for and still must not count as a member.
TEST(JsonUtil, ValuesThatAreNotObjectsGiveTheFallback) {
    for (const char* json : {"[1,2]", "3", "\"v\"", "null"}) {
        rapidjson::Document doc;
        doc.Parse(json);
        EXPECT_EQ(JsonUtil::getInt(doc, "v", 9), 9) << json;
        EXPECT_EQ(JsonUtil::getStr(doc, "v", "x"), "x") << json;
        EXPECT_EQ(JsonUtil::getStringToInt(doc, "v"), 0) << json;
        EXPECT_EQ(JsonUtil::getDouble(doc, "v"), 0.0) << json;
        EXPECT_EQ(JsonUtil::findMember(doc, "v"), nullptr) << json;
    }
}

TEST(JsonUtil, NamesMatchWholeAndTheFirstMemberWins) {
    rapidjson::Document doc;
    // "coin1" stands first, so matching by prefix would read 4 for "coin". The repeated "coin"
    // gives 1, from its first occurrence.
    doc.Parse(R"({"coin1":"4","coin":"1","coin":"2"})");
    EXPECT_EQ(JsonUtil::getInt(doc, "coin", 0), 1);
    EXPECT_EQ(JsonUtil::getInt(doc, "coi", -1), -1);
    EXPECT_EQ(JsonUtil::getStr(doc, "coin1", ""), "4");
}

// 1e300 fits a double but no float, so the result is clamped to the largest float and keeps its
// sign.
TEST(JsonUtil, HugeFloatsStayFinite) {
    rapidjson::Document doc;
    doc.Parse(R"({"v":1e300,"w":-1e300})");
    EXPECT_EQ(JsonUtil::getFloat(doc, "v"), FLT_MAX);
    EXPECT_EQ(JsonUtil::getFloat(doc, "w"), -FLT_MAX);
}

}  // namespace
