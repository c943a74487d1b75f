/*
 * Plays stages against a running server and checks what a play costs, earns and opens. A play
 * follows one path: the start takes lives and answers a playidx, hints may be spent on it, and the
 * completion books stars, points and progress; startStage, finishStage and clearStage wrap these
 * calls. The server's time moves only when a test or a helper advances the harness's clock, and
 * lives, sessions and weeks depend on it. Each test has its own server, but the steps within a
 * test build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "server/PlayHelpers.h"
#include "server/ServerHarness.h"
#include "server/TimelistCheck.h"

namespace servertest {
namespace {

TEST(StageTest, AMatchCostsThreeLivesAndOpensOnlyTheNextStage) {
    ServerHarness harness;
    TestClient c = harness.player("device-s1");
    // A new player may start stage 1 and no other; a refused start takes no lives, as the 17 below
    // shows.
    for (int stage : {0, 2, 21, 481}) {
        EXPECT_EQ(startStage(c, stage).status(), 200) << stage;
    }
    const TestClient::Reply start = startStage(c, 1);
    ASSERT_EQ(start.status(), 0);
    EXPECT_EQ(start.intOf("life"), 17);
    // The stage's record is sent only once a play of it has been completed; the completion test
    // below sees it appear.
    EXPECT_FALSE(start.has("user_stage"));
    // This check itself starts a second play, so with the four in the loop six matches have been
    // paid for. Adding or removing a start here changes the count of lives below.
    EXPECT_NE(start.textOf("playidx"), startStage(c, 1).textOf("playidx"));
    for (int i = 0; i < 4; ++i) {
        startStage(c, 1);
    }
    // 20 - 6 x 3 = 2 lives: too few for a match.
    const TestClient::Reply refused = startStage(c, 1);
    EXPECT_EQ(refused.status(), 200);
    EXPECT_EQ(refused.intOf("life"), 2);
    EXPECT_EQ(startStage(c, 1, 2).status(), 200);  // landmark 1 is not open yet
}

TEST(StageTest, LivesComeBackOneEveryThreeMinutesUpToTheMaximum) {
    ServerHarness harness;
    TestClient c = harness.player("device-s2");
    startStage(c, 1);
    startStage(c, 1);  // 14 lives
    // The waits add up, and lifeSeconds is the time already run towards the next life, not the
    // time left. After 179 + 1 seconds a life is back and the count restarts at 0; 200 more give
    // one life and 20 seconds over. The last 1500 would give eight lives, but the count stops at
    // 20 and the seconds then stay at 0.
    const struct {
        std::int64_t wait;
        int life;
        int lifeSeconds;
    } steps[] = {{0, 14, 0}, {179, 14, 179}, {1, 15, 0}, {200, 16, 20}, {1500, 20, 0}};
    for (const auto& s : steps) {
        harness.advance(s.wait);
        const TestClient::Reply info = c.call("getUserInfo");
        EXPECT_EQ(info.intOf("life"), s.life) << "after " << s.wait;
        EXPECT_EQ(info.intOf("lifeseconds"), s.lifeSeconds) << "after " << s.wait;
    }
}

TEST(StageTest, ACompletionBooksStarsProgressAndPointsOnce) {
    ServerHarness harness;
    TestClient c = harness.player("device-s3");
    const TestClient::Reply start = startStage(c, 1);
    const std::string playIdx = start.textOf("playidx");
    // Lets as much time pass on the server's clock as finishStage reports as play time, so that
    // the two agree.
    harness.advance(kPlaySeconds);
    const TestClient::Reply done = finishStage(c, 1, playIdx, 25, plausibleTimes(25));
    ASSERT_EQ(done.status(), 0) << done.json;
    EXPECT_EQ(done.textOf("totalpoint"), "55");  // 25 finds + 3 stars x 10
    EXPECT_EQ(done.intOf("episode_completed"), 0);
    EXPECT_EQ(done.intOf("life"), 20);  // three stars give the three films back

    // The same play again: the same answer, nothing booked twice.
    EXPECT_EQ(finishStage(c, 1, playIdx, 25, plausibleTimes(25)).json, done.json);
    // A playidx that was never given out is refused, even with plausible finds.
    EXPECT_EQ(finishStage(c, 1, "999999", 25, plausibleTimes(25)).status(), 200);

    const TestClient::Reply all = c.call("getUserInfoAll", {{"maxepisode", "24"}});
    EXPECT_EQ(all.intOf("stage"), 1);
    EXPECT_EQ(all.intOf("score"), 55);
    ASSERT_EQ(all.doc["stages"].Size(), 1u);
    EXPECT_EQ(all.doc["stages"][0]["star"].GetInt(), 3);
    EXPECT_EQ(all.doc["stages"][0]["playcount"].GetInt(), 1);
    EXPECT_EQ(all.doc["stages"][0]["bestscore"].GetInt(), 25);

    // A weaker replay counts as a play but keeps the record.
    const TestClient::Reply replay = clearStage(harness, c, 1, 17);
    // 17 finds earn one star, so the replay adds 17 + 10 = 27 points to the 55. Points count for
    // each play, even one that sets no record.
    EXPECT_EQ(replay.textOf("totalpoint"), "82");
    // 20 - 3 for the start, and one life back for the single star.
    EXPECT_EQ(replay.intOf("life"), 18);
    const TestClient::Reply again = startStage(c, 1);
    // The counter shows completed plays: this is the third start of the stage, but only two were
    // booked.
    EXPECT_EQ(again.doc["user_stage"]["star"].GetInt(), 3);
    EXPECT_EQ(again.doc["user_stage"]["playcount"].GetInt(), 2);
}

TEST(StageTest, ImpossibleTimelistsAreNeitherBookedNorOffered) {
    ServerHarness harness;
    // Each row is meant to break one rule of the pace check. The second keeps to three finds a
    // second and still fails, because its 25 finds end at 8.00 when at least 15.5 seconds are
    // needed. The last one has rising times but ends at 200.00, far beyond the 60 seconds of the
    // play.
    const struct {
        const char* what;
        int finds;
        std::string timelist;
    } cases[] = {
        {"going back", 5, "3.00,5.00,4.00,8.00,9.00"},
        {"too fast for a person", 25,
         "0.00,0.00,0.00,1.00,1.00,1.00,2.00,2.00,2.00,3.00,3.00,3.00,4.00,4.00,4.00,5.00,"
         "5.00,5.00,6.00,6.00,6.00,7.00,7.00,7.00,8.00"},
        {"four finds in a second", 5, "3.00,9.00,9.00,9.00,9.00"},
        {"fewer times than finds", 20, plausibleTimes(19)},
        {"more finds than a stage holds", 26, plausibleTimes(25) + ",99.00"},
        {"not numbers", 3, "3.00,abc,9.00"},
        {"negative", 2, "-1.00,5.00"},
        {"later than the play lasted", 5, "10.00,20.00,30.00,40.00,200.00"},
    };
    int device = 0;
    for (const auto& k : cases) {
        // A new player for each row, so that one play's result can't show up in the checks of the
        // next.
        TestClient cheat = harness.player("cheat-" + std::to_string(device++));
        const TestClient::Reply start = startStage(cheat, 1);
        harness.advance(kPlaySeconds);
        const TestClient::Reply done =
            finishStage(cheat, 1, start.textOf("playidx"), k.finds, k.timelist);
        // The completion is answered as a success and not as a refusal, but it earns no points.
        // The play itself is counted below, with 0 stars and no progress, so the stage stays
        // unfinished.
        EXPECT_EQ(done.status(), 0) << k.what;
        EXPECT_EQ(done.textOf("totalpoint"), "0") << k.what;
        const TestClient::Reply all = cheat.call("getUserInfoAll");
        EXPECT_EQ(all.intOf("stage"), 0) << k.what;
        EXPECT_EQ(all.doc["stages"][0]["star"].GetInt(), 0) << k.what;
        EXPECT_EQ(all.doc["stages"][0]["playcount"].GetInt(), 1) << k.what;
    }
    // Eight plays of stage 1 by other players are now on record, yet this player must be offered
    // none of them. Ids beginning with 'g' mark generated opponents; a recorded one would carry
    // its player's useridx.
    TestClient honest = harness.player("honest");
    const TestClient::Reply match = honest.call(
        "stage/getMatchStageInfo", {{"stage", "1"}, {"episode", "1"}, {"gametype", "1"}});
    for (const auto& o : match.doc["userlist"].GetArray()) {
        EXPECT_EQ(o["useridx"].GetString()[0], 'g') << "a recorded impossible play was offered";
    }
}

TEST(StageTest, OpponentsAreRecordedPlaysOfOthersToppedUpWithGeneratedOnes) {
    ServerHarness harness;
    TestClient a = harness.player("device-a");
    TestClient b = harness.player("device-b");
    clearStage(harness, a, 1, 25);
    clearStage(harness, b, 1, 21);
    clearStage(harness, b, 1, 24);  // b's newest play is the one offered
    // This player gets a recorded play too, so the loop can show that nobody is offered their own.
    TestClient me = harness.player("device-me");
    clearStage(harness, me, 1, 25);

    const TestClient::Reply match =
        me.call("stage/getMatchStageInfo", {{"stage", "1"}, {"episode", "1"}, {"gametype", "1"}});
    // Two other players have recorded plays, so one of the three places is left for a generated
    // opponent.
    ASSERT_EQ(match.doc["userlist"].Size(), 3u);
    std::set<std::string> real;
    for (const auto& o : match.doc["userlist"].GetArray()) {
        const std::string id = o["useridx"].GetString();
        const std::string times = o["timelist"].GetString();
        EXPECT_NE(id, me.useridx);
        if (id == a.useridx) {
            // A recorded opponent replays exactly the times that were sent in, which also tells
            // b's newer play with 24 finds from the older one with 21.
            EXPECT_EQ(times, plausibleTimes(25));
        } else if (id == b.useridx) {
            EXPECT_EQ(times, plausibleTimes(24));
        } else {
            EXPECT_EQ(id[0], 'g');
            EXPECT_GE(o["avatartype"].GetInt(), 1);
            EXPECT_LE(o["avatartype"].GetInt(), 5);
            // Generated times must pass the check that players' own lists go through, with all 25
            // finds.
            const auto check = server::TimelistCheck::check(times, 25, std::nullopt);
            EXPECT_TRUE(check.plausible) << times;
            // Generated opponents skip the weekly points check and are not counted among the real
            // ones.
            continue;
        }
        // The recorded plays were booked in this week, so their players must have points in it.
        EXPECT_GT(o["weeklypoint"].GetInt(), 0);
        real.insert(id);
    }
    // The set holds each id once, so a size of 2 means that both a and b were offered.
    EXPECT_EQ(real.size(), 2u);

    // A stage nobody else played gets generated players only.
    const TestClient::Reply fresh =
        me.call("stage/getMatchStageInfo", {{"stage", "2"}, {"episode", "1"}, {"gametype", "1"}});
    for (const auto& o : fresh.doc["userlist"].GetArray()) {
        EXPECT_EQ(o["useridx"].GetString()[0], 'g');
    }
}

TEST(StageTest, HintsAreSpentOnlyFromAnOpenPlay) {
    ServerHarness harness;
    TestClient c = harness.player("device-h");
    const std::string playIdx = startStage(c, 1).textOf("playidx");
    const auto use = [&](const std::string& play, const std::string& item) {
        return c.call("stage/postStageUseItem", {{"playidx", play}, {"item", item}});
    };
    EXPECT_EQ(use(playIdx, "4").status(), 200);  // items are still locked
    EXPECT_EQ(c.call("postItemUnlock").intOf("hint"), 3);
    EXPECT_EQ(c.call("postItemUnlock").intOf("hint"), 3);  // unlocked once
    EXPECT_EQ(use(playIdx, "4").intOf("hint"), 2);
    EXPECT_EQ(use(playIdx, "4").intOf("hint"), 1);
    // Item 10 is accepted here without costing a hint: the refusals below still see 1.
    EXPECT_EQ(use(playIdx, "10").status(), 0);
    // An unknown play, an item that can't be used here and a playidx that is not a number. Each is
    // refused and leaves the hint count at 1.
    for (const auto& [play, item] :
         {std::pair<std::string, std::string>{"12345", "4"}, {playIdx, "7"}, {"1 OR 1=1", "4"}}) {
        const TestClient::Reply refused = use(play, item);
        EXPECT_EQ(refused.status(), 200) << play << " " << item;
        EXPECT_EQ(refused.intOf("hint"), 1);
    }
    // One hint is still left at this point, so the refusal below comes from the closed play and
    // not from an empty count.
    finishStage(c, 1, playIdx, 17, plausibleTimes(17));
    EXPECT_EQ(use(playIdx, "4").status(), 200);  // the play is over
}

TEST(StageTest, ANumberedHintIsChargedOncePerPlayAndOrder) {
    ServerHarness harness;
    TestClient c = harness.player("device-n");
    ASSERT_EQ(c.call("postItemUnlock").intOf("hint"), 3);
    const std::string first = startStage(c, 1).textOf("playidx");
    const auto use = [&](const std::string& play, const std::string& order) {
        return c.call("stage/postStageUseItem",
                      {{"playidx", play}, {"item", "4"}, {"order", order}});
    };
    // One use of a hint: the order number sent with it, the expected status, and the hints left
    // afterwards.
    struct Case {
        std::string order;
        int status;
        int hint;
    };
    // The rows run in order on one play that starts with 3 hints. Orders 1 and 2 bring the count
    // to 2 and then 1, their repeats leave it alone, order 0 takes the last one, and the new order
    // 3 finds none.
    const std::vector<Case> cases = {
        {"1", 0, 2},   {"1", 0, 2},  // a repeat of hint 1 costs nothing
        {"2", 0, 1},   {"1", 0, 1},  // nor does an older one
        {"0", 0, 0},                 // not a number the game gives: charged
        {"3", 200, 0},               // none left
    };
    for (const Case& k : cases) {
        const TestClient::Reply r = use(first, k.order);
        EXPECT_EQ(r.status(), k.status) << k.order;
        EXPECT_EQ(r.intOf("hint"), k.hint) << k.order;
    }
    // The numbers are the play's own: hint 1 of a new play is a new hint (refused, none left).
    const std::string second = startStage(c, 1).textOf("playidx");
    // The check below means something only if the play is a new one.
    ASSERT_NE(second, first);
    // If numbers were remembered per player and not per play, order 1 would pass as a repeat and
    // be answered with status 0.
    EXPECT_EQ(use(second, "1").status(), 200);
}

TEST(StageTest, CitiesFinishLandmarksOpenAndTicketsLeadOn) {
    ServerHarness harness;
    TestClient c = harness.player("device-t");
    // Leaves the city one stage short of its 20, so the ticket below is refused even though every
    // stage so far has three stars.
    for (int stage = 1; stage <= 19; ++stage) {
        ASSERT_EQ(clearStage(harness, c, stage, 25).intOf("episode_completed"), 0);
    }
    EXPECT_EQ(c.call("episode/postTicketing", {{"episode", "1"}, {"ticket", "0"}}).status(), 200);
    EXPECT_EQ(clearStage(harness, c, 20, 25).intOf("episode_completed"), 1);
    EXPECT_EQ(startStage(c, 21).status(), 200);  // the next city needs a ticket

    // Landmarks open behind five three-star stages and count into the collection.
    for (int landmark = 1; landmark <= 4; ++landmark) {
        const TestClient::Reply built = buildLandmark(harness, c, landmark);
        EXPECT_EQ(built.intOf("collection"), landmark) << built.json;
    }
    // The 20 three-star stages open 20 / 5 = 4 landmarks, so the fifth stays closed.
    EXPECT_EQ(startStage(c, 5, 2).status(), 200);

    TestClient::Reply city = c.call("getUserEpisode", {{"episode", "1"}});
    // A city's status is 1 on arrival, 2 once its stages are finished, and 3 after the ticket is
    // taken below.
    EXPECT_EQ(city.doc["episode"]["status"].GetInt(), 2);
    // 20 stages with 3 stars each; the four landmarks are counted apart, in collectioncount.
    EXPECT_EQ(city.doc["episode"]["starcount"].GetInt(), 60);
    EXPECT_EQ(city.doc["episode"]["collectioncount"].GetInt(), 4);

    // 60 stars: only the free ticket; 7 days later the passport shows the departure date.
    EXPECT_EQ(c.call("episode/postTicketing", {{"episode", "1"}, {"ticket", "3"}}).status(), 200);
    harness.advance(7 * 86400);
    // A session left idle for a week has expired, so the player connects again before the next
    // command.
    c.connect("device-t");
    const TestClient::Reply ticket =
        c.call("episode/postTicketing", {{"episode", "1"}, {"ticket", "0"}});
    EXPECT_EQ(ticket.status(), 0);
    EXPECT_EQ(ticket.intOf("episode_status"), 3);
    // Ticket 0 costs nothing: the balance is still the 50 that a new player starts with.
    EXPECT_EQ(ticket.intOf("coin"), 50);
    // Taking the ticket a second time is answered with the same status and is no error.
    EXPECT_EQ(c.call("episode/postTicketing", {{"episode", "1"}, {"ticket", "0"}})
                  .intOf("episode_status"),
              3);

    const TestClient::Reply all = c.call("getUserInfoAll");
    ASSERT_EQ(all.doc["episodes"].Size(), 2u);
    // Seven days after the harness's start on 2024-03-06; the next city's arrival is on the same
    // day as this departure.
    EXPECT_STREQ(all.doc["episodes"][0]["departure"].GetString(), "2024-03-13");
    EXPECT_STREQ(all.doc["episodes"][1]["arrive"].GetString(), "2024-03-13");
    EXPECT_EQ(all.intOf("collection"), 4);
    EXPECT_EQ(startStage(c, 21).status(), 0);

    // The city's landmark gift: two or three hints, once.
    c.call("postItemUnlock");
    const auto reward = [&](const char* hints) {
        return c.call("postLandmarkReward", {{"episode", "1"}, {"hintcount", hints}});
    };
    // A hint count outside the allowed ones is refused and does not use up the gift, which is
    // granted on the next line.
    EXPECT_EQ(reward("9").status(), 200);
    // 3 hints from the unlock plus 3 from the gift. The repeat answers 6 again, so the gift is
    // paid once.
    EXPECT_EQ(reward("3").intOf("hint"), 6);
    EXPECT_EQ(reward("3").intOf("hint"), 6);
    city = c.call("getUserEpisode", {{"episode", "1"}});
    // The city keeps the size of the gift taken; it was 0 for a new player.
    EXPECT_EQ(city.doc["episode"]["rewardhint"].GetInt(), 3);
}

TEST(StageTest, LandmarkPlaysBookOnceAndEarnFewOneMoreChances) {
    ServerHarness harness;
    TestClient c = harness.player("device-l");
    // Five stages with three stars each are what landmark 1 needs to open.
    for (int stage = 1; stage <= 5; ++stage) {
        clearStage(harness, c, stage, 25);
    }
    ASSERT_EQ(startStage(c, 1, 2).status(), 0);
    const auto chance = [&] {
        return c.call("stage/postStageAdsItem",
                      {{"stage", "1"}, {"episode", "1"}, {"gametype", "2"}, {"item", "10"}});
    };
    // An open landmark play grants three chances, and the fourth is refused.
    EXPECT_EQ(chance().status(), 0);
    EXPECT_EQ(chance().status(), 0);
    EXPECT_EQ(chance().status(), 0);
    EXPECT_EQ(chance().status(), 200);
    // A landmark's completion carries no playidx, only its stage number and gametype 2, so the
    // server has to recognise a repeat without one.
    const auto complete = [&] {
        return c.call("stage/postStageCompleted", {{"stage", "1"},
                                                   {"episode", "1"},
                                                   {"step", "1"},
                                                   {"star", "3"},
                                                   {"bestscore", "5"},
                                                   {"gametype", "2"}});
    };
    harness.advance(20);
    const TestClient::Reply first = complete();
    EXPECT_EQ(first.intOf("collection"), 1);
    // The repeat must give the very same answer, and the playcount of 1 below shows that it booked
    // nothing.
    EXPECT_EQ(complete().json, first.json);
    const TestClient::Reply all = c.call("getUserInfoAll");
    ASSERT_EQ(all.doc["landmarks"].Size(), 1u);
    EXPECT_EQ(all.doc["landmarks"][0]["playcount"].GetInt(), 1);
    // Only the three granted chances are counted, not the refused one.
    EXPECT_STREQ(all.doc["user_payment"]["onemorecount"].GetString(), "3");
}

TEST(StageTest, TheWeeklyLeaderboardRanksThisWeekAndRemembersLastWeek) {
    ServerHarness harness;
    TestClient a = harness.player("device-wa");
    TestClient b = harness.player("device-wb");
    a.call("postNickName", {{"useridx", a.useridx}, {"nickname", "Alice"}});
    b.call("postNickName", {{"useridx", b.useridx}, {"nickname", "Bob"}});
    // Points are finds plus 10 for each star: 21 + 20 here, then 25 + 30 and 17 + 10 for Bob, who
    // has 82 in all.
    clearStage(harness, a, 1, 21);  // 41 points
    clearStage(harness, b, 1, 25);  // 55 points
    clearStage(harness, b, 2, 17);  // 27 more

    // The reply names its own week; that weeklyidx is kept in board and used below to ask for the
    // same week after it has passed.
    const TestClient::Reply board = a.call("weekly/getLeaderBoard", {{"weeklyidx", "2"}});
    const auto& rows = board.doc["leaderbaord"];
    ASSERT_EQ(rows.Size(), 2u);
    EXPECT_STREQ(rows[0]["name"].GetString(), "Bob");
    EXPECT_EQ(rows[0]["score"].GetInt(), 82);
    EXPECT_STREQ(rows[1]["useridx"].GetString(), a.useridx.c_str());
    EXPECT_EQ(rows[1]["score"].GetInt(), 41);

    // Exactly one week on, so the clock stands in the following week and last week's ranking is
    // complete. The long idle time also makes a new connect necessary.
    harness.advance(7 * 86400);
    a.connect("device-wa");
    const TestClient::Reply all = a.call("getUserInfoAll");
    EXPECT_EQ(all.intOf("score"), 0);
    EXPECT_NE(all.textOf("weeklyidx"), board.textOf("weeklyidx"));
    // The new week starts at 0 points, while last week's ranking comes along in the player's info
    // with both players and their final scores.
    ASSERT_EQ(all.doc["lastrank"].Size(), 2u);
    EXPECT_STREQ(all.doc["lastrank"][0]["name"].GetString(), "Bob");
    EXPECT_EQ(all.doc["lastrank"][0]["score"].GetInt(), 82);
    EXPECT_EQ(a.call("weekly/getLeaderBoard", {{"weeklyidx", ""}}).doc["leaderbaord"].Size(), 0u);
    // A past week can still be asked for by its index and lists the same two players.
    EXPECT_EQ(a.call("weekly/getLeaderBoard", {{"weeklyidx", board.textOf("weeklyidx")}})
                  .doc["leaderbaord"]
                  .Size(),
              2u);
}

}  // namespace
}  // namespace servertest
