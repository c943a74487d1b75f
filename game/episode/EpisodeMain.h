#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/BaseLayer.h"
#include "ui/Result.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
class Node;
}  // namespace engine

class BasePopup;
class EpisodeMap;
class LeaderBoard;

// The episode map (scene type 3), the hub between stages: the map of the current city, the top
// panels, the buttons into the passport, the city map and the settings, and the weekly
// leaderboard. When the map has settled it runs the start-of-visit chain of popups, and it turns
// a touch on a marker into the download, the life shop or the lobby before a stage loads.
class EpisodeMain : public BaseLayer {
  public:
    static constexpr int TAG_BACKGROUND = 1;
    static constexpr int TAG_DIM = 2;
    static constexpr int TAG_LEADER_BUTTON = 3;
    static constexpr int TAG_MAP = 4;
    static constexpr int TAG_OFFER_PANEL = 5;
    static constexpr int TAG_TOP_BAR = 6;
    static constexpr int TAG_PASSPORT_BUTTON = 7;
    static constexpr int TAG_OPTION_BUTTON = 8;
    static constexpr int TAG_USER_PANEL = 9;
    static constexpr int TAG_CITY_MAP_BUTTON = 10;
    static constexpr int TAG_LEADER_BOARD = 11;
    // The chain's last step; calls past it do nothing.
    static constexpr int LAST_STEP = 14;

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<EpisodeMain> create();
    bool init() override;
    std::string getClassName() const override { return "EpisodeMain"; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onResize() override;

    // --- what the stage flow tells the next visit ---------------------------------------------
    // The stage or landmark about to be played.
    static int m_PlayedStage;
    // A stage to open at the end of the chain.
    static int m_NextStage;
    // The stage whose result improved in the last play.
    static int m_UpdateStage;
    // The landmark whose result changed in the last play.
    static int m_UpdateLandmark;
    // The city's last stage was just completed.
    static bool m_EpisodeCompleted;
    // 1: a free gift box waits on the improved stage's marker.
    static int m_FreeGift;
    // The player ran out of lives in the last stage.
    static bool m_IsOutofLife;
    // The server says the daily stamp is due.
    static bool m_DailyGift;
    // The server granted a welcome-back gift.
    static bool m_WelcomeBackGift;
    // Gifts granted by the operators, one descriptor each.
    static std::vector<std::string> m_AdminGiftList;
    // Once per run of the app.
    static bool m_OpenedOffer;
    static bool m_OpenRankList;
    static bool m_IsPlayLandmark;
    // Back to the start of a run of the app (tests).
    static void resetStatics();

    // --- handlers ----------------------------------------------------------------------------
    void onOpenLeaderBoard();
    void onOpenCityMap();
    void onOpenPassPort();
    void onOpenSetting();
    void onStageClickHandler(int stage);
    void onLandMarkStageClickHandler(int landmark);
    void onStageMoveCompleted();
    // One step of the start-of-visit chain; every popup it shows closes into it.
    void onShowPopup(Result result);
    void onPlayStage(bool isLandmark);
    void showPopupOutOfLife(int stage, bool flag);
    void onStageStart(Result result);
    void onStageStartCallback(Result result);

    // The difference file the stage needs, in the current episode.
    static std::string getStageFilePath(int stage, bool isLandmark, int episode);
    // Landmark n may be played: each of its five stages has three stars.
    static bool isLandmarkPlayable(int landmark);

    int getPopupStep() const { return popupStep; }
    bool isChainFinished() const { return chainFinished; }
    bool isDailyStampShown() const { return dailyStampShown; }
    bool isItemUnlockShown() const { return itemUnlockShown; }
    // What this visit took from the statics when it began.
    int getVisitUpdateStage() const { return visitUpdateStage; }
    EpisodeMap* getMap() const { return map.get(); }
    LeaderBoard* getLeaderBoard() const { return leaderBoard.get(); }

    EpisodeMain() = default;

  private:
    void buildLayout();
    void addButton(const char* path, int tag, void (EpisodeMain::*handler)(), int z = 3);
    void listen(const char* eventName, std::function<void(engine::EventCustom*)> handler);
    // Shows a chain popup that closes into the next step, or runs the next step at once.
    void showChainPopup(engine::RefPtr<BasePopup> popup);
    // Runs the step taken; false when it showed nothing.
    bool runStep(int step, const Result& result);
    void finishChain();
    void showTutorial(const std::vector<int>& steps, int stage);

    // Popups of other screens. Each is null until its screen exists, and the step or action
    // that shows it is then skipped.
    engine::RefPtr<BasePopup> makeItemGift(const std::string& descriptor);
    engine::RefPtr<BasePopup> makeDailyStamp();
    engine::RefPtr<BasePopup> makeOffer(int offerType);
    engine::RefPtr<BasePopup> makeItemUnlock();
    engine::RefPtr<BasePopup> makeChangeNickName();
    engine::RefPtr<BasePopup> makeChangeProfile();
    engine::RefPtr<BasePopup> makeAllLandMark(int episode);
    engine::RefPtr<BasePopup> makeLandMarkReward(int episode);
    engine::RefPtr<BasePopup> makeRatePopup();
    engine::RefPtr<BasePopup> makeDownload(int stage, bool isLandmark);
    engine::RefPtr<BasePopup> makePassPort(int episode, bool fromLandmark);
    engine::RefPtr<BasePopup> makeCityMap(int episode);
    engine::RefPtr<BasePopup> makeSetting();
    engine::RefPtr<BasePopup> makeLifeBuy(int stage, bool flag);
    engine::RefPtr<BasePopup> makeStageStart(int stage);
    engine::RefPtr<BasePopup> makeLandMarkStage(int episode, int landmark);
    engine::RefPtr<engine::Node> makeOfferPanel();
    engine::RefPtr<engine::Node> makeTutorial(const std::vector<int>& steps, int stage);

    int popupStep = 0;
    bool dailyStampShown = false;
    bool itemUnlockShown = false;
    bool chainFinished = false;
    int visitUpdateStage = 0;
    int visitUpdateLandmark = 0;
    engine::RefPtr<EpisodeMap> map;
    engine::RefPtr<LeaderBoard> leaderBoard;
    std::vector<engine::EventListenerCustom*> listeners;
};
