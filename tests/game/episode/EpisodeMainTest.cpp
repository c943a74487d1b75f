// The episode scene: its layout, the start-of-visit chain, and the road from a marker through
// the pack, life and landmark checks to the stage.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/StoreKeys.h"
#include "data/UserInfo.h"
#include "download/DownloadPopup.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "episode/EpisodeMain.h"
#include "episode/EpisodeMap.h"
#include "episode/LeaderBoard.h"
#include "game/episode/EpisodeFixture.h"
#include "net/NetworkHandler.h"
#include "net/NetworkRequest.h"
#include "popups/stage/LandMarkStage.h"
#include "popups/stage/StageStart.h"
#include "shop/DailyStamp.h"
#include "shop/ItemUnlock.h"
#include "shop/LifeBuyPopup.h"

namespace {

// Adds the first city's stage files to the episode fixture, so its markers pass the picture check
// unless a test removes a file. The helpers read the outcome from the request queue and the open
// popups.
class EpisodeMainTest : public EpisodeTest {
  protected:
    void SetUp() override {
        EpisodeTest::SetUp();
        // The first city's pictures ship with the game.
        for (int s = 1; s <= 20; ++s) {
            touchFile(EpisodeMain::getStageFilePath(s, false, 1));
        }
        for (int l = 1; l <= 4; ++l) {
            touchFile(EpisodeMain::getStageFilePath(l, true, 1));
        }
    }
    // The stage starts the scene asked the server for, in order.
    std::vector<std::string> stageStarts() const {
        std::vector<std::string> starts;
        // Goes through the requests still waiting in the queue, so a test that needs a clean count
        // has to empty or destroy the handler first.
        for (const auto& request : NetworkHandler::getInstance()->getQueue()) {
            if (request->getCommand() == "stage/postStageStart") {
                starts.push_back(request->getCommand());
            }
        }
        return starts;
    }
    int requested() const { return GameManager::getInstance()->getRequestedStage(); }
    // Returns the first open popup of type T in the order of the manager's tags, or null. A tag
    // without a node gives a null cast and is passed over.
    template <class T>
    T* findPopup() const {
        engine::Scene* current = GameManager::getInstance()->getCurrentScene();
        for (int tag : GameManager::getInstance()->getPopupTags()) {
            if (auto* popup = dynamic_cast<T*>(current->getChildByTag(tag))) {
                return popup;
            }
        }
        return nullptr;
    }
    EpisodeMain* layer() const {
        return dynamic_cast<EpisodeMain*>(scene->getChildByTag(GameManager::LAYER_TAG));
    }
    // Listeners get the address of the local payload, which is valid only during the dispatch.
    // They run before this returns, so tests can look for a popup straight away.
    void raise(const char* name, int payload) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, &payload);
    }
};

TEST_F(EpisodeMainTest, TheLayoutFollowsTheScreen) {
    setProgress(1, 3, 3);
    // The screen has to be set before the layer is made, since the pieces are placed for the size
    // known at that time.
    setScreen(1136.f, 640.f);
    EpisodeMain* main = showEpisode();
    ASSERT_NE(main, nullptr);
    struct Piece {
        int tag;
        float x, y;
    };
    // At a width of 1136 the centred pieces stand at 568 and the option button 45 in from the
    // right edge, while the left column keeps small fixed distances.
    const Piece pieces[] = {
        {EpisodeMain::TAG_BACKGROUND, 568.f, 320.f},
        {EpisodeMain::TAG_LEADER_BUTTON, 57.f, 413.f},
        {EpisodeMain::TAG_TOP_BAR, 568.f, 599.f},
        {EpisodeMain::TAG_PASSPORT_BUTTON, 55.f, 64.f},
        {EpisodeMain::TAG_OPTION_BUTTON, 1091.f, 600.f},
        {EpisodeMain::TAG_USER_PANEL, 0.f, 600.f},
        {EpisodeMain::TAG_CITY_MAP_BUTTON, 57.f, 503.f},
    };
    for (const Piece& p : pieces) {
        engine::Node* node = main->getChildByTag(p.tag);
        ASSERT_NE(node, nullptr) << p.tag;
        EXPECT_FLOAT_EQ(node->getPositionX(), p.x) << p.tag;
        EXPECT_FLOAT_EQ(node->getPositionY(), p.y) << p.tag;
    }
    // The map is scaled to leave the top bar free, and centred.
    const float s = std::min(590.f / 640.f, GameConfig::getInstance()->getCoverScale());
    EXPECT_FLOAT_EQ(main->getMap()->getScale(), s);
    // Half of the width left over goes to each side. If the first value is the smaller one, s is
    // 0.921875 and the map starts at 0.078125 x 1136 / 2 = 44.375.
    EXPECT_FLOAT_EQ(main->getMap()->getPositionX(), (1.f - s) * 1136.f * 0.5f);
    EXPECT_FLOAT_EQ(main->getMap()->getPositionY(), -30.f);
}

TEST_F(EpisodeMainTest, AVisitWithNothingToShowWalksTheWholeChainAtOnce) {
    setProgress(1, 3, 3);
    EpisodeMain* main = showEpisode();
    ASSERT_NE(main, nullptr);
    // The map reported its pointer in place while it was built; the chain starts 0.2 s later.
    EXPECT_EQ(main->getPopupStep(), 0);
    wait(0.3f);
    EXPECT_TRUE(main->isChainFinished());
    // One past the last step marks the end. It is what keeps the later call from running a step
    // again.
    EXPECT_EQ(main->getPopupStep(), EpisodeMain::LAST_STEP + 1);
    EXPECT_TRUE(GameManager::getInstance()->getPopupTags().empty());
    EXPECT_TRUE(stageStarts().empty());
    // Later calls do nothing.
    main->onShowPopup({});
    EXPECT_EQ(main->getPopupStep(), EpisodeMain::LAST_STEP + 1);
}

TEST_F(EpisodeMainTest, EachVisitTakesOneOperatorGiftAndOnlyWhileOnline) {
    setProgress(1, 3, 3);
    // The list is static and outlives a visit. Gifts leave from its front, so 11 goes in the first
    // online visit and 12 in the second.
    EpisodeMain::m_AdminGiftList = {"11", "12"};
    online = false;
    showEpisode();
    wait(0.3f);
    // Offline, the gift must stay in the list, or the player would lose it without having received
    // it.
    EXPECT_EQ(EpisodeMain::m_AdminGiftList, (std::vector<std::string>{"11", "12"}));
    online = true;
    showEpisode();
    wait(0.3f);
    EXPECT_EQ(EpisodeMain::m_AdminGiftList, std::vector<std::string>{"12"});
    showEpisode();
    wait(0.3f);
    EXPECT_TRUE(EpisodeMain::m_AdminGiftList.empty());
}

TEST_F(EpisodeMainTest, TheDailyStampAndTheOfferAreUsedUpByTheirSteps) {
    setProgress(1, 3, 3, R"(,"offer":{"offertype":1,"offerseconds":3600})");
    EpisodeMain::m_DailyGift = true;
    EpisodeMain* main = showEpisode();
    wait(0.3f);
    // The flag is cleared when the card is shown and not when it is closed, so the next visit does
    // not bring the card again.
    EXPECT_FALSE(EpisodeMain::m_DailyGift);
    EXPECT_TRUE(main->isDailyStampShown());
    // The chain waits for the stamp card; closing it runs on to the offer.
    DailyStamp* stamp = findPopup<DailyStamp>();
    ASSERT_NE(stamp, nullptr);
    // The offer comes later in the chain, so its untouched flag shows that the chain stopped at
    // the card.
    EXPECT_FALSE(EpisodeMain::m_OpenedOffer);
    stamp->onClose();
    wait(0.5f);
    EXPECT_TRUE(EpisodeMain::m_OpenedOffer);
    // Items still locked: the daily stamp waits, the unlock step runs.
    setProgress(1, 3, 3, R"(,"hint":-1)");
    EpisodeMain::m_DailyGift = true;
    main = showEpisode();
    wait(0.3f);
    // The stamp was not shown, so its flag has to survive for a later visit.
    EXPECT_TRUE(EpisodeMain::m_DailyGift);
    EXPECT_FALSE(main->isDailyStampShown());
    EXPECT_TRUE(main->isItemUnlockShown());
    EXPECT_NE(findPopup<ItemUnlock>(), nullptr);
}

TEST_F(EpisodeMainTest, TheLeaderboardOpensByItselfOncePerRunFromStageSix) {
    struct Case {
        int stage;
        bool openedByHand;
        int nextStage;
        bool opens;
    };
    // Stage 5 is below the limit and stage 6 is the first that opens the board. At stage 12 it
    // stays closed in one case because the player had already opened it, and in the other because
    // stage 4 is waiting to be reopened.
    const Case cases[] = {
        {5, false, 0, false},
        {6, false, 0, true},
        {12, true, 0, false},
        {12, false, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // The mark that the board has been shown is kept for the whole run, so without this reset
        // the second case would decide the ones after it.
        EpisodeMain::resetStatics();
        setProgress(1, c.stage, 3);
        EpisodeMain* main = showEpisode();
        if (c.openedByHand) {
            // The first call opens the board and the second closes it again, so an open board at
            // the end could only come from the chain.
            main->onOpenLeaderBoard();
            wait(0.4f);
            main->onOpenLeaderBoard();
            wait(0.4f);
        }
        // Without the opening by hand only 0.02 s have passed since the layer was added, so the
        // value is in place before the chain looks at it.
        EpisodeMain::m_NextStage = c.nextStage;
        wait(0.3f);
        ASSERT_TRUE(main->isChainFinished());
        EXPECT_EQ(main->getLeaderBoard()->isOpen(), c.opens);
        if (c.opens) {
            // Only once per run of the app.
            EpisodeMain* again = showEpisode();
            wait(0.3f);
            EXPECT_FALSE(again->getLeaderBoard()->isOpen());
        }
    }
}

TEST_F(EpisodeMainTest, AStageMarkerLeadsToTheLobbyOnlyWithItsPicturesAndEnoughLives) {
    enum Shown { LOBBY, LIFE_SHOP, DOWNLOAD };
    struct Case {
        int life;
        bool pictures;
        Shown shown;
    };
    // Three lives are enough and two are not. The last case has lives to spare, so the missing
    // file alone leads to the download.
    const Case cases[] = {
        {5, true, LOBBY},
        {3, true, LOBBY},
        {2, true, LIFE_SHOP},
        {5, false, DOWNLOAD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life);
        GameManager::getInstance()->removeAllPopup();
        // The life in the extra text stands before the default of 5 and is therefore the one read.
        setProgress(1, 5, 3, R"(,"life":)" + std::to_string(c.life));
        if (!c.pictures) {
            // Removes the file of the very stage that is tapped below. The other stages keep
            // theirs, so the check has to look at stage 3 itself.
            std::filesystem::remove(root / EpisodeMain::getStageFilePath(3, false, 1));
        }
        showEpisode();
        wait(0.3f);
        raise(EVENT_STAGE_CLICK, 3);
        StageStart* lobby = findPopup<StageStart>();
        EXPECT_EQ(lobby != nullptr, c.shown == LOBBY);
        EXPECT_EQ(findPopup<LifeBuyPopup>() != nullptr, c.shown == LIFE_SHOP);
        EXPECT_EQ(findPopup<DownloadPopup>() != nullptr, c.shown == DOWNLOAD);
        EXPECT_EQ(EpisodeMain::m_PlayedStage, 0);
        // The stage loads only once the lobby has closed with it.
        EXPECT_TRUE(stageStarts().empty());
        if (lobby) {
            // Plays the part of the lobby as it closes: value 3 is the stage, and extra 0 says
            // that it is not a landmark.
            layer()->onStageStartCallback({3, 0, false, {}});
            EXPECT_EQ(stageStarts().size(), 1u);
            EXPECT_EQ(requested(), 3);
            EXPECT_FALSE(GameManager::getInstance()->isLandmarkRequested());
            // Drops the queued stage start with its handler. Otherwise the next case would find it
            // and fail its check for an empty list.
            NetworkHandler::destroyInstance();
        }
        // Puts the file back after the download case. In the other cases it only empties a file
        // that is empty already.
        touchFile(EpisodeMain::getStageFilePath(3, false, 1));
    }
}

TEST_F(EpisodeMainTest, ALandmarkOpensItsPopupOnlyWithThreeStarsOnEachOfItsStages) {
    // Stage 7 has two stars and the other nine have three. With five stages to a landmark, that
    // leaves landmark 1 complete, spoils landmark 2, and gives landmark 3 no stars at all.
    setProfile(R"({"useridx":"7","stage":10,"life":5,"episodes":[{"episode":1}],"stages":[)"
               R"({"stage":1,"star":3},{"stage":2,"star":3},{"stage":3,"star":3},)"
               R"({"stage":4,"star":3},{"stage":5,"star":3},{"stage":6,"star":3},)"
               R"({"stage":7,"star":2},{"stage":8,"star":3},{"stage":9,"star":3},)"
               R"({"stage":10,"star":3}]})");
    EXPECT_TRUE(EpisodeMain::isLandmarkPlayable(1));
    EXPECT_FALSE(EpisodeMain::isLandmarkPlayable(2));
    EXPECT_FALSE(EpisodeMain::isLandmarkPlayable(3));
    showEpisode();
    wait(0.3f);
    // The refused landmark is tapped first, while no popup is open, so a popup found after the
    // second tap belongs to landmark 1.
    raise(EVENT_LANDMARK_STAGE_CLICK, 2);
    EXPECT_EQ(findPopup<LandMarkStage>(), nullptr);
    raise(EVENT_LANDMARK_STAGE_CLICK, 1);
    EXPECT_NE(findPopup<LandMarkStage>(), nullptr);
    EXPECT_TRUE(stageStarts().empty());
}

TEST_F(EpisodeMainTest, BackFromADownloadALandmarkGoesToItsPopupAndAMatchChecksTheLives) {
    setProgress(1, 10, 3, R"(,"life":2)");
    EpisodeMain* main = showEpisode();
    wait(0.3f);
    // The download closes with the stage, whether it is a landmark, and success.
    main->onStageStart({2, 1, true, {}});
    EXPECT_NE(findPopup<LandMarkStage>(), nullptr);
    EXPECT_TRUE(stageStarts().empty());
    GameManager::getInstance()->removeAllPopup();
    // Two lives: the life shop, not the lobby.
    main->onStageStart({4, 0, true, {}});
    EXPECT_NE(findPopup<LifeBuyPopup>(), nullptr);
    EXPECT_EQ(findPopup<StageStart>(), nullptr);
    GameManager::getInstance()->removeAllPopup();
    // A download or shop closed without success opens nothing.
    main->onStageStart({4, 0, false, {}});
    // Stage 0 stands for no stage, so even a success with it must not open a lobby.
    main->onStageStart({0, 0, true, {}});
    EXPECT_TRUE(GameManager::getInstance()->getPopupTags().empty());
    // Lives bought: the lobby.
    setProgress(1, 10, 3, R"(,"life":9)");
    main->onStageStart({4, 0, true, {}});
    EXPECT_NE(findPopup<StageStart>(), nullptr);
    EXPECT_TRUE(stageStarts().empty());
}

TEST_F(EpisodeMainTest, ARefusedStartIsOfferedAgainOnTheNextVisit) {
    setProgress(1, 10, 3);
    showEpisode();
    wait(0.3f);
    GameManager* gm = GameManager::getInstance();
    gm->stageLoading(8, false);
    // Clears the request made by stageLoading(), so the answer given by hand below is the only one
    // in play.
    NetworkHandler::getInstance()->reset();
    rapidjson::Document refused;
    refused.Parse(R"({"packet_status":200,"life":9})");
    gm->onStageLoadCompleted(true, refused);
    // The old map leaves while the new one settles; the stage to reopen survives it.
    wait(0.05f);
    // The old layer and the new one overlap for a moment. If the leaving one reset the static, the
    // refused stage would be lost before the new visit could offer it.
    EXPECT_EQ(EpisodeMain::m_NextStage, 8);
    wait(0.3f);
    // The chain uses the number up when it opens the lobby, so a further visit does not offer
    // stage 8 again.
    EXPECT_EQ(EpisodeMain::m_NextStage, 0);
    EXPECT_NE(findPopup<StageStart>(), nullptr);
}

TEST_F(EpisodeMainTest, AVisitTakesWhatTheLastPlayChangedSoTheNextOneDoesNotRepeatIt) {
    setProgress(1, 7, 3);
    EpisodeMain::m_UpdateStage = 7;
    EpisodeMain::m_FreeGift = 1;
    EpisodeMain::m_UpdateLandmark = 1;
    EpisodeMain::m_EpisodeCompleted = true;
    EpisodeMain* main = showEpisode();
    // The layer copies the changes into itself while it is built and clears the statics at once.
    // The visit still knows stage 7 although the static is already 0.
    EXPECT_EQ(main->getVisitUpdateStage(), 7);
    // Two points make the pointer travel to the stage just reached. The next visit has nothing new
    // and gets a single point to stand on.
    EXPECT_EQ(main->getMap()->getPath().size(), 2u);
    EXPECT_EQ(EpisodeMain::m_UpdateStage, 0);
    EXPECT_EQ(EpisodeMain::m_FreeGift, 0);
    EXPECT_EQ(EpisodeMain::m_UpdateLandmark, 0);
    EXPECT_FALSE(EpisodeMain::m_EpisodeCompleted);
    // The landmark's longer settle delay.
    wait(0.5f);
    // About 0.52 s have passed, in which an ordinary visit would be through its chain. The next
    // visit replaces this unfinished one and must still find the statics cleared.
    EXPECT_FALSE(main->isChainFinished());
    EpisodeMain* next = showEpisode();
    EXPECT_EQ(next->getMap()->getPath().size(), 1u);
}

TEST_F(EpisodeMainTest, OutOfLivesInTheLastStageIsToldAtTheEndOfTheChain) {
    setProgress(1, 4, 3, R"(,"life":1)");
    EpisodeMain::m_IsOutofLife = true;
    EpisodeMain* main = showEpisode();
    wait(0.3f);
    EXPECT_TRUE(main->isChainFinished());
    // The step at the end of the chain clears the flag, so the player is told once and not on each
    // later visit.
    EXPECT_FALSE(EpisodeMain::m_IsOutofLife);
}

TEST_F(EpisodeMainTest, StageFilesLiveWithTheGameForTheFirstCityAndInThePackForOthers) {
    // The version is part of the path for packs, so it has to be set before a path is asked for.
    GameConfig::m_ResourceVersion = "0006";
    const std::string pack = engine::FileUtils::getInstance()->getWritablePath() + "episode/0006/";
    struct Case {
        int stage;
        bool landmark;
        int episode;
        std::string path;
    };
    // City numbers are padded to three digits and stage and landmark numbers to four. Stages are
    // counted across cities at 20 each, so 21 opens city 2 and 480 closes city 24. Landmarks go on
    // counting at four each, so 5 is the first of city 2. A stage has a folder of its own, a
    // landmark a single file.
    const Case cases[] = {
        {1, false, 1, "images/stageimg/001/0001/spot.plist"},
        {3, true, 1, "images/stageimg/001/landmark/0003.plist"},
        {21, false, 2, pack + "002/0021/spot.plist"},
        {480, false, 24, pack + "024/0480/spot.plist"},
        {5, true, 2, pack + "002/landmark/0005.plist"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EpisodeMain::getStageFilePath(c.stage, c.landmark, c.episode), c.path);
    }
}

}  // namespace
