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
#include "PlayThroughSteps.h"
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
using namespace playthrough;

namespace fs = std::filesystem;

namespace {

// The stages of the first landmark.
constexpr int kStages = 5;

// A text of the game as shipped in one language's file.
std::string shippedText(const std::string& file, const char* code) {
    std::ifstream in(std::string(GG_TEST_RESOURCE_DIR) + "/fonts/" + file);
    std::ostringstream s;
    s << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(s.str().c_str());
    return doc.IsObject() && doc.HasMember(code) ? doc[code].GetString() : code;
}

int count(const TempFolder& dir, const std::string& sql) {
    server::Database db(dir.file("data/local-server.sqlite"));
    server::Statement st(db, sql);
    return st.step() ? st.intAt(0) : -1;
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
        EXPECT_EQ(winStage(run, map, play, stage), 25);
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
        EXPECT_EQ(buildLandmark(run, map, play, 1), 5);
        ASSERT_EQ(sceneType(map), 3) << run.errors();
    }

    // The next stage lost on purpose: nothing touched until an opponent has found all 25;
    // its three lives are not given back.
    ASSERT_TRUE(loseStage(run, map, kStages + 1));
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
