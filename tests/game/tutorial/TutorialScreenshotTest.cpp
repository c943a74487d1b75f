// The stage screen's guide drawn on the CPU in a Latin and a CJK language, each chosen the
// way the game chooses it (the stored language code read at start), and compared with stored
// pictures. GG_UPDATE_SCREENSHOTS=1 stores new references.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/StoreKeys.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "game/tutorial/TutorialFixture.h"
#include "text/LanguageManager.h"
#include "tutorial/GameTutorial.h"

namespace {

namespace fs = std::filesystem;

// The code is both the value put in the store and the one expected back. The file is a separate
// field because the two can differ: "ko" reads its texts from kr.json.
struct Language {
    const char* code;
    const char* file;
    const char* texts;
};

// GoogleTest finds this overload through the argument's namespace and prints the code where it
// would otherwise dump the struct's bytes.
void PrintTo(const Language& l, std::ostream* os) {
    *os << l.code;
}

// Adjacent raw literals join into one JSON document per language, so the breaks between them add
// nothing to the text.
constexpr Language kLanguages[] = {
    {"de", "fonts/de.json",
     R"({"tutorial_msg_003":"Finde die Unterschiede der beiden Bilder und tippe sie an!",)"
     R"("tutorial_msg_allphoto":"Fünf Bilder","tutorial_msg_star_difference":)"
     R"("Mehr Funde, mehr Sterne!","tutorial_msg_rank_list":"Tritt gegen andere Reisende an!",)"
     R"("common_button_okay":"OK"})"},
    {"ko", "fonts/kr.json",
     R"({"tutorial_msg_003":"두 그림의 다른 곳을 찾아 눌러 보세요!",)"
     R"("tutorial_msg_allphoto":"그림 다섯 장","tutorial_msg_star_difference":)"
     R"("많이 찾을수록 별이 늘어요!","tutorial_msg_rank_list":"다른 여행자와 겨뤄요!",)"
     R"("common_button_okay":"확인"})"},
};

class TutorialScreenshotTest : public TutorialTest,
                               public ::testing::WithParamInterface<Language> {};

TEST_P(TutorialScreenshotTest, TheStageGuideInTheStoredLanguage) {
    const Language& language = GetParam();
    // The temporary stream closes at the end of this statement, so the texts are on disk before
    // the language is initialised.
    std::ofstream(root / language.file) << language.texts;
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(KEY_LANGUAGE_CODE, language.code);
    store->flush();
    // Neither case is "en", so the check below passes only if the stored code wins over this
    // argument.
    LanguageManager::getInstace()->init("en");
    ASSERT_EQ(LanguageManager::getInstace()->languageCode, language.code);

    scene->addChild(engine::LayerColor::create({90, 150, 200, 255}), -1);
    GameTutorial* t = show({3, 4}, 0);
    ASSERT_NE(t, nullptr);
    wait(0.3f);
    expectScreenshot(fs::path(__FILE__).parent_path() / "reference",
                     std::string("stage_guide_") + language.code);
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialScreenshotTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             // The code becomes part of the test's name, so it must be unique and
                             // hold only letters, digits or underscores.
                             return std::string(info.param.code);
                         });

}  // namespace
