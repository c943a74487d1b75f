// The match lobby: seats fill left to right with the player first at the drawn times, the
// countdown takes the match's lives and hands the stage on; short, failed and malformed
// answers never leave it waiting for ever or reading past the list.

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/popups/StagePopupFixture.h"
#include "net/NetworkHandler.h"
#include "popups/stage/StageStart.h"
#include "popups/stage/UserItem.h"
#include "stage/StageUserInfo.h"
#include "support/EngineTest.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

// n opponents as the server lists them.
std::string answerWith(int n) {
    // The comma goes in front of each entry but the first, so answerWith(2) lists r1 and r2 with
    // one comma between them, and answerWith(0) gives an empty but valid userlist.
    std::string list;
    for (int i = 1; i <= n; ++i) {
        list += (i > 1 ? "," : "") + std::string(R"({"name":"Rival )") + std::to_string(i) +
                R"(","useridx":"r)" + std::to_string(i) +
                R"(","avatartype":2,"weeklypoint":5,"timelist":"3,6,9"})";
    }
    return R"({"packet_status":0,"userlist":[)" + list + "]}";
}

// Drives a lobby without a real reply: open() puts it on the scene, answer() hands its handler a
// parsed text, and whatever the lobby reports on closing is collected in results.
class StageStartTest : public StagePopupTest {
  protected:
    void SetUp() override {
        StagePopupTest::SetUp();
        // The tests compare with these values: me-1 must take the first seat, Ann Lee is shown as
        // Ann.L, and 20 lives less the match's 3 leave 17.
        setProfile(R"({"useridx":"me-1","name":"Ann Lee","life":20,"lifemax":20})");
    }
    StageStart* open(int stage) {
        StageStart* lobby = show(StageStart::create(stage));
        lobby->setCallback([this](Result r) { results.push_back(r); });
        return lobby;
    }
    // The text is parsed into a local document that lives only for this call. A rapidjson document
    // cannot be copied, so the handler works on this very one.
    void answer(StageStart* lobby, bool success, const std::string& json) {
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        lobby->onRequestCompleted(success, doc);
    }
    // An empty id stands for a seat nobody has taken yet, so four empty strings mean an untouched
    // lobby.
    static std::vector<std::string> seated(StageStart* lobby) {
        std::vector<std::string> ids;
        for (int i = 0; i < StageStart::SEATS; ++i) {
            ids.push_back(lobby->getSeat(i)->getUseridx());
        }
        return ids;
    }

    std::vector<Result> results;
};

TEST_F(StageStartTest, OpeningAsksForTheStagesOpponents) {
    StageStart* lobby = open(7);
    EXPECT_EQ(lobby->getStatus()->getText(), "Connecting...");
    EXPECT_NE(scene->getChildByTag(GameManager::PROGRESS_TAG), nullptr);
    // The request is read while it still sits in the queue. Both parameters are sent as strings,
    // so GetString fits and the stage is compared with "7", not with a number.
    const auto& queue = NetworkHandler::getInstance()->getQueue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->getCommand(), "stage/getMatchStageInfo");
    EXPECT_STREQ(queue[0]->getParams()["stage"].GetString(), "7");
    EXPECT_STREQ(queue[0]->getParams()["gametype"].GetString(), "1");
    EXPECT_EQ(lobby->getTitle()->getText(), "Stage 7");
    // Four seats 140 apart and centred on zero: -210, -210 + 140 = -70, then 70 and 210.
    const float xs[] = {-210.f, -70.f, 70.f, 210.f};
    for (int i = 0; i < StageStart::SEATS; ++i) {
        expectNear(lobby->getSeat(i)->getPosition(), {xs[i], 6.f});
        EXPECT_NE(lobby->getSeat(i)->getHolder()->getChildByTag(UserItem::TAG_SPINNER), nullptr);
        EXPECT_EQ(lobby->getSeat(i)->getLabel()->getString(), "Waiting");
    }
}

TEST_F(StageStartTest, SeatsFillLeftToRightAtTheDrawnTimesWithThePlayerFirst) {
    StageStart* lobby = open(7);
    answer(lobby, true, answerWith(3));
    EXPECT_EQ(scene->getChildByTag(GameManager::PROGRESS_TAG), nullptr);
    EXPECT_EQ(lobby->getStatus()->getText(), "Waiting for players...");
    const std::vector<float>& times = lobby->getFillTimes();
    ASSERT_EQ(times.size(), 4u);
    EXPECT_FLOAT_EQ(times[0], 0.f);
    // The small tolerances cover float rounding, since the times are running sums. With three gaps
    // of 0.3 to 1.5 seconds, the last seat fills between 0.9 and 4.5 seconds after the answer.
    for (std::size_t k = 1; k < times.size(); ++k) {
        const float gap = times[k] - times[k - 1];
        EXPECT_GE(gap, 0.3f - 1e-4f);
        EXPECT_LE(gap, 1.5f + 1e-4f);
        // Whole tenths of a second.
        EXPECT_NEAR(gap * 10.f, std::round(gap * 10.f), 1e-3f);
    }
    // The server's order reversed after the player.
    const std::vector<std::string> order = {"me-1", "r3", "r2", "r1"};
    float now = 0.f;
    // The fill times count from the answer while wait() only moves forward, so the time already
    // spent is subtracted. With times 0 and 0.7 the first wait is 0.05 and the second 0.7, which
    // ends at 0.75. The 0.05 margin is well below the shortest gap of 0.3, so the next seat must
    // still be empty at each check.
    for (std::size_t k = 0; k < times.size(); ++k) {
        wait(times[k] - now + 0.05f);
        now = times[k] + 0.05f;
        std::vector<std::string> expected(4, "");
        for (std::size_t j = 0; j <= k; ++j) {
            expected[j] = order[j];
        }
        EXPECT_EQ(seated(lobby), expected) << "after seat " << k;
        if (k + 1 < times.size()) {
            // Not a moment before its time.
            EXPECT_EQ(lobby->getSeat(static_cast<int>(k) + 1)->getUseridx(), "");
        }
    }
    UserItem* mine = lobby->getSeat(0);
    EXPECT_EQ(mine->getLabel()->getString(), "Ann.L");
    engine::Node* ring = mine->getHolder()->getChildByTag(UserItem::TAG_RING);
    ASSERT_NE(ring, nullptr);
    // Only the player's own ring is tinted; an opponent's stays white.
    EXPECT_EQ(ring->getColor(), engine::Color3B(23, 14, 86));
    EXPECT_EQ(lobby->getSeat(1)->getHolder()->getChildByTag(UserItem::TAG_RING)->getColor(),
              engine::Color3B::WHITE);
    EXPECT_EQ(mine->getHolder()->getChildByTag(UserItem::TAG_SPINNER), nullptr);
}

TEST_F(StageStartTest, TheSameParticipantAgainDoesNotRebuildTheSeat) {
    auto seat = UserItem::create();
    StageUserInfo a;
    a.useridx = "x";
    a.name = "Xena";
    a.avatartype = 1;
    seat->onUpdateInfo(a);
    // The photo's address is kept so that the second, identical update can be shown to leave the
    // same node in place. Changing the id alone then counts as a new participant and raises the
    // build count from 1 to 2.
    engine::Node* photo = seat->getHolder()->getChildByTag(UserItem::TAG_PHOTO);
    seat->onUpdateInfo(a);
    EXPECT_EQ(seat->getBuildCount(), 1);
    EXPECT_EQ(seat->getHolder()->getChildByTag(UserItem::TAG_PHOTO), photo);
    a.useridx = "y";
    seat->onUpdateInfo(a);
    EXPECT_EQ(seat->getBuildCount(), 2);
}

TEST_F(StageStartTest, TheCountdownTakesThreeLivesAndClosesWithTheStage) {
    int profileUpdates = 0;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        EVENT_UPDATE_USERINFO, [&](engine::EventCustom*) { ++profileUpdates; });
    StageStart* lobby = open(7);
    answer(lobby, true, answerWith(3));
    // The last fill time starts the countdown's clock. The extra 0.05 puts each check just past
    // its tick: 3 is seen 1.05 seconds after the last seat fills, 1 at 3.05 and 0 at 4.05, and no
    // life may go before that.
    const float seatedAt = lobby->getFillTimes().back();
    wait(seatedAt + 0.05f);
    EXPECT_EQ(lobby->getCountdownText(), nullptr);
    for (const char* shown : {"3", "2", "1"}) {
        wait(1.f);
        ASSERT_NE(lobby->getCountdownText(), nullptr);
        EXPECT_EQ(lobby->getCountdownText()->getText(), shown);
        EXPECT_EQ(lobby->getStatus()->getText(), "Starting in");
        EXPECT_EQ(UserInfo::getInstance()->getLife(), 20);
    }
    // Reset here so that only the update raised by taking the lives is counted, not those from
    // opening or seating.
    profileUpdates = 0;
    wait(1.f);
    EXPECT_EQ(lobby->getCountdownText()->getText(), "0");
    EXPECT_EQ(UserInfo::getInstance()->getLife(), 17);
    EXPECT_EQ(profileUpdates, 1);
    for (int i = 0; i < 3; ++i) {
        // The three films have consecutive tags from TAG_FILM on and all begin at the same point,
        // (-188, 280).
        engine::Node* film = lobby->getContentByTag(StageStart::TAG_FILM + i);
        ASSERT_NE(film, nullptr);
        expectNear(film->getPosition(), {-188.f, 320.f - 40.f});
    }
    // The closing has to begin between about 1.45 and 1.65 seconds after the zero: not yet at this
    // check, but by the one 0.2 seconds later.
    wait(1.4f);
    EXPECT_FALSE(lobby->isClosing());
    // Every film has landed on the lobby's film and gone.
    for (int i = 0; i < 3; ++i) {
        engine::Node* film = lobby->getContentByTag(StageStart::TAG_FILM + i);
        expectNear(film->getPosition(), {-235.f, -145.f});
        EXPECT_FALSE(film->isVisible());
    }
    wait(0.2f);
    EXPECT_TRUE(lobby->isClosing());
    // The callback answers only after the closing has run. Its value is the stage to play, and the
    // life count is read again to show that closing takes no further lives.
    wait(0.3f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].value, 7);
    EXPECT_FALSE(results[0].flag);
    EXPECT_EQ(UserInfo::getInstance()->getLife(), 17);
}

TEST_F(StageStartTest, AShortListFillsTheSeatsItHasAndStillCountsDown) {
    for (int opponents : {0, 1, 2}) {
        SCOPED_TRACE(opponents);
        results.clear();
        // Each round costs three lives, so the profile is set afresh before the next lobby opens.
        setProfile(R"({"useridx":"me-1","name":"Ann","life":20})");
        StageStart* lobby = open(3);
        answer(lobby, true, answerWith(opponents));
        ASSERT_EQ(lobby->getFillTimes().size(), static_cast<std::size_t>(opponents + 1));
        wait(lobby->getFillTimes().back() + 0.05f);
        // The player always has a seat, so n opponents leave n + 1 visible: with one opponent
        // seats 0 and 1 show, and 2 and 3 are hidden.
        for (int i = 0; i < StageStart::SEATS; ++i) {
            EXPECT_EQ(lobby->getSeat(i)->isVisible(), i <= opponents) << i;
        }
        wait(4.f);
        EXPECT_EQ(lobby->getCountdownText()->getText(), "0");
        // Two seconds cover both the films' flight and the closing that follows it.
        wait(2.f);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].value, 3);
    }
}

TEST_F(StageStartTest, AFailedOrMalformedAnswerKeepsWaitingUntilClosed) {
    // In order: a failed request, an answer without a list, a list that is a string, and an array
    // where an object belongs.
    const struct {
        bool success;
        const char* json;
    } cases[] = {{false, "{}"},
                 {true, R"({"packet_status":0})"},
                 {true, R"({"userlist":"none"})"},
                 {true, "[1,2]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        results.clear();
        StageStart* lobby = open(3);
        answer(lobby, c.success, c.json);
        EXPECT_EQ(lobby->getStatus()->getText(), "Waiting for players...");
        // Longer than the slowest full lobby needs to show its first digit, 4.5 seconds of seating
        // plus 1, so a countdown started by mistake would be visible by now.
        wait(8.f);
        EXPECT_EQ(lobby->getCountdownText(), nullptr);
        EXPECT_FALSE(lobby->isClosing());
        EXPECT_EQ(seated(lobby), std::vector<std::string>(4, ""));
        // Taps closer together than the button's debounce would be dropped.
        dynamic_cast<SpriteButton*>(lobby->getContentByTag(StageStart::TAG_CLOSE_BUTTON))
            ->touchEvent();
        wait(0.3f);
        // Leaving by the button reports 0 where a started match reports its stage number, and it
        // costs no lives.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].value, 0);
        EXPECT_EQ(UserInfo::getInstance()->getLife(), 20);
    }
}

}  // namespace
