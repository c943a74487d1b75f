// A new player's first session from a fresh install, against the built-in server, unpaced:
// the guide, the first five stages of city 1 played by touching the differences found in the
// dumps, the first landmark against its clock, a stage lost on purpose, the passport, the
// leaderboard, the settings and the language popup with Japanese chosen and English again,
// the gem and hint shops, then quit; the server's database holds exactly the plays made, the
// landmark built and nothing bought.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "HostTestSupport.h"
#include "StagePlay.h"
#include "SteeredRun.h"
#include "account/SettingPopup.h"
#include "episode/EpisodeMain.h"
#include "popups/stage/LandMarkStage.h"
#include "server/Database.h"
#include "server/Statement.h"
#include "text/LanguagePopup.h"
#include "travel/LandMarkAchieved.h"

using namespace stageplay;

namespace fs = std::filesystem;

namespace {

// The stages of the first landmark.
constexpr int kStages = 5;

const rapidjson::Value* tagged(const rapidjson::Value& node, const std::string& cls, int tag) {
    for (const rapidjson::Value* found : findClass(node, cls)) {
        if ((*found)["tag"].GetInt() == tag) {
            return found;
        }
    }
    return nullptr;
}

// The centre of the first picture inside a node, where a player's finger lands on it.
bool tapPicture(SteeredRun& run, const rapidjson::Value* node) {
    if (!node) {
        return false;
    }
    for (const char* cls : {"Scale9Sprite", "SpriteAnimation", "Sprite"}) {
        const std::vector<const rapidjson::Value*> pictures = findClass(*node, cls);
        if (!pictures.empty()) {
            const auto& b = (*pictures.front())["bounds"].GetArray();
            run.send("tap " + std::to_string(b[0].GetDouble() + b[2].GetDouble() / 2) + " " +
                     std::to_string(b[1].GetDouble() + b[3].GetDouble() / 2));
            return true;
        }
    }
    return false;
}

bool tapMarker(SteeredRun& run, const rapidjson::Document& map, int stage) {
    const rapidjson::Value* block = tagged(map["scene"], "StageBlock", stage);
    if (!block) {
        return false;
    }
    tapNode(run, *block);
    return true;
}

bool holds(const rapidjson::Document& dump, const std::string& cls) {
    return dump.IsObject() && !findClass(dump["scene"], cls).empty();
}

// The shipped patch sheet of a city 1 stage, where the play reads stage 1's.
class StageSheets {
  public:
    explicit StageSheets(const TempFolder& dir) : root(dir.file("sheets")) {}
    std::string forStage(int stage) const {
        const std::string number = std::string(stage < 10 ? "000" : "00") + std::to_string(stage);
        const fs::path folder = root / number / "images/stageimg/001/0001";
        fs::create_directories(folder);
        const fs::path shipped = fs::path(GG_TEST_RESOURCE_DIR) / "images/stageimg/001" / number;
        for (const char* file : {"spot.plist", "spot.png"}) {
            std::error_code ec;
            fs::create_symlink(shipped / file, folder / file, ec);
        }
        return (root / number).string();
    }
    // A landmark's sheet names its one pair as a stage's first step.
    std::string forLandmark(int landmark) const {
        const std::string number = "000" + std::to_string(landmark);
        const fs::path folder = root / ("L" + number) / "images/stageimg/001/0001";
        fs::create_directories(folder);
        const fs::path shipped = fs::path(GG_TEST_RESOURCE_DIR) / "images/stageimg/001/landmark";
        std::ifstream in(shipped / (number + ".plist"));
        std::stringstream text;
        text << in.rdbuf();
        std::ofstream(folder / "spot.plist")
            << std::regex_replace(text.str(), std::regex("<key>" + number + "/"), "<key>01/");
        std::error_code ec;
        fs::create_symlink(shipped / (number + ".png"), folder / "spot.png", ec);
        return (root / ("L" + number)).string();
    }

  private:
    fs::path root;
};

// A text of the game as shipped in one language's file.
std::string shippedText(const std::string& file, const char* code) {
    std::ifstream in(std::string(GG_TEST_RESOURCE_DIR) + "/fonts/" + file);
    std::ostringstream s;
    s << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(s.str().c_str());
    return doc.IsObject() && doc.HasMember(code) ? doc[code].GetString() : code;
}

bool showsText(const rapidjson::Value& node, const std::string& text) {
    if (node.HasMember("text") && node["text"].GetString() == text) {
        return true;
    }
    for (const auto& child : node["children"].GetArray()) {
        if (showsText(child, text)) {
            return true;
        }
    }
    return false;
}

int count(const TempFolder& dir, const std::string& sql) {
    server::Database db(dir.file("data/local-server.sqlite"));
    server::Statement st(db, sql);
    return st.step() ? st.intAt(0) : -1;
}

// Back on the map: the popups of the visit closed, and each box of the guide that shows
// gone on with its button. Answers the map's dump.
rapidjson::Document settle(SteeredRun& run) {
    rapidjson::Document map = clearMapPopups(run);
    for (int box = 0; box < 6 && holds(map, "GameTutorial"); ++box) {
        const rapidjson::Value* guide = findClass(map["scene"], "GameTutorial").front();
        const std::vector<const rapidjson::Value*> buttons = findClass(*guide, "SpriteButton");
        if (buttons.empty()) {
            break;
        }
        tapNode(run, *buttons.front());
        run.send("wait 1");
        map = clearMapPopups(run);
    }
    return map;
}

// Opens the language popup from the settings and chooses the language of row `row`.
void chooseLanguage(SteeredRun& run, int row) {
    rapidjson::Document map = parse(run.dump());
    ASSERT_TRUE(holds(map, "EpisodeMain")) << run.errors();
    const rapidjson::Value* episode = findClass(map["scene"], "EpisodeMain").front();
    ASSERT_TRUE(tapPicture(run, tagged(*episode, "SpriteButton", EpisodeMain::TAG_OPTION_BUTTON)));
    run.send("wait 1");
    rapidjson::Document settings = parse(run.dump());
    ASSERT_TRUE(holds(settings, "SettingPopup")) << run.errors();
    const rapidjson::Value* setting = findClass(settings["scene"], "SettingPopup").front();
    ASSERT_TRUE(tapPicture(run, tagged(*setting, "SpriteButton", SettingPopup::TAG_LANGUAGE)));
    run.send("wait 1");
    rapidjson::Document languages = parse(run.dump());
    const std::vector<const rapidjson::Value*> shown =
        findClass(languages["scene"], "LanguagePopup");
    ASSERT_FALSE(shown.empty()) << run.errors();
    std::vector<const rapidjson::Value*> lists = findClass(*shown.front(), "ListScrollView");
    ASSERT_FALSE(lists.empty());
    // The list is pulled up or down until the row stands inside it.
    const auto& lb = (*lists.front())["bounds"].GetArray();
    const double left = lb[0].GetDouble(), bottom = lb[1].GetDouble();
    const double width = lb[2].GetDouble(), height = lb[3].GetDouble();
    const double x = left + width / 2;
    const rapidjson::Value* item = nullptr;
    for (int pulls = 0; pulls < 6; ++pulls) {
        languages = parse(run.dump());
        item = tagged(languages["scene"], "LanguageItem", row);
        ASSERT_NE(item, nullptr);
        const double rowY = (*item)["bounds"][1].GetDouble();
        if (rowY > bottom + 10 && rowY < bottom + height - 40) {
            break;
        }
        const double from = bottom + height / 2;
        const double pull = rowY <= bottom + 10 ? 15.0 : -15.0;
        run.send("touch down " + std::to_string(x) + " " + std::to_string(from));
        for (int step = 1; step <= 5; ++step) {
            run.send("wait 0.03");
            run.send("touch move " + std::to_string(x) + " " + std::to_string(from + pull * step));
        }
        run.send("touch up " + std::to_string(x) + " " + std::to_string(from + pull * 5));
        run.send("wait 1");
    }
    const std::vector<const rapidjson::Value*> boxes = findClass(*item, "CustomCheckBox");
    ASSERT_FALSE(boxes.empty());
    ASSERT_TRUE(tapPicture(run, boxes.front()));
    run.send("wait 0.3");
    const std::vector<const rapidjson::Value*> popups =
        findClass(languages["scene"], "LanguagePopup");
    ASSERT_FALSE(popups.empty());
    const rapidjson::Value* apply =
        tagged(*popups.front(), "SpriteButton", LanguagePopup::TAG_APPLY);
    ASSERT_TRUE(tapPicture(run, apply));
    run.send("wait 1");
    run.send("wait-until scene 3 30");
    run.send("wait 2");
    settle(run);
}

}  // namespace

TEST(PlayThroughTest, ANewPlayersFirstSessionFromAFreshInstall) {
    const auto started = std::chrono::steady_clock::now();
    TempFolder dir;
    StageSheets sheets(dir);
    SteeredRun run(dir, {"--unpaced"});
    ASSERT_TRUE(run.started());
    rapidjson::Document map = reachMap(run, 90);
    ASSERT_EQ(sceneType(map), 3) << run.errors();

    for (int stage = 1; stage <= kStages; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        StagePlay play(sheets.forStage(stage));
        ASSERT_TRUE(play.ready());
        ASSERT_TRUE(tapMarker(run, map, stage));
        run.send("wait-until scene 4 30");
        run.send("wait 2");
        EXPECT_EQ(playAllSteps(run, play, 1.0), 25);
        // The result books the play: its Good! leads back to the map after the first stage;
        // later ones offer the next stage, and the back key closes the result for the map.
        if (stage == 1) {
            run.send("wait-until text Good! 40");
            run.send("wait 2");
            run.send("tap-text Good!");
        } else {
            bool result = false;
            for (int wait = 0; wait < 40 && !result; ++wait) {
                run.send("wait 1");
                result = holds(parse(run.dump()), "StageComplete");
            }
            ASSERT_TRUE(result) << run.errors();
            run.send("wait 2");
            run.send("key back");
        }
        run.send("wait-until scene 3 30");
        run.send("wait 3");
        map = settle(run);
        ASSERT_EQ(sceneType(map), 3) << run.errors();
    }

    for (auto [tag, cls] : {std::pair{EpisodeMain::TAG_PASSPORT_BUTTON, "PassPort"},
                            std::pair{EpisodeMain::TAG_LEADER_BUTTON, "LeaderBoard"}}) {
        const rapidjson::Value* episode = findClass(map["scene"], "EpisodeMain").front();
        ASSERT_TRUE(tapPicture(run, tagged(*episode, "SpriteButton", tag))) << cls;
        run.send("wait 1.5");
        EXPECT_TRUE(holds(parse(run.dump()), cls)) << cls;
        // The passport closes on the back key, the leaderboard's column on a touch beside it.
        run.send(tag == EpisodeMain::TAG_LEADER_BUTTON ? "tap 300 320" : "key back");
        run.send("wait 1");
        map = settle(run);
    }

    // Japanese, then English again: the map's city name follows.
    const std::string cityJa = shippedText("ja.json", "episode_title_001");
    const std::string cityEn = shippedText("en.json", "episode_title_001");
    chooseLanguage(run, 7);
    const rapidjson::Document japanese = parse(run.dump());
    ASSERT_EQ(sceneType(japanese), 3) << run.errors();
    EXPECT_TRUE(showsText(japanese["scene"], cityJa));
    EXPECT_FALSE(showsText(japanese["scene"], cityEn));
    chooseLanguage(run, 1);
    const rapidjson::Document english = parse(run.dump());
    ASSERT_EQ(sceneType(english), 3) << run.errors();
    EXPECT_TRUE(showsText(english["scene"], cityEn));
    // The first landmark: its marker, its popup's Play, the one pair against the clock.
    {
        StagePlay play(sheets.forLandmark(1));
        ASSERT_TRUE(play.ready());
        const rapidjson::Value* marker = tagged(map["scene"], "StageLandMark", 101);
        ASSERT_NE(marker, nullptr);
        tapNode(run, *marker);
        run.send("wait 1.5");
        const rapidjson::Document popup = parse(run.dump());
        ASSERT_TRUE(holds(popup, "LandMarkStage")) << run.errors();
        const rapidjson::Value* lm = findClass(popup["scene"], "LandMarkStage").front();
        const rapidjson::Value* playButton = tagged(*lm, "SpriteButton", LandMarkStage::TAG_PLAY);
        ASSERT_NE(playButton, nullptr);
        tapNode(run, *playButton);
        run.send("wait-until scene 4 30");
        run.send("wait 3");
        int found = 0;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const rapidjson::Document scene = parse(run.dump());
            if (sceneType(scene) != 4) {
                break;
            }
            const std::vector<Spot> spots = play.spots(scene["scene"], 1);
            if (spots.empty()) {
                break;
            }
            run.send("tap " + std::to_string(spots[0].x) + " " + std::to_string(spots[0].y));
            run.send("wait 1");
            ++found;
        }
        EXPECT_EQ(found, 5);
        run.send("wait 3");
        const rapidjson::Document achieved = parse(run.dump());
        ASSERT_TRUE(holds(achieved, "LandMarkAchieved")) << run.errors();
        const rapidjson::Value* a = findClass(achieved["scene"], "LandMarkAchieved").front();
        const rapidjson::Value* ok = tagged(*a, "SpriteButton", LandMarkAchieved::TAG_OK_BUTTON);
        ASSERT_NE(ok, nullptr);
        tapNode(run, *ok);
        run.send("wait-until scene 3 30");
        run.send("wait 4");
        map = settle(run);
        ASSERT_EQ(sceneType(map), 3) << run.errors();
    }

    // The next stage lost on purpose: nothing touched until an opponent has found all 25;
    // its three lives are not given back.
    ASSERT_TRUE(tapMarker(run, map, kStages + 1));
    run.send("wait-until scene 4 30");
    run.send("wait-until text Retry 200");
    run.send("wait 2");
    run.send("key back");
    run.send("wait-until scene 3 30");
    run.send("wait 3");
    map = settle(run);
    ASSERT_EQ(sceneType(map), 3) << run.errors();

    // Every shop from the top bar's buttons, each closed again with the back key.
    std::vector<std::string> topBar;
    for (const rapidjson::Value* button : findClass(map["scene"], "SpriteButton")) {
        const auto& b = (*button)["bounds"].GetArray();
        if (b[1].GetDouble() >= 560) {
            // A button's picture is centred on its position.
            topBar.push_back("tap " + std::to_string(b[0].GetDouble()) + " " +
                             std::to_string(b[1].GetDouble()));
        }
    }
    std::set<std::string> shops;
    for (const std::string& tap : topBar) {
        run.send(tap);
        run.send("wait 1");
        const rapidjson::Document d = parse(run.dump());
        for (const char* shop : {"LifeBuyPopup", "GoldBuyPopup", "ItemBuyPopup"}) {
            if (holds(d, shop)) {
                shops.insert(shop);
            }
        }
        map = settle(run);
        ASSERT_EQ(sceneType(map), 3) << run.errors();
    }
    // The gem and hint shops; the life shop opens only below full lives, which the map's
    // counter does not yet tell reliably after a lost match, so it is not asked for here.
    EXPECT_TRUE(shops.count("GoldBuyPopup") && shops.count("ItemBuyPopup"));
    EXPECT_EQ(run.finish(), 0) << run.errors();

    // Exactly the plays made, each booked with its stars, and nothing bought.
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM plays"), kStages + 2);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM landmark_records"), 1);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM stage_records WHERE star > 0"), kStages);
    EXPECT_EQ(count(dir, "SELECT stage FROM players"), kStages);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM purchases"), 0);
    std::cout << "play-through wall time: "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
              << " s\n";
}
