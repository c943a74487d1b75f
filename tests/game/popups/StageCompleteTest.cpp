// The stage result: what it books, the stars and points it shows, the map events it decides
// only from the server's answer, the next / good label, the ranking rows, share and retry.

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "data/UserStage.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "episode/EpisodeMain.h"
#include "game/net/TestHost.h"
#include "game/popups/StagePopupFixture.h"
#include "net/NetworkHandler.h"
#include "popups/stage/RankItem.h"
#include "popups/stage/StageComplete.h"
#include "popups/stage/StageOutcome.h"
#include "stage/StageUserInfo.h"
#include "support/EngineTest.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

// Evenly spaced find times in seconds, starting at 2 and 1.5 apart: three finds give 2.0, 3.5 and
// 5.0, and 25 finds end at 38.0. Zero gives an empty list.
std::vector<float> finds(int n) {
    std::vector<float> times;
    for (int i = 0; i < n; ++i) {
        times.push_back(2.f + 1.5f * static_cast<float>(i));
    }
    return times;
}

class StageCompleteTest : public StagePopupTest {
  protected:
    void SetUp() override {
        StagePopupTest::SetUp();
        // The map's pending events are static and outlive a test, so they are cleared here and
        // again in TearDown; a leftover would look like an event of the next play.
        EpisodeMain::resetStatics();
        // Fixed addresses, because the sharing test compares whole links built from them.
        GameConfig::m_ServerUrl = "https://game.test/";
        GameConfig::m_ContentUrl = "https://content.test/";
        profile(6, "");
    }
    void TearDown() override {
        EpisodeMain::resetStatics();
        StagePopupTest::TearDown();
    }
    // A player who cleared `stage` stages, with the given stage records.
    void profile(int stage, const std::string& stages, int coin = 10, int watch = 0,
                 const std::string& weekly = "2915") {
        // The stages text is pasted between the brackets as it is, so it must be empty or a
        // comma-separated list of JSON objects. An empty weekly gives an empty weeklyidx, which
        // stands for no tournament.
        setProfile(R"({"useridx":"me-1","name":"Ann","picture":"","life":17,"stage":)" +
                   std::to_string(stage) + R"(,"coin":)" + std::to_string(coin) +
                   R"(,"watchseconds":)" + std::to_string(watch) + R"(,"weeklyidx":")" + weekly +
                   R"(","episodes":[{"episode":1}],"stages":[)" + stages + "]}");
    }
    StageComplete* open(int stage, int findCount) {
        // The stage has to be loaded first: the popup takes its play id and find times from the
        // loaded stage when it books the result.
        loadStage(stage, "p-77", finds(findCount));
        StageComplete* popup = show(StageComplete::create(stage, false));
        popup->setCallback([this](Result r) { results.push_back(r); });
        return popup;
    }
    // Hands the popup a server answer without any network. The document lives for this call alone,
    // so the popup must copy what it wants to keep.
    static void answer(StageComplete* popup, bool success, const std::string& json) {
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        popup->onRequestCompleted(success, doc);
    }
    static std::string text(StageComplete* popup, int tag) {
        auto* box = dynamic_cast<TextBox*>(popup->getContentByTag(tag));
        return box ? box->getText() : "<none>";
    }
    static std::string caption(SpriteButton* button) {
        return button ? button->getTextBox()->getText() : "<none>";
    }

    nettest::TestHost host;
    std::vector<Result> results;
};

TEST_F(StageCompleteTest, TheBookingSendsThePlayWithTheTournamentOnlyWhenThereIsOne) {
    for (const char* weekly : {"2915", ""}) {
        SCOPED_TRACE(weekly);
        profile(6, "", 10, 0, weekly);
        open(7, 18);
        const auto& queue = NetworkHandler::getInstance()->getQueue();
        // Showing the popup is enough to queue the booking; no button has been pressed yet.
        ASSERT_EQ(queue.size(), 1u);
        EXPECT_EQ(queue[0]->getCommand(), "stage/postStageCompleted");
        const rapidjson::Document& params = queue[0]->getParams();
        std::vector<std::string> names;
        // The names are collected in the order they were added, so the comparison below fixes the
        // order of the parameters as well as the set.
        for (const auto& m : params.GetObject()) {
            // The members every send appends follow.
            if (std::string(m.name.GetString()) == "sessionkey") {
                break;
            }
            names.emplace_back(m.name.GetString());
        }
        std::vector<std::string> expected = {"cmd",      "stage",   "episode",   "step",
                                             "playidx",  "star",    "bestscore", "timelist",
                                             "playtime", "gametype"};
        // True for a text with at least one character, so the round with "" expects the list to
        // end at gametype.
        if (*weekly) {
            expected.push_back("weeklyidx");
            EXPECT_STREQ(params["weeklyidx"].GetString(), weekly);
        }
        EXPECT_EQ(names, expected);
        EXPECT_STREQ(params["stage"].GetString(), "7");
        EXPECT_STREQ(params["step"].GetString(), "5");
        EXPECT_STREQ(params["playidx"].GetString(), "p-77");
        // 18 finds lie between the 17 needed for one star and the 21 needed for two.
        EXPECT_STREQ(params["star"].GetString(), "1");
        EXPECT_STREQ(params["bestscore"].GetString(), "18");
        // Times are sent with two decimals and a comma after each. The first three entries, 2.00,
        // 3.50 and 5.00, take five characters apiece, hence the 15.
        EXPECT_EQ(std::string(params["timelist"].GetString()).substr(0, 15), "2.00,3.50,5.00,");
        EXPECT_STREQ(params["gametype"].GetString(), "1");
        EXPECT_TRUE(std::find(host.calls.begin(), host.calls.end(), "fbEventStage:7") !=
                    host.calls.end());
        EXPECT_NE(scene->getChildByTag(GameManager::PROGRESS_TAG), nullptr);
        // Clears the unsent booking, or the next round would find two commands in the queue, and
        // takes down the popup that no answer has closed.
        NetworkHandler::getInstance()->reset();
        GameManager::getInstance()->removeAllPopup();
    }
}

TEST_F(StageCompleteTest, StarsPointsAndButtonsFollowTheFinds) {
    // 16 and 17 sit on either side of the first star, and 21 and 25 reach the second and the
    // third. The last column tells whether the row of three buttons is expected instead of the
    // single retry button.
    const struct {
        int finds;
        int stars;
        const char* character;
        bool buttons3;
    } cases[] = {{16, 0, "images/common/character/failed.png", false},
                 {17, 1, "images/common/character/default.png", true},
                 {21, 2, "images/common/character/default.png", true},
                 {25, 3, "images/common/character/completed.png", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finds);
        StageComplete* popup = open(7, c.finds);
        EXPECT_EQ(popup->getStars(), c.stars);
        EXPECT_EQ(text(popup, StageComplete::TAG_BASE_VALUE), std::to_string(c.finds));
        // Ten bonus points per star: 25 finds show 25 as the base value and 30 as the bonus.
        EXPECT_EQ(text(popup, StageComplete::TAG_BONUS_VALUE), std::to_string(c.stars * 10));
        // The weekly total comes with the server's answer, so it reads 0 until then.
        EXPECT_EQ(text(popup, StageComplete::TAG_WEEKLY), "0");
        EXPECT_EQ(text(popup, StageComplete::TAG_FAILED_TEXT), c.stars ? "<none>" : "Failed..");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(popup->getContentByTag(StageComplete::TAG_STAR + i) != nullptr, i < c.stars);
            // The empty slots come as a set of three as soon as one star is earned, while the
            // stars themselves fill them from the left. A failed play shows neither.
            EXPECT_EQ(popup->getContentByTag(StageComplete::TAG_STAR_SLOT + i) != nullptr,
                      c.stars > 0);
        }
        if (c.stars > 0) {
            auto* face =
                dynamic_cast<engine::Sprite*>(popup->getContentByTag(StageComplete::TAG_CHARACTER));
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->getTexture(), ImageManager::getTexture(c.character));
            EXPECT_FLOAT_EQ(face->getScale(), c.stars == 3 ? 1.f : 0.67f);
        }
        SpriteButton* main = popup->getButton(StageComplete::TAG_MAIN_BUTTON);
        ASSERT_NE(main, nullptr);
        // Locked until the booking has been answered, so the player cannot leave with an unbooked
        // result.
        EXPECT_FALSE(main->isEnabled());
        if (c.buttons3) {
            // The main button shares its row here, so it is narrower and further left than the
            // single one: x is 231 - 480 = -249 against 334 - 480 = -146.
            EXPECT_EQ(main->getContentSize(), engine::Size(126.f, 76.f));
            expectNear(main->getPosition(), {231.f - 480.f, 320.f - 515.f});
            ASSERT_NE(popup->getButton(StageComplete::TAG_SHARE_BUTTON), nullptr);
            EXPECT_EQ(caption(popup->getButton(StageComplete::TAG_RETRY_BUTTON)), "Retry");
        } else {
            EXPECT_EQ(caption(main), "Retry");
            EXPECT_EQ(main->getContentSize(), engine::Size(204.f, 76.f));
            expectNear(main->getPosition(), {334.f - 480.f, 320.f - 515.f});
            EXPECT_EQ(popup->getButton(StageComplete::TAG_SHARE_BUTTON), nullptr);
            EXPECT_EQ(popup->getButton(StageComplete::TAG_RETRY_BUTTON), nullptr);
        }
        // Each earned star lands at its slot, full size.
        wait(0.4f * static_cast<float>(c.stars) + 1.f);
        for (int i = 0; i < c.stars; ++i) {
            engine::Node* star = popup->getContentByTag(StageComplete::TAG_STAR + i);
            EXPECT_TRUE(star->isVisible());
            EXPECT_NEAR(star->getScale(), 1.f, 1e-3f);
        }
        NetworkHandler::getInstance()->reset();
        GameManager::getInstance()->removeAllPopup();
    }
}

TEST_F(StageCompleteTest, TheMapHearsOfThePlayOnlyOnceTheServerHasBookedIt) {
    // A first clear of stage 4 always brings the free gift.
    profile(3, "");
    StageComplete* refused = open(4, 25);
    // The outcome is worked out as soon as the popup opens, but it stays inside the popup. The
    // static fields the map reads keep their zeros until the server has confirmed the play.
    EXPECT_EQ(refused->getOutcome().updateStage, 4);
    EXPECT_TRUE(refused->getOutcome().freeGift);
    EXPECT_EQ(EpisodeMain::m_UpdateStage, 0);
    // The request itself went through, but packet_status 200 is a refusal: the popup closes, no
    // ranking is built and the map learns nothing.
    answer(refused, true, R"({"packet_status":200})");
    EXPECT_TRUE(refused->isClosing());
    EXPECT_EQ(EpisodeMain::m_UpdateStage, 0);
    EXPECT_EQ(EpisodeMain::m_FreeGift, 0);
    EXPECT_EQ(refused->getContentByTag(StagePopup::TAG_RANK_ROW), nullptr);
    wait(0.3f);
    ASSERT_EQ(results.size(), 1u);
    // A refusal hands the opener value 0, the same as a popup closed without a choice.
    EXPECT_EQ(results[0].value, 0);

    StageComplete* popup = open(4, 25);
    // This time the request itself failed; the effect on the map must be the same as for a
    // refusal.
    answer(popup, false, "{}");
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(EpisodeMain::m_UpdateStage, 0);

    popup = open(5, 25);
    // No other participants, yet a ranking row is expected further down once the booking succeeds.
    GameManager::getInstance()->setMatchUserList(rapidjson::Value(rapidjson::kArrayType));
    for (int tag : {StageComplete::TAG_MAIN_BUTTON, StageComplete::TAG_SHARE_BUTTON,
                    StageComplete::TAG_RETRY_BUTTON}) {
        EXPECT_FALSE(popup->getButton(tag)->isEnabled());
    }
    // totalpoint arrives as text and is shown as it came. This answer also marks the episode as
    // completed, which must reach the map's static flag.
    answer(popup, true, R"({"packet_status":0,"totalpoint":"1234","episode_completed":1})");
    EXPECT_FALSE(popup->isClosing());
    EXPECT_TRUE(popup->isBooked());
    EXPECT_EQ(text(popup, StageComplete::TAG_WEEKLY), "1234");
    EXPECT_EQ(EpisodeMain::m_UpdateStage, 5);
    EXPECT_TRUE(EpisodeMain::m_EpisodeCompleted);
    // Stage 5 is milestone 1 in the outcome rules, and that number is the event's argument.
    EXPECT_TRUE(std::find(host.calls.begin(), host.calls.end(), "FIRAppEvent:1") !=
                host.calls.end());
    for (int tag : {StageComplete::TAG_MAIN_BUTTON, StageComplete::TAG_SHARE_BUTTON,
                    StageComplete::TAG_RETRY_BUTTON}) {
        EXPECT_TRUE(popup->getButton(tag)->isEnabled());
    }
    EXPECT_NE(popup->getContentByTag(StagePopup::TAG_RANK_ROW), nullptr);
}

TEST_F(StageCompleteTest, NewRecordsGiftsAndMilestonesAreDecidedByTheRules) {
    const UserStage none{};
    // The first number is the star count the new play is measured against: two stars improve on
    // one, and three stars do not improve on three.
    const UserStage three{3, 4, 2, 25};
    const UserStage one{1, 4, 2, 17};
    const UserStage zero{0, 4, 1, 5};
    const struct {
        const char* what;
        int stage, stars;
        const UserStage* record;
        int gems, watch, drawn;
        int update;
        bool gift;
        int milestone;
        int low, high;  // the range drawn from; 0 when nothing is drawn
    } cases[] = {
        {"first clear of 4", 4, 1, nullptr, 10, 0, 0, 4, true, 0, 0, 0},
        {"4 after a starless play", 4, 2, &zero, 10, 0, 0, 4, true, 0, 0, 0},
        {"4 improved", 4, 2, &one, 10, 0, 0, 4, false, 0, 0, 0},
        {"4 repeated no better", 4, 3, &three, 10, 0, 0, 0, false, 0, 0, 0},
        {"no star", 9, 0, nullptr, 10, 999, 2, 0, false, 0, 0, 0},
        {"few gems, a hit", 9, 1, nullptr, 49, 301, 98, 9, true, 0, 1, 100},
        {"few gems, a miss", 9, 1, nullptr, 49, 301, 99, 9, false, 0, 1, 100},
        {"120 gems, a hit", 9, 1, nullptr, 120, 301, 14, 9, true, 0, 1, 600},
        {"a hit, but a video was watched lately", 9, 1, nullptr, 120, 300, 14, 9, false, 0, 1, 600},
        {"200 gems", 9, 1, nullptr, 200, 400, 12, 9, true, 0, 1, 1000},
        {"500 gems", 9, 1, nullptr, 500, 400, 22, 9, true, 0, 1, 1000},
        {"500 gems, tenth not twentieth", 9, 1, nullptr, 500, 400, 12, 9, false, 0, 1, 1000},
        {"stage 5", 5, 3, nullptr, 10, 999, 2, 5, false, 1, 0, 0},
        {"stage 10", 10, 3, nullptr, 10, 0, 1, 10, false, 2, 1, 100},
        {"stage 20", 20, 3, &none, 10, 0, 1, 20, false, 3, 1, 100},
        {"stage 3 draws nothing", 3, 1, nullptr, 10, 999, 2, 3, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both stay 0 unless the rules call the draw, so comparing them also proves that no draw
        // took place where none is due.
        int low = 0;
        int high = 0;
        const StageOutcome out =
            StageOutcome::decide(c.stage, c.stars, c.record, c.gems, c.watch, [&](int lo, int hi) {
                low = lo;
                high = hi;
                return c.drawn;
            });
        EXPECT_EQ(out.updateStage, c.update);
        EXPECT_EQ(out.freeGift, c.gift);
        EXPECT_EQ(out.milestone, c.milestone);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
    // 120 gems: one draw in six hits.
    int hits = 0;
    // Runs through each number of the range 1 to 600 once. A sixth of 600 is 100, so the count is
    // exact and not a matter of luck.
    for (int r = 1; r <= 600; ++r) {
        hits += StageOutcome::drawGift(120, [r](int, int) { return r; }) ? 1 : 0;
    }
    EXPECT_EQ(hits, 100);
}

TEST_F(StageCompleteTest, NextIsOfferedOnlyForTheFollowingStageWithoutAGift) {
    // Next needs a star, a stage directly after the progress, and nothing else to show on the map.
    // Stage 7 after 6 qualifies, and with progress 8 it was cleared before. Stage 4 brings its
    // gift, and stages 5 and 20 are milestones, so they get Good although they follow the
    // progress. With 16 finds there is no star, which leaves Retry.
    const struct {
        int stage, progress, finds;
        const char* label;
    } cases[] = {
        {7, 6, 17, "Next"},   {7, 8, 25, "Good"}, {1, 0, 25, "Good"},  {5, 4, 25, "Good"},
        {20, 19, 25, "Good"}, {4, 3, 25, "Good"}, {7, 6, 16, "Retry"}, {21, 20, 25, "Next"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // The previous case may have left a next stage behind, which would spoil the 0 expected
        // after Good.
        EpisodeMain::resetStatics();
        profile(c.progress, "");
        StageComplete* popup = open(c.stage, c.finds);
        EXPECT_EQ(caption(popup->getButton(StageComplete::TAG_MAIN_BUTTON)), c.label);
        EXPECT_EQ(popup->isNextStage(), std::string(c.label) == "Next");
        answer(popup, true, R"({"totalpoint":"10"})");
        // The retry label belongs to a button that does not lead on, so the next handler is not
        // tried for it.
        if (std::string(c.label) != "Retry") {
            popup->onNextHandler();
            // Stage 7 with Next stores 8 for the map to open; Good stores 0, and the player simply
            // returns to the map.
            EXPECT_EQ(EpisodeMain::m_NextStage, popup->isNextStage() ? c.stage + 1 : 0);
        }
        wait(0.3f);
        NetworkHandler::getInstance()->reset();
    }
}

TEST_F(StageCompleteTest, TheRankingListsEveryParticipantInOrder) {
    // Loaded before the match list is set, because the participants' points are then written by
    // hand over what is there.
    loadStage(7, "p-1", finds(20));
    rapidjson::Document list;
    list.Parse(R"([{"useridx":"a","name":"Alma","avatartype":1},{"useridx":"b","name":""},
                   {"useridx":"c","name":"Cleo"},{"useridx":"d","name":"Dan"}])");
    GameManager* gm = GameManager::getInstance();
    gm->setMatchUserList(list);
    // Given by position in the participant list, which is me-1, d, c, b, a. That makes 20 for
    // me-1, 25 for d, 3 for c, 21 for b and 17 for a, so the rows must read d, b, me-1, a, c.
    const int points[] = {20, 25, 3, 21, 17};
    for (int i = 0; i < gm->getTotalUserList(); ++i) {
        gm->getUserInfo(i)->point = points[i];
        // A participant who came without a name.
        if (gm->getUserInfo(i)->useridx == "b") {
            gm->getUserInfo(i)->name.clear();
        }
    }
    StageComplete* popup = show(StageComplete::create(7, false));
    // The answer has no packet_status and is still taken as a successful booking, since the
    // ranking rows are built from it.
    answer(popup, true, R"({"totalpoint":"77"})");
    // The list is the player, then the server's order reversed; the rows go by finds.
    const struct {
        const char* id;
        const char* name;
        const char* stamp;
        int stars;
    } rows[] = {{"d", "Dan", "images/popup/stage/stamp_win.png", 3},
                {"b", "Guest", "images/popup/stage/stamp_clear.png", 2},
                {"me-1", "Ann", "images/popup/stage/stamp_clear.png", 1},
                {"a", "Alma", "images/popup/stage/stamp_clear.png", 1},
                {"c", "Cleo", "images/popup/stage/stamp_failed.png", 0}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<RankItem*>(popup->getContentByTag(StagePopup::TAG_RANK_ROW + i));
        ASSERT_NE(row, nullptr);
        // With five participants the first row is at 240 and each further one 80 lower, so the
        // last is at -80.
        EXPECT_FLOAT_EQ(row->getPositionY(), 240.f - 80.f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(row->getPositionX(), 90.f);
        EXPECT_EQ(row->getUseridx(), rows[i].id);
        // The player has the third highest count, so the row at index 2 is the one marked as their
        // own.
        EXPECT_EQ(row->isMine(), i == 2);
        EXPECT_EQ(dynamic_cast<engine::Label*>(row->getChildByTag(RankItem::TAG_NAME))->getString(),
                  rows[i].name);
        EXPECT_EQ(
            dynamic_cast<engine::Sprite*>(row->getChildByTag(RankItem::TAG_STAMP))->getTexture(),
            ImageManager::getTexture(rows[i].stamp));
        for (int k = 0; k < 3; ++k) {
            engine::Node* star = row->getChildByTag(RankItem::TAG_STAR + k);
            // Stars follow from the finds as in the result itself: 25 give three, 21 two, 20 and
            // 17 one, and 3 none.
            ASSERT_EQ(star != nullptr, k < rows[i].stars);
            if (star) {
                // The group shifts left as it grows, to stay roughly centred: one star sits at 41,
                // three at 25, 40 and 55.
                EXPECT_FLOAT_EQ(star->getPositionX(),
                                static_cast<float>(49 - 8 * rows[i].stars + 15 * k));
            }
        }
    }
    auto* mine = dynamic_cast<RankItem*>(popup->getContentByTag(StagePopup::TAG_RANK_ROW + 2));
    EXPECT_EQ(dynamic_cast<TextBox*>(mine->getChildByTag(RankItem::TAG_POINTS))->getText(), "x 20");
    // The fallback name is written back into the shared participant entry, not just drawn in the
    // row.
    for (int i = 0; i < gm->getTotalUserList(); ++i) {
        if (gm->getUserInfo(i)->useridx == "b") {
            EXPECT_EQ(gm->getUserInfo(i)->name, "Guest");
        }
    }
}

TEST_F(StageCompleteTest, RankingsOfAnyLengthStartFromTheirTopRow) {
    loadStage(7, "p-1", finds(20));
    const struct {
        int participants;
        // Up to three rows start at a fixed 155. From four on the list is taller than that and the
        // top moves up by 80 per row: 160 for four, 240 for five in the test above, 320 for six.
        // With no participants there is no row, so the top is not used.
        float top;
    } cases[] = {{0, 0.f}, {1, 155.f}, {3, 155.f}, {4, 160.f}, {6, 320.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.participants);
        // Created but not shown, so the list built below is the one addRankList() gets, with no
        // booking or answer involved.
        auto popup = StageComplete::create(7, false);
        std::vector<std::shared_ptr<StageUserInfo>> list;
        for (int i = 0; i < c.participants; ++i) {
            // Points keep their default here; the test looks at row positions and not at the
            // order.
            auto entry = std::make_shared<StageUserInfo>();
            entry->useridx = "u" + std::to_string(i);
            entry->name = "P" + std::to_string(i);
            list.push_back(entry);
        }
        popup->addRankList(list);
        EXPECT_EQ(popup->getContentByTag(StagePopup::TAG_NO_RANKING) != nullptr,
                  c.participants == 0);
        for (int i = 0; i < c.participants; ++i) {
            engine::Node* row = popup->getContentByTag(StagePopup::TAG_RANK_ROW + i);
            ASSERT_NE(row, nullptr);
            EXPECT_FLOAT_EQ(row->getPositionY(), c.top - 80.f * static_cast<float>(i));
        }
        // One tag past the last row must be free, which catches a surplus row and, with no
        // participants, a stray first one.
        EXPECT_EQ(popup->getContentByTag(StagePopup::TAG_RANK_ROW + c.participants), nullptr);
        // Every ranking offers the invite.
        auto* invite = dynamic_cast<SpriteButton*>(popup->getContentByTag(StagePopup::TAG_INVITE));
        ASSERT_NE(invite, nullptr);
        expectNear(invite->getPosition(), {202.f, -201.f});
    }
    host.calls.clear();
    StageComplete::create(7, false)->onInviteHandler();
    // The whole log is compared, so creating the popup without showing it must not record a call
    // of its own.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"sharedInvite:Come and play"}));
}

TEST_F(StageCompleteTest, ShareGoesThroughTheSocialDialogOrAPictureAndRetryRestarts) {
    for (bool social : {true, false}) {
        SCOPED_TRACE(social);
        host.facebookLoggedIn = social;
        host.calls.clear();
        // A leftover next stage, so the test can see that sharing clears it; otherwise the map
        // would go straight on to stage 9.
        EpisodeMain::m_NextStage = 9;
        StageComplete* popup = open(7, 25);
        answer(popup, true, R"({"totalpoint":"1"})");
        popup->onShareHandler();
        EXPECT_EQ(EpisodeMain::m_NextStage, 0);
        EXPECT_TRUE(popup->isClosing());
        std::string shared;
        for (const std::string& call : host.calls) {
            // rfind with position 0 tests whether the text starts with the prefix. Other calls of
            // this play, such as the analytics event, are in the same log and are passed over.
            if (call.rfind("facebookShareDialog:", 0) == 0 ||
                call.rfind("sharedImageAndURL:", 0) == 0) {
                shared = call;
            }
        }
        if (social) {
            EXPECT_EQ(shared,
                      "facebookShareDialog:https://game.test/etc/opengraph/"
                      "stage_clear.php?stage=7&locale=en&v=1");
        } else {
            const std::string prefix =
                "sharedImageAndURL:I cleared a stage!,https://content.test/images/posting/stage/7_";
            ASSERT_EQ(shared.rfind(prefix, 0), 0u) << shared;
            // The picture number is one digit from 1 to 5 and not fixed, so the text is checked in
            // three parts: the prefix, the digit, and the rest, as in 7_3.png?v=1.
            const int picture = shared[prefix.size()] - '0';
            EXPECT_GE(picture, 1);
            EXPECT_LE(picture, 5);
            EXPECT_EQ(shared.substr(prefix.size() + 1), ".png?v=1");
        }
        wait(0.3f);
    }
    int retries = 0;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        EVENT_RETRY, [&](engine::EventCustom*) { ++retries; });
    // Drops the results the two shared popups handed back, so that an entry found at the end can
    // only come from the retry.
    results.clear();
    StageComplete* popup = open(7, 25);
    answer(popup, true, R"({"totalpoint":"1"})");
    tapNode(popup->getButton(StageComplete::TAG_RETRY_BUTTON));
    // The event goes out with the tap itself, before the popup has finished closing.
    EXPECT_EQ(retries, 1);
    wait(0.3f);
    // The stage restarts itself; the closing result leads nowhere.
    EXPECT_TRUE(results.empty());
}

}  // namespace
