// The settings and profile screens as a player meets them, in script mode on the built-in
// server: the sound switches survive a restart, Korean chosen in the language popup redraws
// the map and the popups in Korean, and a nickname the server refuses keeps the old name and
// says why while an accepted one reaches the passport and the server.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "StagePlay.h"
#include "SteeredRun.h"
#include "account/SettingPopup.h"
#include "episode/EpisodeMain.h"
#include "server/Database.h"
#include "server/Statement.h"
#include "travel/PassPort.h"

namespace {

using stageplay::findClass;
using stageplay::parse;

// Takes the first match in depth-first order. Nodes of the class are expected to carry an integer
// tag, since it is read without a check.
const rapidjson::Value* findTagged(const rapidjson::Value& node, const std::string& cls, int tag) {
    for (const rapidjson::Value* found : findClass(node, cls)) {
        if ((*found)["tag"].GetInt() == tag) {
            return found;
        }
    }
    return nullptr;
}

// The pointer leads into the dump's document and is lost when that document is parsed again or
// destroyed.
const rapidjson::Value* findOne(const rapidjson::Value& node, const std::string& cls) {
    const std::vector<const rapidjson::Value*> all = findClass(node, cls);
    return all.empty() ? nullptr : all.front();
}

// The centre of the first picture inside a node: a button's own bounds start at its
// position, its picture is centred on it.
bool tapPicture(SteeredRun& run, const rapidjson::Value* node) {
    if (!node) {
        return false;
    }
    // The kinds are tried in this order, and the first that occurs anywhere under the node decides
    // the point. Bounds are x, y, width and height, so [100, 40, 60, 20] is tapped at 130, 50.
    for (const char* cls : {"Scale9Sprite", "SpriteAnimation", "Sprite"}) {
        if (const rapidjson::Value* picture = findOne(*node, cls)) {
            const auto& b = (*picture)["bounds"].GetArray();
            run.send("tap " + std::to_string(b[0].GetDouble() + b[2].GetDouble() / 2) + " " +
                     std::to_string(b[1].GetDouble() + b[3].GetDouble() / 2));
            return true;
        }
    }
    return false;
}

// Every text shown under a node.
void collectTexts(const rapidjson::Value& node, std::vector<std::string>& out) {
    // A node without a "visible" member counts as shown. A hidden node loses only its own text:
    // its children are still visited and judged by their own flags.
    if (node.HasMember("text") && (!node.HasMember("visible") || node["visible"].GetBool())) {
        out.emplace_back(node["text"].GetString());
    }
    for (const auto& child : node["children"].GetArray()) {
        collectTexts(child, out);
    }
}

// The whole text must match; a longer text that merely contains it does not count.
bool shows(const rapidjson::Value& node, const std::string& text) {
    std::vector<std::string> texts;
    collectTexts(node, texts);
    for (const std::string& t : texts) {
        if (t == text) {
            return true;
        }
    }
    return false;
}

// The game's own texts in one language, as shipped.
rapidjson::Document textTable(const std::string& file) {
    // A file that cannot be opened raises nothing here. The document then fails to be an object,
    // which is what callers can test for.
    std::ifstream in(std::string(GG_TEST_RESOURCE_DIR) + "/fonts/" + file);
    std::ostringstream s;
    s << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(s.str().c_str());
    return doc;
}

// An unknown code comes back as itself, so a failed comparison names the missing entry instead of
// stopping the test.
std::string text(const rapidjson::Document& table, const char* code) {
    return table.IsObject() && table.HasMember(code) ? table[code].GetString() : code;
}

// A stored value of the program's key-value store.
const rapidjson::Value* stored(const TempFolder& dir, rapidjson::Document& doc, const char* key) {
    // The caller owns `doc` because the result points into it. Parsing into the same document
    // again invalidates a value obtained earlier.
    doc.Parse(dir.read("data/UserDefault.json").c_str());
    return doc.IsObject() && doc.HasMember(key) ? &doc[key] : nullptr;
}

// A missing or non-boolean value gives the fallback. The tests pass the opposite of what they
// expect, so an entry that was not written fails the check.
bool storedBool(const TempFolder& dir, const char* key, bool fallback) {
    rapidjson::Document doc;
    const rapidjson::Value* v = stored(dir, doc, key);
    return v && v->IsBool() ? v->GetBool() : fallback;
}

// Reads the name straight from the server's database file, taking the first player row, or an
// empty string when there is none.
std::string serverName(const TempFolder& dir) {
    server::Database db(dir.file("data/local-server.sqlite"));
    server::Statement st(db, "SELECT name FROM players");
    return st.step() ? st.textAt(0) : std::string();
}

// From the map, the settings popup opened with its option button; its dump.
rapidjson::Document openSettings(SteeredRun& run, const rapidjson::Document& shown) {
    // The guide may have changed the screen since `shown` was taken, so the button is looked up in
    // the fresh dump that passMapGuide returns.
    const rapidjson::Document map = stageplay::passMapGuide(run, shown);
    const rapidjson::Value* scene = findOne(map["scene"], "EpisodeMain");
    // An EXPECT, because gtest's ASSERT macros need a function returning void. On failure the
    // empty document returned below is not an object, and the callers' IsObject checks stop the
    // test.
    EXPECT_NE(scene, nullptr);
    if (!scene ||
        !tapPicture(run, findTagged(*scene, "SpriteButton", EpisodeMain::TAG_OPTION_BUTTON))) {
        return {};
    }
    // Gives the popup time to open, so that the dump holds it in place.
    run.send("wait 1");
    return parse(run.dump());
}

// gtest builds a new fixture for each test, so each one starts with its own folder, while two runs
// inside one test share that folder and thus the saved data.
class SettingsScriptTest : public ::testing::Test {
  protected:
    TempFolder dir;
    rapidjson::Document en = textTable("en.json");
    rapidjson::Document kr = textTable("kr.json");
};

// The first run sits in its own block so that it is finished and destroyed before the second one
// opens the same data folder.
TEST_F(SettingsScriptTest, TheSoundSwitchesSurviveARestart) {
    {
        SteeredRun run(dir, {"--unpaced"});
        ASSERT_TRUE(run.started());
        const rapidjson::Document map = stageplay::passMapGuide(run, stageplay::reachMap(run, 90));
        ASSERT_EQ(stageplay::sceneType(map), 3) << run.errors();
        const rapidjson::Document settings = openSettings(run, map);
        ASSERT_TRUE(settings.IsObject()) << run.errors();
        const rapidjson::Value* popup = findOne(settings["scene"], "SettingPopup");
        ASSERT_NE(popup, nullptr);
        // The three positions all come from the one dump taken before the first tap. Each switch
        // is tapped once, which must take it from on to off.
        for (int tag :
             {SettingPopup::TAG_MUSIC, SettingPopup::TAG_EFFECTS, SettingPopup::TAG_VIBRATION}) {
            ASSERT_TRUE(tapPicture(run, findTagged(*popup, "SpriteToggleButton", tag))) << tag;
            run.send("wait 0.3");
        }
        // The stored values are read only after the program has ended.
        EXPECT_EQ(run.finish(), 0) << run.errors();
    }
    EXPECT_FALSE(storedBool(dir, "glimmergallery_bgm_enabled", true));
    EXPECT_FALSE(storedBool(dir, "glimmergallery_sound_enabled", true));
    EXPECT_FALSE(storedBool(dir, "glimmergallery_vibe_enabled", true));

    // Started again, the switches stand where they were left: one more tap on music turns it
    // back on, and the other two stay off.
    SteeredRun again(dir, {"--unpaced"});
    ASSERT_TRUE(again.started());
    const rapidjson::Document map = stageplay::passMapGuide(again, stageplay::reachMap(again, 90));
    ASSERT_EQ(stageplay::sceneType(map), 3) << again.errors();
    const rapidjson::Document settings = openSettings(again, map);
    ASSERT_TRUE(settings.IsObject()) << again.errors();
    const rapidjson::Value* popup = findOne(settings["scene"], "SettingPopup");
    ASSERT_NE(popup, nullptr);
    // A single tap tells whether the saved state was loaded: had music come back on by default,
    // this tap would turn it off and the stored value would be false.
    ASSERT_TRUE(
        tapPicture(again, findTagged(*popup, "SpriteToggleButton", SettingPopup::TAG_MUSIC)));
    again.send("wait 0.3");
    EXPECT_EQ(again.finish(), 0) << again.errors();
    // The fallback is false here, because this time the expected value is true.
    EXPECT_TRUE(storedBool(dir, "glimmergallery_bgm_enabled", false));
    EXPECT_FALSE(storedBool(dir, "glimmergallery_sound_enabled", true));
    EXPECT_FALSE(storedBool(dir, "glimmergallery_vibe_enabled", true));
}

TEST_F(SettingsScriptTest, KoreanChosenInTheLanguagePopupRedrawsTheMapAndThePopups) {
    // Without this check a missing table would go unnoticed at first, since text() would hand back
    // the bare codes and the Korean checks would compare against those.
    ASSERT_TRUE(kr.IsObject());
    SteeredRun run(dir, {"--unpaced"});
    ASSERT_TRUE(run.started());
    const rapidjson::Document map = stageplay::passMapGuide(run, stageplay::reachMap(run, 90));
    ASSERT_EQ(stageplay::sceneType(map), 3) << run.errors();
    // Establishes that English is shown first, so that its absence later proves a change.
    EXPECT_TRUE(shows(map["scene"], text(en, "episode_title_001")));
    const rapidjson::Document settings = openSettings(run, map);
    ASSERT_TRUE(settings.IsObject()) << run.errors();
    const rapidjson::Value* popup = findOne(settings["scene"], "SettingPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shows(*popup, text(en, "popup_title_setting")));
    ASSERT_TRUE(tapPicture(run, findTagged(*popup, "SpriteButton", SettingPopup::TAG_LANGUAGE)));
    run.send("wait 1");

    // The Korean row is the sixth of eight: the list is pulled up to bring it in.
    rapidjson::Document languages = parse(run.dump());
    const rapidjson::Value* list = findOne(languages["scene"], "ListScrollView");
    ASSERT_NE(list, nullptr) << run.errors();
    const auto& lb = (*list)["bounds"].GetArray();
    // The drag starts at the middle of the list's width and a quarter of its height above the
    // bottom edge, which leaves room to pull upwards. Both numbers are copies, so they outlive the
    // second parse into `languages`, which invalidates `list` and `lb`.
    const double x = lb[0].GetDouble() + lb[2].GetDouble() / 2;
    const double y = lb[1].GetDouble() + lb[3].GetDouble() / 4;
    run.send("touch down " + std::to_string(x) + " " + std::to_string(y));
    // Six moves of 25 with short waits between them make a gradual drag. From y = 100 the touch
    // passes 125, 150 and so on to 250, and is released at that same point.
    for (int step = 1; step <= 6; ++step) {
        run.send("wait 0.03");
        run.send("touch move " + std::to_string(x) + " " + std::to_string(y + 25.0 * step));
    }
    run.send("touch up " + std::to_string(x) + " " + std::to_string(y + 150.0));
    run.send("wait 1");
    // The rows have moved, so their bounds must come from a new dump.
    languages = parse(run.dump());
    const rapidjson::Value* korean = findTagged(languages["scene"], "LanguageItem", 6);
    ASSERT_NE(korean, nullptr);
    ASSERT_TRUE(tapPicture(run, findOne(*korean, "CustomCheckBox")));
    run.send("wait 0.3");
    // The popup is still in English until the choice is applied, hence the English caption.
    run.send("tap-text " + text(en, "common_button_apply"));
    // The map was scene 3 before the change as well, so the scene check that follows could be met
    // at once by the old map. This pause gives the change time to begin.
    run.send("wait 1");
    run.send("wait-until scene 3 30");
    run.send("wait 2");

    // Rebuilt in Korean: the map's city, and a popup opened now.
    const rapidjson::Document korean_map =
        stageplay::passMapGuide(run, stageplay::clearMapPopups(run));
    ASSERT_EQ(stageplay::sceneType(korean_map), 3) << run.errors();
    // Both checks are needed: the Korean title must be there and the English one gone, so a
    // half-redrawn map does not pass.
    EXPECT_TRUE(shows(korean_map["scene"], text(kr, "episode_title_001")));
    EXPECT_FALSE(shows(korean_map["scene"], text(en, "episode_title_001")));
    const rapidjson::Document korean_settings = openSettings(run, korean_map);
    ASSERT_TRUE(korean_settings.IsObject()) << run.errors();
    const rapidjson::Value* again = findOne(korean_settings["scene"], "SettingPopup");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(shows(*again, text(kr, "popup_title_setting")));
    EXPECT_TRUE(shows(*again, text(kr, "common_txt_kr")));
    EXPECT_TRUE(shows(*again, text(kr, "common_button_support")));
    EXPECT_EQ(run.finish(), 0) << run.errors();

    rapidjson::Document doc;
    const rapidjson::Value* code = stored(dir, doc, "glimmergallery_language_code");
    ASSERT_NE(code, nullptr);
    // The stored code is "ko", although the text table and its entries use "kr".
    EXPECT_STREQ(code->GetString(), "ko");
}

TEST_F(SettingsScriptTest, ARefusedNicknameKeepsTheOldNameAndSaysWhy) {
    SteeredRun run(dir, {"--unpaced"});
    ASSERT_TRUE(run.started());
    const rapidjson::Document map = stageplay::passMapGuide(run, stageplay::reachMap(run, 90));
    ASSERT_EQ(stageplay::sceneType(map), 3) << run.errors();
    const rapidjson::Value* scene = findOne(map["scene"], "EpisodeMain");
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(
        tapPicture(run, findTagged(*scene, "SpriteButton", EpisodeMain::TAG_PASSPORT_BUTTON)));
    run.send("wait 1");
    rapidjson::Document passport = parse(run.dump());
    const rapidjson::Value* pass = findOne(passport["scene"], "PassPort");
    ASSERT_NE(pass, nullptr) << run.errors();
    const rapidjson::Value* name = findTagged(*pass, "Label", PassPort::TAG_NAME);
    ASSERT_NE(name, nullptr);
    // Kept to compare with the passport after the refusal.
    const std::string before = (*name)["text"].GetString();
    // The pencil beside the name.
    run.send("tap 428 281");
    run.send("wait 1");

    // Replaces the field's text and confirms it. An ASSERT failing in here leaves only the lambda,
    // and the test goes on after the call.
    const auto typeName = [&](const std::string& typed) {
        const rapidjson::Document shown = parse(run.dump());
        const rapidjson::Value* input = findOne(shown["scene"], "EditBox");
        ASSERT_NE(input, nullptr) << run.errors();
        ASSERT_TRUE(tapPicture(run, input));
        run.send("wait 0.2");
        // This is the text from the dump taken before the tap, so it tells how many characters
        // must be erased.
        const std::string current = (*input)["text"].GetString();
        // One erase per character, whatever its length in bytes.
        for (unsigned char c : current) {
            // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. A Korean syllable
            // stored as EA B0 80 gives one erase, for EA; plain "Nova" gives four.
            if ((c & 0xc0) != 0x80) {
                run.send("key erase");
            }
        }
        run.send("type " + typed);
        run.send("wait 0.2");
        run.send("tap-text " + text(en, "common_button_app"));
    };
    typeName("Guest");
    // The reason is awaited instead of a fixed pause, since the refusal comes with the server's
    // answer.
    run.send("wait-until text " + text(en, "popup_msg_nickname_reserved") + " 20");
    run.send("wait 0.5");
    const rapidjson::Document refused = parse(run.dump());
    ASSERT_TRUE(refused.IsObject()) << run.errors();
    const rapidjson::Value* nickname = findOne(refused["scene"], "ChangeNickName");
    ASSERT_NE(nickname, nullptr);
    // The popup must still be open with the reason in it, which also lets the second attempt use
    // the same field.
    EXPECT_TRUE(shows(*nickname, text(en, "popup_msg_nickname_reserved")));
    // `pass` pointed into the earlier dump, so it is looked up again to see the name as it is now.
    pass = findOne(refused["scene"], "PassPort");
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(
        std::string(findTagged(*pass, "Label", PassPort::TAG_NAME)->operator[]("text").GetString()),
        before);
    rapidjson::Document doc;
    const rapidjson::Value* nick = stored(dir, doc, "user_nickname");
    // A refused name must not reach the local store: either no entry exists or it is empty.
    EXPECT_TRUE(!nick || std::string(nick->GetString()).empty());

    typeName("Nova");
    run.send("wait 1.5");
    const rapidjson::Document accepted = parse(run.dump());
    ASSERT_TRUE(accepted.IsObject()) << run.errors();
    // Acceptance closes the popup, whereas the refusal left it open.
    EXPECT_EQ(findOne(accepted["scene"], "ChangeNickName"), nullptr);
    pass = findOne(accepted["scene"], "PassPort");
    ASSERT_NE(pass, nullptr);
    EXPECT_STREQ(findTagged(*pass, "Label", PassPort::TAG_NAME)->operator[]("text").GetString(),
                 "Nova");
    EXPECT_EQ(run.finish(), 0) << run.errors();
    // The server's database is read once the program has finished, and it must agree with both the
    // passport and the local store.
    EXPECT_EQ(serverName(dir), "Nova");
    // Parsing into `doc` again replaces the earlier content, so `nick` has to be fetched anew.
    nick = stored(dir, doc, "user_nickname");
    ASSERT_NE(nick, nullptr);
    EXPECT_STREQ(nick->GetString(), "Nova");
}

}  // namespace
