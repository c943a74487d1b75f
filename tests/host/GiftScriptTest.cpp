// The free rewards as a player meets them, in script mode on the built-in server: the hint
// unlock comes first, then the card once per server day, moved on by the server's own clock
// flag, a second visit the same day showing no card; and an operator's gift, opened first.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <ctime>
#include <string>

#include "HostTestSupport.h"
#include "StagePlay.h"
#include "SteeredRun.h"
#include "engine/render/Image.h"
#include "server/Database.h"
#include "server/GiftStore.h"
#include "server/Statement.h"

namespace {

using stageplay::holdsText;

constexpr std::int64_t kDay = 86400;

using stageplay::closeUntil;
using stageplay::popup;

struct Counters {
    int coin = -1;
    int hint = -2;
    int stamps = -1;
};

Counters counters(const TempFolder& dir) {
    Counters c;
    server::Database db(dir.file("data/local-server.sqlite"));
    server::Statement player(db, "SELECT coin, hint FROM players");
    if (player.step()) {
        c.coin = player.intAt(0);
        c.hint = player.intAt(1);
    }
    server::Statement stamps(db, "SELECT COUNT(*) FROM daily_stamps");
    if (stamps.step()) {
        c.stamps = stamps.intAt(0);
    }
    return c;
}

// One visit: from the title to the map, with the popups the map opened by itself still up.
rapidjson::Document visit(SteeredRun& run) {
    run.send("wait-until scene 2 20");
    run.send("tap-text Play");
    run.send("wait-until scene 3 90");
    run.send("wait 3");
    return stageplay::parse(run.dump());
}

}  // namespace

TEST(GiftScriptTest, TheStampIsGivenOncePerServerDay) {
    TempFolder dir;
    // The server's clock stands at noon of its day, so no run here crosses midnight.
    const std::int64_t now = std::time(nullptr);
    const std::int64_t toNoon = now - now % kDay + kDay / 2 - now;
    const auto shifted = [&](std::int64_t days) {
        return std::vector<std::string>{"--server-clock-shift",
                                        std::to_string(toNoon + days * kDay)};
    };
    {
        SteeredRun first(dir, shifted(0));
        ASSERT_TRUE(first.started());
        ASSERT_EQ(stageplay::sceneType(stageplay::reachMap(first, 90)), 3) << first.errors();
        ASSERT_EQ(first.finish(), 0) << first.errors();
    }
    {
        // A first stage cleared: the next visit unlocks the hints.
        server::Database db(dir.file("data/local-server.sqlite"));
        server::Statement st(db, "UPDATE players SET stage = 1");
        st.run();
    }
    EXPECT_EQ(counters(dir).hint, -1);
    {
        SteeredRun unlock(dir, shifted(0));
        ASSERT_TRUE(unlock.started());
        const rapidjson::Document map = visit(unlock);
        ASSERT_EQ(stageplay::sceneType(map), 3) << unlock.errors();
        // Items still locked: no card yet; the unlock follows any offer.
        EXPECT_EQ(popup(map, "DailyStamp"), nullptr);
        const rapidjson::Document offered = closeUntil(unlock, "ItemUnlock");
        ASSERT_NE(popup(offered, "ItemUnlock"), nullptr);
        EXPECT_EQ(popup(offered, "DailyStamp"), nullptr);
        unlock.send("tap-text Accept");
        unlock.send("wait 1.5");
        stageplay::clearMapPopups(unlock);
        ASSERT_EQ(unlock.finish(), 0) << unlock.errors();
    }
    Counters c = counters(dir);
    EXPECT_EQ(c.hint, 3);
    const int coin = c.coin;

    {
        SteeredRun today(dir, shifted(0));
        ASSERT_TRUE(today.started());
        const rapidjson::Document map = visit(today);
        ASSERT_EQ(stageplay::sceneType(map), 3) << today.errors();
        ASSERT_NE(popup(map, "DailyStamp"), nullptr);
        EXPECT_EQ(stageplay::findClass(*popup(map, "DailyStamp"), "DailyStampItem").size(), 7u);
        today.send("shot " + dir.file("daily_stamp.png"));
        today.send("tap-text Great!");
        today.send("wait 2");
        const rapidjson::Document after = stageplay::clearMapPopups(today);
        EXPECT_EQ(popup(after, "DailyStamp"), nullptr);
        ASSERT_EQ(today.finish(), 0) << today.errors();
    }
    engine::RefPtr<engine::Image> shot = engine::Image::createFromFile(dir.file("daily_stamp.png"));
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getWidth(), 1136);
    c = counters(dir);
    EXPECT_EQ(c.coin, coin + 5);
    EXPECT_EQ(c.stamps, 1);

    {
        // Back the same day: nothing is due.
        SteeredRun again(dir, shifted(0));
        ASSERT_TRUE(again.started());
        const rapidjson::Document map = visit(again);
        ASSERT_EQ(stageplay::sceneType(map), 3) << again.errors();
        EXPECT_EQ(popup(map, "DailyStamp"), nullptr);
        ASSERT_EQ(again.finish(), 0) << again.errors();
    }
    EXPECT_EQ(counters(dir).coin, coin + 5);

    {
        // The next day: the second field, ten gems.
        SteeredRun tomorrow(dir, shifted(1));
        ASSERT_TRUE(tomorrow.started());
        const rapidjson::Document map = visit(tomorrow);
        ASSERT_EQ(stageplay::sceneType(map), 3) << tomorrow.errors();
        ASSERT_NE(popup(map, "DailyStamp"), nullptr);
        tomorrow.send("tap-text Great!");
        tomorrow.send("wait 2");
        stageplay::clearMapPopups(tomorrow);
        ASSERT_EQ(tomorrow.finish(), 0) << tomorrow.errors();
    }
    c = counters(dir);
    EXPECT_EQ(c.coin, coin + 5 + 10);
    EXPECT_EQ(c.stamps, 2);
}

TEST(GiftScriptTest, AnOperatorsGiftOpensFirstAndItsGemsReachTheTopPanel) {
    TempFolder dir;
    {
        SteeredRun first(dir);
        ASSERT_TRUE(first.started());
        ASSERT_EQ(stageplay::sceneType(stageplay::reachMap(first, 90)), 3) << first.errors();
        ASSERT_EQ(first.finish(), 0) << first.errors();
    }
    const int coin = counters(dir).coin;
    {
        server::Database db(dir.file("data/local-server.sqlite"));
        server::Statement player(db, "SELECT id FROM players");
        ASSERT_TRUE(player.step());
        server::GiftStore::AdminGift gift;
        gift.playerId = player.int64At(0);
        gift.title = "Thank you!";
        gift.description = "popup_msg_gift";
        gift.category = 4;
        gift.amount = 30;
        server::GiftStore::addAdminGift(db, gift, std::time(nullptr));
    }
    SteeredRun run(dir);
    ASSERT_TRUE(run.started());
    const rapidjson::Document map = visit(run);
    ASSERT_EQ(stageplay::sceneType(map), 3) << run.errors();
    const rapidjson::Value* gift = popup(map, "ItemGift");
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(holdsText(*gift, "Thank you!"));
    run.send("tap-text Receive");
    run.send("wait 2");
    const rapidjson::Document after = stageplay::parse(run.dump());
    ASSERT_TRUE(after.IsObject()) << run.errors();
    EXPECT_EQ(popup(after, "ItemGift"), nullptr);
    // The top panel counts the gems as soon as the gift is claimed.
    EXPECT_TRUE(holdsText(after["scene"], std::to_string(coin + 30)));
    stageplay::clearMapPopups(run);
    ASSERT_EQ(run.finish(), 0) << run.errors();
    EXPECT_EQ(counters(dir).coin, coin + 30);
}
