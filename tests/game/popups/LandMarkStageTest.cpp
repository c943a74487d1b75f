// The popup before a landmark stage: the city's cards, the names with their fallbacks, the
// message around the city's name, and what Play and close hand the opener.

#include <fstream>
#include <string>
#include <vector>

#include "app/GameConfig.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "game/popups/StagePopupFixture.h"
#include "popups/stage/LandMarkStage.h"
#include "support/EngineTest.h"
#include "text/LanguageManager.h"
#include "ui/ImageManager.h"
#include "ui/RichTextBox.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

class LandMarkStageTest : public StagePopupTest {
  protected:
    // Landmarks 9..12 with the given definitions.
    void defineLandmarks(const std::vector<std::string>& definitions) {
        // The table maps a stage number to a definition that is itself JSON text held in a string,
        // so quotes and backslashes need escaping: {"en":"Louvre"} at index 1 becomes
        // "10":"{\"en\":\"Louvre\"}".
        std::string table = "{";
        for (std::size_t i = 0; i < definitions.size(); ++i) {
            std::string escaped;
            for (char c : definitions[i]) {
                if (c == '"' || c == '\\') {
                    escaped += '\\';
                }
                escaped += c;
            }
            // The comma goes before each entry but the first, and the key is 9 plus the index, so
            // four definitions cover the four landmarks the popup for episode 3 shows.
            table += (i ? "," : "") + std::string("\"") + std::to_string(9 + i) + "\":\"" +
                     escaped + "\"";
        }
        GameConfig::getInstance()->loadStageTables("", table + "}");
    }
    // Null for a missing node as well as for one that is not a sprite, so a comparison with a real
    // texture fails instead of crashing.
    static engine::Texture2D* textureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite ? sprite->getTexture() : nullptr;
    }
};

TEST_F(LandMarkStageTest, CardsShowTheCitysFourLandmarksWithTheOfferedOneSelected) {
    // Landmark 11 is left out and 10 has zero stars, so the two ways of being unbuilt are both
    // covered.
    setProfile(
        R"({"landmarks":[{"stage":9,"star":3},{"stage":10,"star":0},{"stage":12,"star":1}]})");
    auto popup = LandMarkStage::create(3, 10, false);
    ASSERT_NE(popup, nullptr);
    // Card centres measured from the left edge of a 960 wide layout. Subtracting 480 makes them
    // relative to the middle, so 195 becomes -285; heights are flipped the same way, 320 - 332 =
    // -12.
    const float xs[] = {195.f, 385.f, 575.f, 765.f};
    // 11 has no record and 10 a record without a star: spot icons only.
    const bool built[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const float x = xs[i] - 480.f;
        engine::Node* card = popup->getCard(i);
        ASSERT_NE(card, nullptr);
        expectNear(card->getPosition(), {x, 320.f - 332.f});
        // The popup is opened for landmark 10, which is index 1 counted from 9.
        const char* background = i == 1 ? "images/popup/stage/cbg_landmark_select.png"
                                        : "images/popup/stage/cbg_landmark.png";
        EXPECT_EQ(textureOf(card), ImageManager::getTexture(background));
        engine::Node* picture = popup->getCard(i, LandMarkStage::TAG_CARD_PICTURE);
        engine::Node* spot = popup->getCard(i, LandMarkStage::TAG_CARD_SPOT);
        // A card holds either the picture or the spot icon, not both and not neither.
        EXPECT_EQ(picture != nullptr, built[i]);
        EXPECT_EQ(spot != nullptr, !built[i]);
        EXPECT_EQ(popup->getCard(i, LandMarkStage::TAG_CARD_NAME) != nullptr, built[i]);
        if (built[i]) {
            EXPECT_EQ(textureOf(picture), ImageManager::getTexture("images/landmark/" +
                                                                   std::to_string(9 + i) + ".png"));
            EXPECT_FLOAT_EQ(picture->getScale(), 0.7f);
            expectNear(picture->getPosition(), {x, 320.f - 315.f});
            expectNear(popup->getCard(i, LandMarkStage::TAG_CARD_PLATE)->getPosition(),
                       {x, 320.f - 410.f});
        } else {
            expectNear(spot->getPosition(), {x, 320.f - 332.f});
        }
    }
    expectNear(popup->getPlayButton()->getPosition(), {0.f, -185.f});
    EXPECT_EQ(popup->getPlayButton()->getContentSize(), engine::Size(226.f, 66.f));
}

TEST_F(LandMarkStageTest, NamesFallBackToEnglishThenToLandmark) {
    setProfile(R"({"landmarks":[{"stage":9,"star":1},{"stage":10,"star":1},)"
               R"({"stage":11,"star":1},{"stage":12,"star":1}]})");
    // One definition per step of the fallback: the language itself, an empty translation that
    // falls to English, neither French nor English, and text that does not parse. The last two
    // both end at "Landmark".
    defineLandmarks({R"({"en":"Eiffel Tower","fr":"Tour Eiffel"})", R"({"en":"Louvre","fr":""})",
                     R"({"de":"Dom"})", "not json"});
    // Set directly, without init(), so the test needs no French text file.
    LanguageManager::getInstace()->languageCode = "fr";
    auto popup = LandMarkStage::create(3, 9, false);
    const char* expected[] = {"Tour Eiffel", "Louvre", "Landmark", "Landmark"};
    for (int i = 0; i < 4; ++i) {
        auto* name = dynamic_cast<TextBox*>(popup->getCard(i, LandMarkStage::TAG_CARD_NAME));
        ASSERT_NE(name, nullptr) << i;
        EXPECT_EQ(name->getText(), expected[i]) << i;
    }
    // A landmark with no definition at all.
    GameConfig::getInstance()->loadStageTables("", "");
    // Without a definition the name is empty, unlike a definition that cannot be used, which gives
    // "Landmark".
    EXPECT_EQ(LandMarkStage::getLandMarkName(9), "");
}

TEST_F(LandMarkStageTest, TheMessagePutsTheCityNameInWhite) {
    struct Case {
        const char* text;
        std::vector<std::string> runs;
    };
    // The text is split at %s and the city name goes after the first piece. A text without %s
    // counts as having an empty first piece, so "Paris" comes before it.
    const Case cases[] = {
        {"Build %s's landmark!", {"Build ", "Paris", "'s landmark!"}},
        {"Build the landmark of %s", {"Build the landmark of ", "Paris"}},
        {"Build a landmark!", {"Paris", "Build a landmark!"}},
        // Pieces after the second are dropped.
        {"%s and %s", {"Paris", " and "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before init() reads it on the next one.
        std::ofstream(root / "fonts/en.json")
            << R"({"popup_msg_landmark_play":")" << c.text << R"(","episode_title_003":"Paris"})";
        LanguageManager::getInstace()->init("en");
        auto popup = LandMarkStage::create(3, 9, false);
        engine::RichText* rich = popup->getMessage()->getRichText();
        // No frame runs here, so the layout is requested by hand before the children are read.
        rich->formatText();
        std::vector<std::string> runs;
        for (engine::Node* child : rich->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            // Children that are not labels and labels without text do not count as runs; an empty
            // piece beside the name is thus no mismatch.
            if (!label || label->getString().empty()) {
                continue;
            }
            runs.push_back(label->getString());
            // White must mark the city name and nothing else, so both directions are checked at
            // once.
            const bool white = label->getColor() == engine::Color3B::WHITE;
            EXPECT_EQ(white, label->getString() == "Paris") << label->getString();
        }
        EXPECT_EQ(runs, c.runs);
    }
}

TEST_F(LandMarkStageTest, PlayHandsTheLandmarkOnceAndCloseHandsNothing) {
    std::vector<Result> results;
    LandMarkStage* popup = show(LandMarkStage::create(3, 11, false));
    popup->setCallback([&](Result r) { results.push_back(r); });
    tapNode(popup->getPlayButton());
    // The button is disabled by the first tap itself, before the popup has finished closing. The
    // second tap 0.1 s later falls into that closing time and must not produce a second result.
    EXPECT_FALSE(popup->getPlayButton()->isEnabled());
    wait(0.1f);
    tapNode(popup->getPlayButton());
    wait(0.5f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].value, 11);
    EXPECT_TRUE(results[0].flag);

    popup = show(LandMarkStage::create(3, 11, false));
    popup->setCallback([&](Result r) { results.push_back(r); });
    // Closing still calls the callback, with value 0 and a false flag, so the opener can tell it
    // from Play.
    tapNode(popup->getContentByTag(LandMarkStage::TAG_CLOSE));
    wait(0.5f);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].value, 0);
    EXPECT_FALSE(results[1].flag);
}

}  // namespace
