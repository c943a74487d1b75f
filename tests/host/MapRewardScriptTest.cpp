// The map's rewards for a stage cleared, as a player meets them in unpaced script mode on
// the built-in server: the free gift box on a first-cleared stage 4, paid for a watched
// video, and the rating prompt after the city's last stage, sent on to the store.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "MapPopups.h"
#include "StagePlay.h"
#include "SteeredRun.h"
#include "account/RatePopup.h"
#include "episode/StageBlock.h"
#include "episode/UserPanel.h"
#include "server/Database.h"
#include "server/Statement.h"
#include "shop/FreeGift.h"

namespace {

namespace fs = std::filesystem;

using stageplay::findClass;
using stageplay::holdsText;
using stageplay::parse;
using stageplay::popup;

int intOf(const TempFolder& dir, const std::string& sql) {
    server::Database db(dir.file("data/local-server.sqlite"));
    server::Statement st(db, sql);
    return st.step() ? st.intAt(0) : -1;
}

// A new player, made by a first visit, who has cleared every stage before `stage` with three
// stars.
void clearedUpTo(const TempFolder& dir, int stage) {
    {
        SteeredRun first(dir, {"--unpaced"});
        ASSERT_TRUE(first.started());
        ASSERT_EQ(stageplay::sceneType(stageplay::reachMap(first, 90)), 3) << first.errors();
        ASSERT_EQ(first.finish(), 0) << first.errors();
    }
    server::Database db(dir.file("data/local-server.sqlite"));
    server::Statement player(db, "SELECT id FROM players");
    ASSERT_TRUE(player.step());
    const std::int64_t id = player.int64At(0);
    server::Statement progress(db, "UPDATE players SET stage = ?");
    progress.bind(1, stage - 1);
    progress.run();
    for (int s = 1; s < stage; ++s) {
        server::Statement record(db,
                                 "INSERT INTO stage_records (player_id, stage, star, play_count, "
                                 "best_score) VALUES (?, ?, 3, 1, 25)");
        record.bind(1, id);
        record.bind(2, s);
        record.run();
    }
}

// The play reads stage 1's patch sheet: a folder that holds stage `stage`'s in its place.
std::string sheetOf(const TempFolder& dir, int stage) {
    const std::string number = std::string(stage < 10 ? "000" : "00") + std::to_string(stage);
    const fs::path folder = fs::path(dir.file("sheet")) / "images/stageimg/001/0001";
    fs::create_directories(folder);
    const fs::path shipped = fs::path(GG_TEST_RESOURCE_DIR) / "images/stageimg/001" / number;
    for (const char* file : {"spot.plist", "spot.png"}) {
        fs::create_symlink(shipped / file, folder / file);
    }
    return dir.file("sheet");
}

const rapidjson::Value* tagged(const rapidjson::Value& node, const std::string& cls, int tag) {
    for (const rapidjson::Value* found : findClass(node, cls)) {
        if ((*found)["tag"].GetInt() == tag) {
            return found;
        }
    }
    return nullptr;
}

// The gem count the map's top panel shows, -1 when none is shown.
int gemsShown(const rapidjson::Document& dump) {
    const std::vector<const rapidjson::Value*> panels = findClass(dump["scene"], "UserPanel");
    const rapidjson::Value* counter =
        panels.empty() ? nullptr : tagged(*panels.front(), "SpriteButton", UserPanel::TAG_GEMS);
    const std::vector<const rapidjson::Value*> labels =
        counter ? findClass(*counter, "Label") : std::vector<const rapidjson::Value*>{};
    return labels.empty() ? -1 : std::atoi((*labels.front())["text"].GetString());
}

// Below this height the map's own buttons may take a touch.
constexpr double kClearOfButtons = 220.0;

struct Box {
    double x, y, w, h;
    bool holds(double px, double py) const {
        return px >= x && px <= x + w && py >= y && py <= y + h;
    }
};

Box boxOf(const rapidjson::Value& node) {
    const auto& b = node["bounds"].GetArray();
    return {b[0].GetDouble(), b[1].GetDouble(), b[2].GetDouble(), b[3].GetDouble()};
}

// A marker answers touches on its block's drawn pixels, and its neighbours, a landmark or
// the pointer may stand over part of it: a point of the block, nearest its middle, that no
// other small picture of the map covers.
void tapMarker(SteeredRun& run, const rapidjson::Document& map, const rapidjson::Value& marker) {
    const rapidjson::Value* block = tagged(marker, "Sprite", StageBlock::TAG_BLOCK);
    const Box own = boxOf(block ? *block : marker);
    std::vector<Box> others;
    for (const char* cls : {"Sprite", "SpriteAnimation"}) {
        for (const rapidjson::Value* picture : findClass(map["scene"], cls)) {
            const Box b = boxOf(*picture);
            if (picture != block && b.w < 300 && b.h < 300 &&
                !(b.x >= own.x && b.y >= own.y && b.x + b.w <= own.x + own.w &&
                  b.y + b.h <= own.y + own.h)) {
                others.push_back(b);
            }
        }
    }
    double tx = own.x + own.w / 2, ty = own.y + own.h / 2;
    double best = -1;
    for (double fx = 0.2; fx <= 0.81; fx += 0.1) {
        for (double fy = 0.2; fy <= 0.81; fy += 0.1) {
            const double px = own.x + own.w * fx, py = own.y + own.h * fy;
            bool covered = false;
            for (const Box& o : others) {
                covered = covered || o.holds(px, py);
            }
            const double d = (fx - 0.5) * (fx - 0.5) + (fy - 0.5) * (fy - 0.5);
            if (!covered && (best < 0 || d < best)) {
                best = d;
                tx = px;
                ty = py;
            }
        }
    }
    run.send("tap " + std::to_string(tx) + " " + std::to_string(ty));
}

// From the map, stage `stage` played through its marker and its result closed with "Good!";
// answers the map's dump once its pointer has moved on.
rapidjson::Document playFromMarker(SteeredRun& run, int stage, const stageplay::StagePlay& play) {
    rapidjson::Document map = stageplay::reachMap(run, 90);
    EXPECT_EQ(stageplay::sceneType(map), 3) << run.errors();
    const rapidjson::Value* marker =
        map.IsObject() ? tagged(map["scene"], "StageBlock", stage) : nullptr;
    EXPECT_NE(marker, nullptr);
    if (!marker) {
        return {};
    }
    // The map's bottom edge belongs to its buttons: a marker near it is dragged up first.
    const double y = boxOf(*marker).y;
    if (y < kClearOfButtons) {
        const double lift = kClearOfButtons - y;
        run.send("touch down 568 300");
        for (int step = 1; step <= 5; ++step) {
            run.send("wait 0.03");
            run.send("touch move 568 " + std::to_string(300 + lift * step / 5));
        }
        run.send("touch up 568 " + std::to_string(300 + lift));
        run.send("wait 1");
        map = parse(run.dump());
        marker = tagged(map["scene"], "StageBlock", stage);
        EXPECT_NE(marker, nullptr);
        if (!marker) {
            return {};
        }
    }
    tapMarker(run, map, *marker);
    run.send("wait-until scene 4 30");
    run.send("wait 2");
    EXPECT_EQ(stageplay::playAllSteps(run, play, 0.3), 25);
    run.send("wait-until text Good! 40");
    run.send("wait 2");
    // An advertisement may follow the stage: it is watched to its end and closed.
    if (!findClass(parse(run.dump())["scene"], "HostOverlay").empty()) {
        run.send("wait-until text The ad has ended 30");
        run.send("tap-text Close");
        run.send("wait 1");
    }
    run.send("tap-text Good!");
    run.send("wait-until scene 3 30");
    run.send("wait 3");
    return parse(run.dump());
}

TEST(MapRewardScriptTest, AFreeGiftBoxOnStageFourPaysItsGemsForAWatchedVideo) {
    TempFolder dir;
    fs::create_directories(dir.file("data"));
    // Short videos keep the run short.
    dir.write("data/settings.json", R"({"ad_seconds": 1})");
    ASSERT_NO_FATAL_FAILURE(clearedUpTo(dir, 4));
    const stageplay::StagePlay play(sheetOf(dir, 4));
    ASSERT_TRUE(play.ready());

    SteeredRun run(dir, {"--unpaced"});
    ASSERT_TRUE(run.started());
    const rapidjson::Document back = playFromMarker(run, 4, play);
    ASSERT_EQ(stageplay::sceneType(back), 3) << run.errors();
    const rapidjson::Document map = stageplay::clearMapPopups(run);
    const rapidjson::Value* marker = tagged(map["scene"], "StageBlock", 4);
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(tagged(*marker, "Sprite", StageBlock::TAG_GIFT), nullptr)
        << "no gift box on the cleared stage";

    tapMarker(run, map, *marker);
    run.send("wait 1");
    const rapidjson::Document offered = parse(run.dump());
    const rapidjson::Value* gift = popup(offered, "FreeGift");
    ASSERT_NE(gift, nullptr) << run.errors();
    // The first clear of stage 4 is worth a fixed 15 gems.
    EXPECT_TRUE(holdsText(*gift, "15 Gems"));
    const int coin = gemsShown(offered);
    ASSERT_GE(coin, 0);
    const rapidjson::Value* watch = tagged(*gift, "SpriteButton", FreeGift::TAG_WATCH);
    ASSERT_NE(watch, nullptr);
    stageplay::tapNode(run, *watch);
    // The host's video plays over the game until it has ended and is closed.
    run.send("wait-until text The ad has ended 20");
    run.send("tap-text Close");
    run.send("wait 3");
    const rapidjson::Document after = parse(run.dump());
    ASSERT_TRUE(after.IsObject()) << run.errors();
    EXPECT_EQ(popup(after, "FreeGift"), nullptr);
    marker = tagged(after["scene"], "StageBlock", 4);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(tagged(*marker, "Sprite", StageBlock::TAG_GIFT), nullptr) << "the gift box stayed";
    EXPECT_EQ(gemsShown(after), coin + 15);
    ASSERT_EQ(run.finish(), 0) << run.errors();

    EXPECT_EQ(intOf(dir, "SELECT coin FROM players"), coin + 15);
    EXPECT_EQ(intOf(dir,
                    "SELECT COUNT(*) FROM ad_plays WHERE ad_type = 2 AND amount = 15 AND "
                    "rewarded_at IS NOT NULL"),
              1);
    EXPECT_GT(intOf(dir, "SELECT star FROM stage_records WHERE stage = 4"), 0);
}

TEST(MapRewardScriptTest, TheCitysLastStageClearedAsksForARatingThatGoesToTheStore) {
    TempFolder dir;
    ASSERT_NO_FATAL_FAILURE(clearedUpTo(dir, 20));
    const stageplay::StagePlay play(sheetOf(dir, 20));
    ASSERT_TRUE(play.ready());

    SteeredRun run(dir, {"--unpaced"});
    ASSERT_TRUE(run.started());
    const rapidjson::Document back = playFromMarker(run, 20, play);
    ASSERT_EQ(stageplay::sceneType(back), 3) << run.errors();
    const rapidjson::Document asked = stageplay::closeUntil(run, "RatePopup");
    const rapidjson::Value* rate = popup(asked, "RatePopup");
    ASSERT_NE(rate, nullptr) << run.errors();
    EXPECT_TRUE(holdsText(*rate, "Rate us"));
    const rapidjson::Value* review = tagged(*rate, "SpriteButton", RatePopup::TAG_REVIEW);
    ASSERT_NE(review, nullptr);
    stageplay::tapNode(run, *review);
    run.send("wait 1");
    const rapidjson::Document after = parse(run.dump());
    ASSERT_TRUE(after.IsObject()) << run.errors();
    EXPECT_EQ(popup(after, "RatePopup"), nullptr);
    ASSERT_EQ(run.finish(), 0) << run.errors();

    const std::string events = dir.read("data/host-events.jsonl");
    EXPECT_TRUE(events.find("\"requestReview\"") != std::string::npos ||
                events.find("\"openReviewPage\"") != std::string::npos)
        << events;
    rapidjson::Document store;
    store.Parse(dir.read("data/UserDefault.json").c_str());
    ASSERT_TRUE(store.IsObject() && store.HasMember("glimmergallery_rate_open"));
    EXPECT_TRUE(store["glimmergallery_rate_open"].GetBool());
    EXPECT_EQ(intOf(dir, "SELECT stage FROM players"), 20);
    EXPECT_GT(intOf(dir, "SELECT star FROM stage_records WHERE stage = 20"), 0);
}

}  // namespace
