// The weekly leaderboard: its slide, the ranking answer, last week's podium and the countdown.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>

#include "data/UserInfo.h"
#include "episode/LeaderBoard.h"
#include "episode/LeaderBoardItem.h"
#include "game/episode/EpisodeFixture.h"
#include "net/NetworkHandler.h"
#include "net/NetworkRequest.h"
#include "ui/ListScrollView.h"

namespace {

// Drives the weekly leaderboard without a server: ranking writes a reply as JSON and answer passes
// it straight to the board's onLeaderBoardList. Each test sets the profile before showBoard, which
// puts a new board in the scene and lets the first moments pass. Further profile fields, such as
// last week's winners or the seconds left, go in as JSON text through the last argument of
// setProgress. The answer helper always speaks to the board shown last, so tests that loop remove
// each board before showing another.
class LeaderBoardTest : public EpisodeTest {
  protected:
    LeaderBoard* showBoard() {
        auto made = LeaderBoard::create();
        EXPECT_NE(made, nullptr);
        scene->addChild(made);
        board = made;
        wait(0.02f);
        return made.get();
    }
    // n rows, the player's own (useridx 7) at `own` (1-based, 0 for none).
    std::string ranking(int n, int own) {
        std::string rows;
        for (int i = 1; i <= n; ++i) {
            rows += (i > 1 ? "," : "") + std::string(R"({"name":"P)") + std::to_string(i) +
                    R"(","useridx":")" + (i == own ? "7" : std::to_string(100 + i)) +
                    R"(","score":)" + std::to_string(1000 - i) + "}";
        }
        // The key has to be spelled as the board reads it; a reply with "leaderboard" leaves the
        // board unloaded.
        return R"({"leaderbaord":[)" + rows + "]}";
    }
    void answer(bool ok, const std::string& json) {
        // The document lives only until this call returns, so the board has to take what it needs
        // during onLeaderBoardList.
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        board->onLeaderBoardList(ok, doc);
    }
    engine::RefPtr<LeaderBoard> board;
};

TEST_F(LeaderBoardTest, OpeningSlidesThePanelInOverTheDimmedMapAndAsksForTheRanking) {
    setProgress(1, 8, 3, R"(,"weeklyidx":"")");
    LeaderBoard* shown = showBoard();
    // The panel waits at x 960 and slides left by 320 to 640 when it opens.
    EXPECT_FLOAT_EQ(shown->getPanel()->getPositionX(), 960.f);
    EXPECT_FALSE(shown->getDimLayer()->isVisible());
    shown->onOpen();
    EXPECT_TRUE(shown->getDimLayer()->isVisible());
    // A second touch while it slides does nothing.
    shown->onOpen();
    wait(0.35f);
    EXPECT_TRUE(shown->isOpen());
    EXPECT_FLOAT_EQ(shown->getPanel()->getPositionX(), 640.f);
    // One request for two calls of onOpen confirms that the second was ignored.
    ASSERT_EQ(NetworkHandler::getInstance()->getQueue().size(), 1u);
    const auto& request = NetworkHandler::getInstance()->getQueue()[0];
    EXPECT_EQ(request->getCommand(), "weekly/getLeaderBoard");
    EXPECT_NE(request->getParamsJson().find(R"("weeklyidx":"2")"), std::string::npos);
    EXPECT_NE(shown->getPanel()->getChildByTag(LeaderBoard::TAG_MY_ENTRY), nullptr);

    // The progress overlay holds every touch until the answer comes.
    answer(true, ranking(2, 0));
    // A touch in the panel keeps it open; one on the dimmed map closes it.
    tapAt(800.f, 300.f);
    wait(0.35f);
    EXPECT_TRUE(shown->isOpen());
    tapAt(100.f, 300.f);
    wait(0.35f);
    EXPECT_FALSE(shown->isOpen());
    EXPECT_FLOAT_EQ(shown->getPanel()->getPositionX(), 960.f);
    EXPECT_FALSE(shown->getDimLayer()->isVisible());
}

TEST_F(LeaderBoardTest, RowsStackFromTheTopAndTheListScrollsToThePlayersOwnRow) {
    struct Case {
        int rows;
        int own;
        float top;
    };
    // Rows are 50 high and the view is 300. Four rows need 200 and six need 300, so both start at
    // 300; ten need 500 and start there, which puts the tenth at 500 - 9 * 50 = 50.
    const Case cases[] = {{4, 0, 300.f}, {10, 8, 500.f}, {6, 2, 300.f}};
    setProgress(1, 8, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        LeaderBoard* shown = showBoard();
        answer(true, ranking(c.rows, c.own));
        EXPECT_TRUE(shown->isLoaded());
        ListScrollView* list = shown->getList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getPosition(), (engine::Vec2{20.f, 175.f}));
        for (int e = 1; e <= c.rows; ++e) {
            auto* row = dynamic_cast<LeaderBoardItem*>(list->getItem(e));
            ASSERT_NE(row, nullptr) << e;
            EXPECT_FLOAT_EQ(row->getPositionY(), c.top - 50.f * static_cast<float>(e - 1));
            EXPECT_EQ(row->isOwnRow(), e == c.own) << e;
        }
        if (c.own > 0 && c.rows * 50 > 300) {
            // The player's row is brought into view.
            const auto range = list->getVisibleRange();
            EXPECT_TRUE(range.contains(c.own)) << range.first << ".." << range.last;
            // Ten rows overhang the view by 200, so an inner position of -200 shows the top of the
            // list. Anything greater means that it has scrolled down towards row 8.
            EXPECT_GT(list->getInnerContainerPosition().y, -200.f);
        }
        shown->removeFromParent();
    }
}

TEST_F(LeaderBoardTest, AFailedOrMalformedAnswerLeavesItToBeAskedAgain) {
    setProgress(1, 8, 3);
    LeaderBoard* shown = showBoard();
    // The rows are valid here, but the failure flag alone keeps the board unloaded.
    answer(false, ranking(3, 0));
    EXPECT_FALSE(shown->isLoaded());
    answer(true, R"({"leaderboard":[]})");
    EXPECT_FALSE(shown->isLoaded());
    // With the right key but no array behind it, the reply counts as loaded, yet no list is built.
    answer(true, R"({"leaderbaord":"none"})");
    EXPECT_TRUE(shown->isLoaded());
    EXPECT_EQ(shown->getList(), nullptr);
    // Malformed entries still take up a row each, so wrong field types and a bare number give a
    // list of two.
    answer(true, R"({"leaderbaord":[{"name":5,"score":"x"},7]})");
    ASSERT_NE(shown->getList(), nullptr);
    EXPECT_EQ(shown->getList()->getTotalCount(), 2);
}

TEST_F(LeaderBoardTest, LastWeeksPodiumShowsUpToThreeWinners) {
    struct Case {
        int winners;
        int shown;
    };
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{5, 3}}) {
        SCOPED_TRACE(c.winners);
        std::string rows;
        for (int i = 1; i <= c.winners; ++i) {
            rows += (i > 1 ? "," : "") + std::string(R"({"name":"W)") + std::to_string(i) +
                    R"(","score":)" + std::to_string(900 - i) + "}";
        }
        setProgress(1, 8, 3, R"(,"lastrank":[)" + rows + "]");
        LeaderBoard* shown = showBoard();
        for (int i = 0; i < 3; ++i) {
            engine::Node* top =
                shown->getPanel()->getChildByTag(LeaderBoard::TAG_FIRST_TOP_RANK + i);
            // Places are filled from the first: two winners leave the third empty, and five fill
            // all three with the rest dropped.
            EXPECT_EQ(top != nullptr, i < c.shown) << i;
        }
        if (c.shown >= 2) {
            EXPECT_EQ(shown->getPanel()
                          ->getChildByTag(LeaderBoard::TAG_FIRST_TOP_RANK + 1)
                          ->getPosition(),
                      (engine::Vec2{70.f, 52.f}));
        }
        shown->removeFromParent();
    }
}

TEST_F(LeaderBoardTest, TheCountdownFollowsTheClockOnlyInTheWeeksLastTwoDays) {
    // Two days are 48 * 3600 = 172800 s, so the second value lies one second inside the limit and
    // the first well outside.
    for (int seconds : {200000, 172799}) {
        SCOPED_TRACE(seconds);
        setProgress(1, 8, 3, R"(,"weeklyseconds":)" + std::to_string(seconds));
        LeaderBoard* shown = showBoard();
        shown->onOpen();
        wait(0.35f);
        // A running countdown overwrites this text within the next 0.05 s. If it survives, the
        // label is not following the clock, which is expected only for 200000.
        shown->getCountdown()->setText("mark");
        wait(0.05f);
        EXPECT_EQ(shown->getCountdown()->getText() == "mark", seconds == 200000);
        shown->removeFromParent();
    }
}

}  // namespace
