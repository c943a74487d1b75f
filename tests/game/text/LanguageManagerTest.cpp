/*
 * Checks how the language manager chooses a text table by the stored language code, falls back to
 * English, swaps fonts and turns style entries into usable values. The fixture writes small JSON
 * files into a temporary folder and makes it the search path, so the expected values come from the
 * strings in SetUp. The manager is a singleton and keeps its table between tests; a test that
 * reads texts or fonts therefore loads a language first, through init or changeLanguage. TearDown
 * brings English back while the files still exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/StoreKeys.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/data/TempStore.h"
#include "text/LanguageManager.h"

namespace {

namespace fs = std::filesystem;

// Text and style files in a resource folder of their own.
class LanguageManagerTest : public ::testing::Test {
  protected:
    // Anything left in the folder by an earlier run is deleted first, so that it cannot mix with
    // the files written here.
    void SetUp() override {
        root = uniqueTempDir("language_manager_test");
        fs::remove_all(root);
        fs::create_directories(root / "fonts");
        // Holds the odd cases: a number where a text belongs, a key given twice, and a key that no
        // other table has.
        write("en.json", R"({"common_button_apply":"Apply","item_txt_hint":"Hint",
                             "only_en":"English only","episode_title_007":"Rome",
                             "not_text":5,"dup":"first","dup":"second"})");
        write("de.json", R"({"common_button_apply":"Anwenden","not_text":"Zahl"})");
        // The Korean file is named kr, while the language code that reads it is ko.
        write("kr.json", R"({"common_button_apply":"적용"})");
        write("fr.json", "{ this is not json");
        // The entries differ in what they leave out or get wrong: missing fields, empty colours, a
        // negative stroke, a number given as text, and a value that is no object.
        write("fontstyle.json", R"({
            "popup_sans_002":{"fontname":"Changa One","fontsize":36,"fontcolor":"#FF8000",
                              "strokesize":0.2,"strokecolor":"#102030","bold":1},
            "btn_sans_001":{"fontname":"Berlin Sans FB Demi","fontsize":30,
                            "fontcolor":"#FFFFFF11AA","strokesize":3,"shadowsize":2,
                            "shadowcolor":"#000000","shadowdistance":2.5,"shadowopacity":0.5,
                            "bold":"1"},
            "thin":{"fontcolor":"","strokesize":-1,"strokecolor":""},
            "plain":{"strokesize":1.5},
            "broken":"not an object"})");
        engine::FileUtils::getInstance()->setSearchPaths({root.string() + "/"});
        store("en");
    }
    // The order matters: changeLanguage reads en.json, so it has to run before the search path is
    // cleared and the folder removed.
    void TearDown() override {
        store("en");
        manager()->changeLanguage("en");
        engine::FileUtils::getInstance()->setSearchPaths({});
        fs::remove_all(root);
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the manager reads it.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root / "fonts" / name) << text;
    }
    // Writes the setting directly, without the manager, as if it had been saved in an earlier
    // session.
    static void store(const std::string& code) {
        engine::UserDefault::getInstance()->setStringForKey(KEY_LANGUAGE_CODE, code);
        engine::UserDefault::getInstance()->flush();
    }
    static LanguageManager* manager() { return LanguageManager::getInstace(); }
    static void start(const std::string& stored) {
        store(stored);
        // The argument differs from most stored codes on purpose: if init used it, the
        // languageCode check would fail.
        manager()->init("fr");
    }

    TempStore tempStore{"language_manager"};
    fs::path root;
};

TEST_F(LanguageManagerTest, TextFallsBackToEnglishThenToTheCode) {
    struct Case {
        const char* stored;
        const char* code;
        const char* text;
    };
    // The lookup goes from the language's own table to English to the code itself. "not_text" is
    // the number 5 in English, so it counts as missing there, but German has a real text for it.
    // Codes match exactly, so "DE" reads English, yet languageCode keeps the stored spelling.
    for (Case c :
         {Case{"en", "common_button_apply", "Apply"}, Case{"en", "not_text", "not_text"},
          Case{"en", "missing_code", "missing_code"}, Case{"en", "dup", "first"},
          Case{"de", "common_button_apply", "Anwenden"}, Case{"de", "only_en", "English only"},
          Case{"de", "not_text", "Zahl"}, Case{"de", "missing_code", "missing_code"},
          Case{"ko", "common_button_apply", "적용"},
          // a broken file leaves an empty table: English shows
          Case{"fr", "common_button_apply", "Apply"},
          // a code the game has no file for reads the English file
          Case{"kr", "common_button_apply", "Apply"}, Case{"it", "only_en", "English only"},
          Case{"DE", "common_button_apply", "Apply"}}) {
        start(c.stored);
        EXPECT_EQ(manager()->languageCode, c.stored);
        EXPECT_EQ(manager()->getText(c.code), c.text) << c.stored << " " << c.code;
    }
}

TEST_F(LanguageManagerTest, TheDeviceLanguageIsNotConsulted) {
    // SetUp stored "en", so the key has to be deleted to reach the case of no stored code.
    engine::UserDefault::getInstance()->deleteValueForKey(KEY_LANGUAGE_CODE);
    manager()->init("de");
    EXPECT_EQ(manager()->languageCode, "en");
    EXPECT_EQ(manager()->getText("common_button_apply"), "Apply");
}

TEST_F(LanguageManagerTest, ChangeLanguageStoresAndReloads) {
    start("de");
    manager()->changeLanguage("ko");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(KEY_LANGUAGE_CODE, ""), "ko");
    EXPECT_EQ(manager()->getText("common_button_apply"), "적용");
    EXPECT_EQ(manager()->getFontName("Berlin Sans FB Demi"), "NanumGothicBold");
    manager()->changeLanguage("en");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(KEY_LANGUAGE_CODE, ""), "en");
    EXPECT_EQ(manager()->getText("common_button_apply"), "Apply");
    // German was loaded first and has "Zahl" for this key; getting the code back shows that
    // nothing of the old table survives.
    EXPECT_EQ(manager()->getText("not_text"), "not_text");
}

TEST_F(LanguageManagerTest, FontSubstitutions) {
    struct Case {
        const char* code;
        const char* font;
    };
    // Only zh, ja and ko replace the font. "kr" is a file name and not a language code, so it
    // keeps the Latin font.
    for (Case c : {Case{"zh", "Microsoft YaHei"}, Case{"ja", "Meiryo"},
                   Case{"ko", "NanumGothicBold"}, Case{"kr", "Berlin Sans FB Demi"},
                   Case{"de", "Berlin Sans FB Demi"}, Case{"en", "Berlin Sans FB Demi"}}) {
        manager()->changeLanguage(c.code);
        EXPECT_EQ(manager()->getFontName("Berlin Sans FB Demi"), c.font) << c.code;
    }
}

// The episode number is padded to three digits to form the key: 7 gives episode_title_007. Episode
// 12 has no text, so its key comes back.
TEST_F(LanguageManagerTest, NamedTexts) {
    start("en");
    EXPECT_EQ(manager()->getEpisodeName(7), "Rome");
    EXPECT_EQ(manager()->getEpisodeName(12), "episode_title_012");
    EXPECT_EQ(manager()->getItemText(), "Hint");
}

TEST_F(LanguageManagerTest, StyleAdjustments) {
    start("en");
    // The second argument can override the size of the style, but 10 is still ignored and leaves
    // 36; from the checks below, 11 and 48 are taken.
    auto style = manager()->getFontStyle("popup_sans_002", 10);
    EXPECT_EQ(style->fontname, "Berlin Sans FB Demi");
    EXPECT_EQ(style->fontsize, 36);
    EXPECT_EQ(style->fontcolor, engine::Color3B(255, 128, 0));
    // Stroke sizes are adjusted. The values here fit adding 0.5 with a floor of 2: 0.2 and 1.5
    // give 2, and 3 gives 3.5. The negative one in "thin" gives 0.
    EXPECT_FLOAT_EQ(style->strokesize, 2.0f);
    EXPECT_EQ(style->strokecolor, engine::Color3B(0x10, 0x20, 0x30));
    EXPECT_EQ(style->shadowcolor, engine::Color3B::WHITE);
    EXPECT_FLOAT_EQ(style->shadowsize, 0.f);
    EXPECT_TRUE(style->bold);
    EXPECT_EQ(manager()->getFontStyle("popup_sans_002", 11)->fontsize, 11);
    EXPECT_EQ(manager()->getFontStyle("popup_sans_002", 48)->fontsize, 48);

    style = manager()->getFontStyle("btn_sans_001", 0);
    EXPECT_EQ(style->fontname, "Berlin Sans FB Demi");
    // Only the six characters after the hash sign count.
    EXPECT_EQ(style->fontcolor, engine::Color3B(255, 255, 255));
    EXPECT_FLOAT_EQ(style->strokesize, 3.5f);
    EXPECT_EQ(style->strokecolor, engine::Color3B::WHITE);
    EXPECT_FLOAT_EQ(style->shadowsize, 2.f);
    EXPECT_EQ(style->shadowcolor, engine::Color3B::BLACK);
    EXPECT_FLOAT_EQ(style->shadowdistance, 2.5f);
    EXPECT_FLOAT_EQ(style->shadowopacity, 0.5f);
    EXPECT_TRUE(style->bold);  // "1" as text reads as 1

    style = manager()->getFontStyle("thin", 0);
    EXPECT_EQ(style->fontname, "");
    EXPECT_EQ(style->fontsize, 0);
    // An empty font colour falls back to the brown of the default style, (95, 43, 17), while an
    // empty stroke colour becomes white.
    EXPECT_EQ(style->fontcolor, engine::Color3B(0x5F, 0x2B, 0x11));
    EXPECT_FLOAT_EQ(style->strokesize, 0.f);
    EXPECT_EQ(style->strokecolor, engine::Color3B::WHITE);
    EXPECT_FALSE(style->bold);
    EXPECT_FLOAT_EQ(manager()->getFontStyle("plain", 0)->strokesize, 2.0f);
}

// A missing entry and one that is no object are treated alike. The requested size 48 is not
// applied here: the default keeps 30. Its stroke colour is black, unlike the white of an entry
// without a stroke colour.
TEST_F(LanguageManagerTest, UnknownStylesGetTheDefault) {
    start("en");
    for (const char* code : {"no_such_style", "broken"}) {
        auto style = manager()->getFontStyle(code, 48);
        EXPECT_EQ(style->fontname, "Berlin Sans FB Demi") << code;
        EXPECT_EQ(style->fontsize, 30) << code;
        EXPECT_EQ(style->fontcolor, engine::Color3B(95, 43, 17)) << code;
        EXPECT_EQ(style->strokecolor, engine::Color3B::BLACK) << code;
        EXPECT_EQ(style->shadowcolor, engine::Color3B::WHITE) << code;
        EXPECT_FLOAT_EQ(style->strokesize, 0.f) << code;
        EXPECT_FALSE(style->bold) << code;
    }
}

// The popup counts its rows from 1 in this order, so moving an entry changes which language a row
// number selects: ko, in sixth place, is row 6.
TEST_F(LanguageManagerTest, LanguagesInPopupOrder) {
    std::string order;
    for (const auto& l : LanguageManager::getLanguages()) {
        order += std::string(l.code) + ":" + l.file + " ";
    }
    EXPECT_EQ(order,
              "en:fonts/en.json de:fonts/de.json fr:fonts/fr.json es:fonts/es.json "
              "pt:fonts/pt.json ko:fonts/kr.json ja:fonts/ja.json zh:fonts/zh.json ");
}

}  // namespace
