/*
 * Checks the tables behind the generated texts, styles, landmark names and manifest. One index
 * ties the language data together: kLanguages[l], e.texts[l] and TextCatalog::json(l) all mean the
 * same language, with English at 0. Catalogue entries are checked directly first, then the JSON
 * made from them is parsed back and compared. The last test holds the manifest in the source tree
 * to what the generator plans now.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <regex>
#include <set>

#include "AssetFiles.h"
#include "assetkit/CityCatalog.h"
#include "assetkit/Generator.h"
#include "assetkit/ManifestWriter.h"
#include "assetkit/StyleCatalog.h"
#include "assetkit/TextCatalog.h"

using assetkit::kLanguages;
using assetkit::StyleCatalog;
using assetkit::TextCatalog;

namespace {

// The printf conversions of a text, in order ("%s", "%d", ...).
std::vector<std::string> conversions(const std::string& text) {
    // Takes flags, width, precision and one letter, and reads a doubled percent sign as a single
    // match. A bare percent sign is caught too: "50% off" yields "% o", because a space is a valid
    // flag, and the test below then rejects it.
    static const std::regex conv("%[-+ #0]*[0-9]*(\\.[0-9]+)?[a-zA-Z%]");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), conv);
         it != std::sregex_iterator(); ++it) {
        out.push_back(it->str());
    }
    return out;
}

}  // namespace

TEST(TextTables, EveryCodeHasATextInEveryLanguageWithTheSameConversions) {
    std::set<std::string> seen;
    for (const auto& e : TextCatalog::all()) {
        // A repeated code would give two entries the same key in the JSON files.
        EXPECT_TRUE(seen.insert(e.code).second) << "duplicate code " << e.code;
        // English is the reference. Order matters as well as number, because printf arguments are
        // matched by position: "%d of %s" and "%s of %d" are different lists.
        std::vector<std::string> english = conversions(e.texts[0]);
        for (size_t l = 0; l < kLanguages.size(); ++l) {
            EXPECT_FALSE(e.texts[l].empty()) << e.code << " in " << kLanguages[l];
            EXPECT_EQ(conversions(e.texts[l]), english) << e.code << " in " << kLanguages[l];
            for (const std::string& c : conversions(e.texts[l])) {
                // Equal lists are not enough: a "%5d" used in all languages would pass the
                // comparison above and fail here.
                EXPECT_TRUE(c == "%s" || c == "%d") << e.code << " uses " << c;
            }
        }
    }
}

TEST(TextTables, FilesParseAndHoldEveryCode) {
    for (size_t l = 0; l < kLanguages.size(); ++l) {
        rapidjson::Document doc;
        doc.Parse(TextCatalog::json(l).c_str());
        ASSERT_FALSE(doc.HasParseError()) << kLanguages[l];
        ASSERT_TRUE(doc.IsObject());
        for (const auto& e : TextCatalog::all()) {
            ASSERT_TRUE(doc.HasMember(e.code.c_str()) && doc[e.code.c_str()].IsString())
                << e.code << " in " << kLanguages[l];
            // Comparing with the catalogue proves that quotes, line breaks and non-English letters
            // survive being written as JSON and read back.
            EXPECT_EQ(doc[e.code.c_str()].GetString(), e.texts[l]);
        }
    }
    // Pins the order of the languages: moving one in the list would change which file an index
    // stands for.
    EXPECT_EQ(TextCatalog::fileFor(5), "fonts/kr.json");
    EXPECT_EQ(TextCatalog::fileFor(0), "fonts/en.json");
}

TEST(TextTables, CityNamesAndLoadingDotsFitHowTheyAreUsed) {
    std::set<std::string> codes;
    for (const auto& e : TextCatalog::all()) {
        codes.insert(e.code);
        if (e.code == "common_txt_loading") {
            // The loading overlay cuts the last two bytes to animate the dots.
            for (const std::string& t : e.texts) {
                // Fatal, because on a shorter text size() - 3 would wrap round to a huge offset
                // and substr would throw.
                ASSERT_GE(t.size(), 3u);
                EXPECT_EQ(t.substr(t.size() - 3), "...") << t;
            }
        }
    }
    // Codes run from episode_title_001 to episode_title_024. The check after the loop makes sure
    // the table stops there, so adding a city means changing both.
    for (int c = 1; c <= 24; ++c) {
        char code[32];
        std::snprintf(code, sizeof code, "episode_title_%03d", c);
        EXPECT_TRUE(codes.count(code)) << code;
    }
    EXPECT_FALSE(codes.count("episode_title_025"));
}

TEST(StyleTable, EveryStyleNamesAKnownFontAndValidColours) {
    rapidjson::Document doc;
    doc.Parse(StyleCatalog::json().c_str());
    ASSERT_FALSE(doc.HasParseError());
    ASSERT_TRUE(doc.IsObject());
    // Only upper-case hex passes, and regex_match tests the whole string, so #ff8800 and #FF88001
    // are both refused.
    static const std::regex colour("#[0-9A-F]{6}");
    static const std::set<std::string> fonts = {"Arial", "Berlin Sans FB Demi", "GROBOLD",
                                                "NanumGothicBold"};
    // RapidJSON keeps repeated names as separate members, so this compares entries written with
    // entries listed, not distinct codes.
    EXPECT_EQ(doc.MemberCount(), StyleCatalog::all().size());
    for (auto& m : doc.GetObject()) {
        SCOPED_TRACE(m.name.GetString());
        const auto& s = m.value;
        ASSERT_TRUE(s.IsObject());
        EXPECT_TRUE(fonts.count(s["fontname"].GetString()));
        EXPECT_GT(s["fontsize"].GetInt(), 10);
        EXPECT_TRUE(std::regex_match(std::string(s["fontcolor"].GetString()), colour));
        EXPECT_TRUE(std::regex_match(std::string(s["strokecolor"].GetString()), colour));
        EXPECT_TRUE(std::regex_match(std::string(s["shadowcolor"].GetString()), colour));
    }
}

TEST(LandmarkNames, EveryLandmarkHasANameInEveryLanguage) {
    // 24 cities with 4 landmarks each make 96, numbered from 1.
    for (int n = 1; n <= 96; ++n) {
        for (const std::string& name : assetkit::CityCatalog::landmark(n).names) {
            EXPECT_FALSE(name.empty()) << "landmark " << n;
        }
    }
}

TEST(Manifest, TheCommittedManifestMatchesTheGenerator) {
    std::string committed = assetkit::testing::readFile(std::filesystem::path(ASSETKIT_SOURCE_DIR) /
                                                        "tools/assetkit/MANIFEST.md");
    // Default options are used, so the manifest describes the plan for a run with nothing switched
    // off or narrowed by the caller. The comparison is on the whole text, so any change to the
    // plan that alters the rendering fails until the manifest is written again.
    std::string current = assetkit::ManifestWriter::render(assetkit::Generator::plan({}));
    EXPECT_EQ(committed, current)
        << "regenerate tools/assetkit/MANIFEST.md with assetkit --manifest";
}
