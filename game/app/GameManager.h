#pragma once

#include <memory>
#include <vector>

#include <rapidjson/fwd.h>

#include "app/SceneType.h"
#include "engine/base/Ref.h"
#include "net/SessionPopups.h"
#include "stage/StageInfo.h"
#include "stage/StageUserInfo.h"

namespace engine {
class EventCustom;
class EventDispatcher;
class EventListenerCustom;
class Node;
class Scene;
}  // namespace engine

// The game's central singleton. This side switches the four scenes and keeps the popups,
// the progress overlay and the tutorial overlay on the running scene; the server session and
// loading flows join it in GameManagerSession.cpp.
class GameManager {
  public:
    static constexpr int LAYER_TAG = 10;
    static constexpr int PROGRESS_TAG = 0;
    static constexpr int PROGRESS_Z = 10000;
    static constexpr int TUTORIAL_TAG = 5000;
    static constexpr int TUTORIAL_Z = 5000;
    static constexpr int POPUP_Z = 1000;
    static constexpr int POPUP_TOP_Z = 10000;
    static constexpr int FIRST_POPUP_TAG = 1000;
    static constexpr int LAST_POPUP_TAG = 2001;

    static GameManager* getInstance();
    // Drops the singleton with its listeners, for a clean process state (tests, shutdown).
    // Call before the director is reset.
    static void destroyInstance();

    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // --- scenes ------------------------------------------------------------------------
    // The two ints are not used; callers pass 1, 1.
    void changeScene(SceneType type, int, int);
    void changeScene(engine::Scene* scene, SceneType type);
    // A new scene of that type, not shown; null outside 1..4.
    engine::RefPtr<engine::Scene> getScene(SceneType type, int, int);
    engine::Scene* getCurrentScene() const { return currentScene; }
    SceneType getCurrentSceneType() const { return currentSceneType; }

    // --- popups and overlays ---------------------------------------------------------------
    // Tags the popup with the next popup tag and adds it to the current scene.
    void showPopup(engine::Node* popup, bool onTop);
    void removeAllPopup();
    void onClosePopupHandler(engine::EventCustom* event);
    const std::vector<int>& getPopupTags() const { return popupTags; }
    int getNextPopupTag() const { return nextPopupTag; }

    void showProgress(bool autoHide);
    void hideProgress();
    void showTutorial(engine::Node* overlay);
    void removeTutorial();
    // Ends the engine's main loop.
    void endGame();

    // --- session side (GameManagerSession.cpp, GameManagerLoading.cpp, GameManagerBackKey.cpp)
    // Opens a session with "mobile/connect", sent at once.
    void connect();
    void connectCompleted(bool success, rapidjson::Document& answer);
    // Loads the whole profile, then shows the episode map.
    void gameLoading(bool showProgress);
    void onGameLoadCompleted(bool success, rapidjson::Document& answer);
    void onLoadUserInfo();
    void onCompletedUserInfo(bool success, rapidjson::Document& answer);
    void episodeLoading(int episode);
    void onEpisodeLoadCompleted(bool success, rapidjson::Document& answer);
    void stageLoading(int stage, bool landmark);
    void onStageLoadCompleted(bool success, rapidjson::Document& answer);
    void backButtonHandler();
    void onLostConnect();
    void onLostConnectRetry();
    // The system popup of a kind (SessionPopups) under the next popup tag.
    void showSystemPopup(int kind, bool onTop);
    // What the session flows and the back key open and close; wired at construction.
    SessionPopups& getSessionPopups() { return sessionPopups; }
    // Whether the request queue holds any request.
    bool hasQueuedRequests() const;
    int getRequestedStage() const { return requestedStage; }
    int getRequestedEpisode() const { return requestedEpisode; }
    bool isLandmarkRequested() const { return landmarkFlag; }
    // The stage the last granted start loaded; none before, or while the next one loads.
    StageInfo* getStageInfo() const { return currentStage.get(); }

    // --- match participants (GameManagerMatch.cpp) ---------------------------------------
    // One participant from an element of the server's user list.
    static std::shared_ptr<StageUserInfo> getMatchInfo(const rapidjson::Value& object);
    // The player first, then the opponents of the list in reverse order.
    void setMatchUserList(const rapidjson::Value& list);
    // index must be below getTotalUserList().
    StageUserInfo* getUserInfo(int index) const { return matchList.at(index).get(); }
    std::vector<std::shared_ptr<StageUserInfo>> getMatchList() const { return matchList; }
    int getTotalUserList() const { return static_cast<int>(matchList.size()); }
    void userSort();
    // More finds first; on equal finds the player stands ahead of the others.
    static bool onSortPoint(const StageUserInfo* a, const StageUserInfo* b);
    // Whether the participant is the player.
    static bool isMyEntry(const StageUserInfo* entry);

  private:
    GameManager();
    ~GameManager();

    // Claims the next popup tag: 1000, 1001, ... 2001, then 1001 ... 2001 again.
    int takePopupTag();
    void forgetPopupsOn(engine::Scene* scene);

    SceneType currentSceneType = SCENE_NONE;
    engine::Scene* currentScene = nullptr;
    std::vector<int> popupTags;
    int nextPopupTag = FIRST_POPUP_TAG;

    int requestedStage = 0;
    int requestedEpisode = 0;
    bool landmarkFlag = false;
    engine::RefPtr<StageInfo> currentStage;
    SessionPopups sessionPopups;
    std::vector<std::shared_ptr<StageUserInfo>> matchList;

    engine::EventDispatcher* _dispatcher = nullptr;
    std::vector<engine::EventListenerCustom*> _listeners;
};
