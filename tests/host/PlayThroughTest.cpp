// A new player from a fresh install to the second city, against the built-in server,
// unpaced: the guide, every stage of city 1 played by touching the differences found in the
// dumps, two of them lost first, the lives of one loss given back by the server's clock and
// those of the other bought in the life shop, the four landmarks against their clock and the
// city's landmark gift, the passport, the leaderboard, the settings and the language popup
// with Japanese chosen and English again, the ticket, the departure, city 2's pack downloaded
// with its progress bar, a city 2 stage played from it, every shop, then quit; the server's
// database holds exactly the plays, purchases and grants made.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "HostTestSupport.h"
#include "PlayThroughSteps.h"
#include "StagePlay.h"
#include "SteeredRun.h"
#include "account/SettingPopup.h"
#include "download/DownloadPopup.h"
#include "episode/EpisodeMain.h"
#include "episode/EpisodeMap.h"
#include "episode/UserPanel.h"
#include "server/Database.h"
#include "server/Statement.h"
#include "text/LanguagePopup.h"

using namespace stageplay;
using namespace playthrough;

namespace {

// What a player does about a stage of city 1 before winning it.
enum class Before {
    Nothing,
    // Lost once; the lives come back by the server's clock while the map waits.
    LoseAndWait,
    // Lost once; lives are bought in the life shop.
    LoseAndBuy,
};

struct Leg {
    int stage;
    Before before;
};

constexpr Leg kCity1[] = {
    {1, Before::Nothing},  {2, Before::Nothing},  {3, Before::Nothing},
    {4, Before::Nothing},  {5, Before::Nothing},  {6, Before::LoseAndWait},
    {7, Before::Nothing},  {8, Before::Nothing},  {9, Before::Nothing},
    {10, Before::Nothing}, {11, Before::Nothing}, {12, Before::LoseAndBuy},
    {13, Before::Nothing}, {14, Before::Nothing}, {15, Before::Nothing},
    {16, Before::Nothing}, {17, Before::Nothing}, {18, Before::Nothing},
    {19, Before::Nothing}, {20, Before::Nothing},
};

constexpr int kLivesPerMatch = 3;
constexpr int kLifeRefillSeconds = 180;
// The life shop's first pack: five films for 25 gems.
constexpr int kBoughtLives = 5;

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

// Taps the centre of the first node under `node` that shows `text`; false when none does.
bool tapText(SteeredRun& run, const rapidjson::Value& node, const std::string& text) {
    if (node.HasMember("text") && node["text"].GetString() == text) {
        const auto& b = node["bounds"].GetArray();
        run.send("tap " + std::to_string(b[0].GetDouble() + b[2].GetDouble() / 2) + " " +
                 std::to_string(b[1].GetDouble() + b[3].GetDouble() / 2));
        return true;
    }
    for (const auto& child : node["children"].GetArray()) {
        if (tapText(run, child, text)) {
            return true;
        }
    }
    return false;
}

// Waits for a popup of class `cls`; answers the dump that shows it, or the last one.
rapidjson::Document awaitPopup(SteeredRun& run, const std::string& cls, int seconds = 30) {
    rapidjson::Document d = parse(run.dump());
    for (int waited = 0; waited < seconds && !holds(d, cls); ++waited) {
        run.send("wait 1");
        d = parse(run.dump());
    }
    return d;
}

// The top bar's counter `tag` touched: whether the popup `cls` opened. It is left open.
bool openFromTopBar(SteeredRun& run, const rapidjson::Document& map, int tag,
                    const std::string& cls) {
    const std::vector<const rapidjson::Value*> panels = findClass(map["scene"], "UserPanel");
    if (panels.empty()) {
        return false;
    }
    const rapidjson::Value* counter = tagged(*panels.front(), "SpriteButton", tag);
    if (!counter) {
        return false;
    }
    tapNode(run, *counter);
    run.send("wait 1");
    return holds(parse(run.dump()), cls);
}

// The passport, closed on the back key, and the leaderboard, whose column closes on a touch
// beside it.
void visitPassportAndLeaderboard(SteeredRun& run, rapidjson::Document& map) {
    for (auto [tag, cls] : {std::pair{EpisodeMain::TAG_PASSPORT_BUTTON, "PassPort"},
                            std::pair{EpisodeMain::TAG_LEADER_BUTTON, "LeaderBoard"}}) {
        const rapidjson::Value* episode = findClass(map["scene"], "EpisodeMain").front();
        ASSERT_TRUE(tapPicture(run, tagged(*episode, "SpriteButton", tag))) << cls;
        run.send("wait 1.5");
        EXPECT_TRUE(holds(parse(run.dump()), cls)) << cls;
        run.send(tag == EpisodeMain::TAG_LEADER_BUTTON ? "tap 300 320" : "key back");
        run.send("wait 1");
        map = settle(run);
    }
}

// Japanese, then English again: the map's city name follows.
void switchToJapaneseAndBack(SteeredRun& run, rapidjson::Document& map) {
    const std::string cityJa = shippedText("ja.json", "episode_title_001");
    const std::string cityEn = shippedText("en.json", "episode_title_001");
    chooseLanguage(run, 7);
    const rapidjson::Document japanese = parse(run.dump());
    ASSERT_EQ(sceneType(japanese), 3) << run.errors();
    EXPECT_TRUE(holdsText(japanese["scene"], cityJa));
    EXPECT_FALSE(holdsText(japanese["scene"], cityEn));
    chooseLanguage(run, 1);
    map = parse(run.dump());
    ASSERT_EQ(sceneType(map), 3) << run.errors();
    EXPECT_TRUE(holdsText(map["scene"], cityEn));
}

// The life shop from the top bar, its five films bought with gems; the shop closes on the
// grant. False when the shop did not open or had no such pack.
bool buyLives(SteeredRun& run, rapidjson::Document& map) {
    if (!openFromTopBar(run, map, UserPanel::TAG_LIFE, "LifeBuyPopup")) {
        return false;
    }
    const rapidjson::Document shop = parse(run.dump());
    const std::vector<const rapidjson::Value*> shown = findClass(shop["scene"], "LifeBuyPopup");
    // Its price, on the pack's button; the cards stand before the gem counter.
    const bool tapped = !shown.empty() && tapText(run, *shown.front(), "25");
    run.send("wait 2");
    map = settle(run);
    return tapped;
}

// City 1's gift: the visit's chain shows the four landmarks, goes on to the three boxes, and
// the first is chosen. Answers the hints it held, or -1.
int takeLandmarkGift(SteeredRun& run, rapidjson::Document& map, PopupTally& tally) {
    const rapidjson::Document gift = closeUntil(run, "LandMarkReward", &tally);
    if (!holds(gift, "LandMarkReward")) {
        return -1;
    }
    const std::vector<const rapidjson::Value*> boxes = findClass(gift["scene"], "LandMarkGift");
    if (boxes.size() != 3) {
        return -1;
    }
    tapNode(run, *boxes.front());
    run.send("wait 2");
    // The chosen box opens on "x 2" or "x 3".
    const rapidjson::Document opened = parse(run.dump());
    const std::vector<const rapidjson::Value*> shown = findClass(opened["scene"], "LandMarkGift");
    int hints = -1;
    for (int n : {2, 3}) {
        if (!shown.empty() && holdsText(*shown.front(), "x " + std::to_string(n))) {
            hints = n;
        }
    }
    run.send("tap-text " + shippedText("en.json", "common_button_ohyeah"));
    run.send("wait 1");
    map = settle(run, &tally);
    return hints;
}

// The plane at the open airport, the free ticket of a city with all its stars, the departure;
// the flight lands in city 2 and its visit runs until the pack download is offered. Answers
// that dump.
rapidjson::Document travelToCity2(SteeredRun& run, const rapidjson::Document& map,
                                  PopupTally& tally) {
    const rapidjson::Value* airport = nullptr;
    for (const char* cls : {"Node", "Layer"}) {
        for (const rapidjson::Value* n : findClass(map["scene"], cls)) {
            if ((*n)["tag"].GetInt() == EpisodeMap::AIRPORT_TAG) {
                airport = n;
            }
        }
    }
    const std::vector<const rapidjson::Value*> planes =
        airport ? findClass(*airport, "SpriteButton") : std::vector<const rapidjson::Value*>{};
    if (planes.empty()) {
        return parse(run.dump());
    }
    tapNode(run, *planes.front());
    if (!holds(awaitPopup(run, "Ticketing"), "Ticketing")) {
        return parse(run.dump());
    }
    run.send("wait 0.6");
    run.send("tap-text " + shippedText("en.json", "popup_txt_free_ticket"));
    if (!holds(awaitPopup(run, "Departure"), "Departure")) {
        return parse(run.dump());
    }
    run.send("wait 1.5");
    run.send("tap-text " + shippedText("en.json", "common_button_ohyeah"));
    const std::string city2 = shippedText("en.json", "episode_title_002");
    rapidjson::Document landed = parse(run.dump());
    for (int waited = 0; waited < 60 && !holdsText(landed["scene"], city2); ++waited) {
        run.send("wait 1");
        landed = parse(run.dump());
    }
    run.send("wait 2");
    return closeUntil(run, "DownloadPopup", &tally);
}

// The pack download started from its popup; every dump until it closes is read for the bar.
struct Download {
    int dumpsWithBar = 0;
    // Dumps where the bar had filled some way: while the pack comes, then whole while it is
    // unpacked.
    int filled = 0;
    bool shrank = false;
    bool overflowed = false;
};

Download downloadPack(SteeredRun& run) {
    Download seen;
    double last = 0;
    run.send("tap-text " + shippedText("en.json", "common_button_download"));
    for (int poll = 0; poll < 3000; ++poll) {
        const rapidjson::Document d = parse(run.dump());
        if (!holds(d, "DownloadPopup")) {
            break;
        }
        const rapidjson::Value* dl = findClass(d["scene"], "DownloadPopup").front();
        const rapidjson::Value* bar = tagged(*dl, "Sprite", DownloadPopup::TAG_BAR);
        const rapidjson::Value* bg = tagged(*dl, "Sprite", DownloadPopup::TAG_BAR_BACKGROUND);
        if (bar && bg) {
            ++seen.dumpsWithBar;
            const double width = (*bar)["bounds"][2].GetDouble();
            const double full = (*bg)["bounds"][2].GetDouble();
            seen.filled += width > 0;
            seen.shrank = seen.shrank || width < last;
            seen.overflowed = seen.overflowed || width > full + 0.5;
            last = width;
        }
    }
    run.send("wait 2");
    return seen;
}

}  // namespace

TEST(PlayThroughTest, FromAFreshInstallThroughCity1ToAStageOfCity2) {
    const auto started = std::chrono::steady_clock::now();
    TempFolder dir;
    StageSheets sheets(dir);
    SteeredRun run(dir, {"--unpaced"});
    ASSERT_TRUE(run.started());
    rapidjson::Document map = reachMap(run, 90);
    ASSERT_EQ(sceneType(map), 3) << run.errors();

    // What the test did, to be found in the server's database at the end.
    int plays = 0;
    int purchases = 0;
    PopupTally tally;
    std::set<std::string> shops;

    for (const Leg& leg : kCity1) {
        SCOPED_TRACE("stage " + std::to_string(leg.stage));
        if (leg.before != Before::Nothing) {
            const int lives = livesShown(map);
            // Nothing touched until an opponent has found all 25: the lives the lobby took
            // are not given back.
            ASSERT_TRUE(loseStage(run, map, leg.stage, &tally)) << run.errors();
            ++plays;
            EXPECT_EQ(livesShown(map), lives - kLivesPerMatch);
            if (leg.before == Before::LoseAndWait) {
                run.send("wait " + std::to_string(kLivesPerMatch * kLifeRefillSeconds + 30));
                map = parse(run.dump());
                EXPECT_EQ(livesShown(map), lives);
            } else {
                ASSERT_TRUE(buyLives(run, map)) << run.errors();
                ++purchases;
                shops.insert("LifeBuyPopup");
                EXPECT_EQ(livesShown(map), lives - kLivesPerMatch + kBoughtLives);
            }
        }
        StagePlay play(sheets.forStage(leg.stage));
        ASSERT_TRUE(play.ready());
        EXPECT_EQ(winStage(run, map, play, leg.stage, &tally), 25);
        ++plays;
        ASSERT_EQ(sceneType(map), 3) << run.errors();
        if (leg.stage == 5) {
            // Before the leaderboard opens by itself, at six stages.
            visitPassportAndLeaderboard(run, map);
            switchToJapaneseAndBack(run, map);
        }
        if (leg.stage % 5 == 0) {
            const int landmark = leg.stage / 5;
            StagePlay landmarkPlay(sheets.forLandmark(landmark));
            ASSERT_TRUE(landmarkPlay.ready());
            // The last one leads the visit to the city's gift.
            EXPECT_EQ(buildLandmark(run, map, landmarkPlay, landmark, &tally,
                                    landmark == 4 ? "LandMarkReward" : ""),
                      5);
            ++plays;
        }
    }
    const int giftHints = takeLandmarkGift(run, map, tally);
    EXPECT_TRUE(giftHints == 2 || giftHints == 3) << giftHints;
    ASSERT_EQ(sceneType(map), 3) << run.errors();

    // The ticket, the departure and city 2's pack, its bar filling while it comes.
    const rapidjson::Document offered = travelToCity2(run, map, tally);
    ASSERT_TRUE(holds(offered, "DownloadPopup")) << run.errors();
    const Download download = downloadPack(run);
    EXPECT_GT(download.dumpsWithBar, 0);
    EXPECT_GT(download.filled, 0);
    EXPECT_FALSE(download.shrank);
    EXPECT_FALSE(download.overflowed);
    map = settle(run, &tally);
    ASSERT_EQ(sceneType(map), 3) << run.errors();
    EXPECT_TRUE(holdsText(map["scene"], shippedText("en.json", "episode_title_002")));

    // Stage 21, the first marker of city 2, from the downloaded pictures.
    {
        StagePlay play(sheets.forPackStage(dir.file("data/episode/0006/002/0021"), 21));
        ASSERT_TRUE(play.ready());
        EXPECT_EQ(winStage(run, map, play, 1, &tally), 25);
        ++plays;
        ASSERT_EQ(sceneType(map), 3) << run.errors();
    }

    // The gem and hint shops from the top bar, each closed again with the back key.
    for (auto [tag, cls] : {std::pair{UserPanel::TAG_GEMS, "GoldBuyPopup"},
                            std::pair{UserPanel::TAG_HINTS, "ItemBuyPopup"}}) {
        if (openFromTopBar(run, map, tag, cls)) {
            shops.insert(cls);
        }
        map = settle(run);
        ASSERT_EQ(sceneType(map), 3) << run.errors();
    }
    EXPECT_EQ(shops, (std::set<std::string>{"LifeBuyPopup", "GoldBuyPopup", "ItemBuyPopup"}));
    EXPECT_EQ(run.finish(), 0) << run.errors();

    // Exactly the plays made, each booked with its stars; the one pack bought; the grants
    // claimed: the city's gift, the ticket, and what the visits' popups handed out.
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM plays"), plays);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM stage_records WHERE star = 3"), 21);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM stage_records"), 21);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM landmark_records WHERE star > 0"), 4);
    EXPECT_EQ(count(dir, "SELECT stage FROM players"), 21);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM purchases"), purchases);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM purchases WHERE use_coin = 1"), purchases);
    EXPECT_EQ(count(dir, "SELECT reward_hint FROM episodes WHERE episode = 1"), giftHints);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM episodes WHERE reward_hint > 0"), 1);
    EXPECT_EQ(count(dir, "SELECT status FROM episodes WHERE episode = 1"), 3);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM episodes"), 2);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM daily_stamps"), tally["DailyStamp"]);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM admin_gifts WHERE claimed_at IS NOT NULL"),
              tally["ItemGift"]);
    EXPECT_EQ(count(dir, "SELECT COUNT(*) FROM ad_plays"), 0);
    std::cout << "play-through wall time: "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
              << " s\n";
}
