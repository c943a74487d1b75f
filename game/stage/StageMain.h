#pragma once

#include <memory>
#include <string>

#include "ui/BaseLayer.h"
#include "ui/Result.h"

namespace engine {
class EventListenerTouchOneByOne;
class Layer;
class Scale9Sprite;
}  // namespace engine

struct ItemUseRecord;
class GamePanel;
class ScreenMain;
class ScreenShutter;

// The stage scene's layer (scene type 4): the two pictures of the step, the heads-up panels
// and the shutter, and the play state machine that turns finds, misses, pauses, items and
// time-outs into the stage's course up to its result.
class StageMain : public BaseLayer {
  public:
    static constexpr int GAME_MODE_IDLE = 0;
    static constexpr int GAME_MODE_PLAY = 1;
    static constexpr int GAME_MODE_PAUSE = 2;
    static constexpr int GAME_MODE_LOCK = 3;
    static constexpr int GAME_MODE_END = 4;

    static constexpr float NEXT_STEP_DELAY = 2.f;
    static constexpr float SPARKLE_INTERVAL = 0.05f;
    static constexpr int LOCK_FLASHES = 5;
    // The item kind the one more chance is reported as.
    static constexpr int ITEM_ONE_MORE = 10;

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<StageMain> create();
    bool init() override;
    std::string getClassName() const override { return "StageMain"; }
    ~StageMain() override;

    void onEnter() override;
    void onResize() override { onUpdateResize(); }
    // Counts the stage's own time.
    void update(float dt) override;

    // Starts the current step.
    void onUpdate();
    void onNextStep();
    void onUpdateResize();
    // The end-of-stage dispatcher and every result popup's callback: value is the stage to
    // load next, flag whether it is a landmark stage.
    void onStageFinished(const Result& result);
    void setTouchEnabled(bool enabled);

    void onSpotItHandler(const std::string& id);
    void onSpotMissHandler();
    void onUpdateTimeEffect();
    void onStageCompleted(int stageOver);
    void onPauseHandler();
    void onResumeHandler();
    void onRetryHandler();
    void onOutOfTime();
    void onItemUseHandler(const ItemUseRecord& record);
    void onOutofPopUpCallback(const Result& result);

    ScreenMain* getLeftScreen() const { return leftScreen.get(); }
    ScreenMain* getRightScreen() const { return rightScreen.get(); }
    GamePanel* getGamePanel() const { return gamePanel.get(); }
    ScreenShutter* getShutter() const { return shutter.get(); }
    engine::Node* getEffectsNode() const { return effectsNode.get(); }
    engine::Scale9Sprite* getRedFrame() const { return redFrame.get(); }
    bool isTouchBlocked() const { return blocker != nullptr; }
    int getFinishCount() const { return finishCount; }
    bool isSucceeded() const { return succeeded; }
    bool isRetrying() const { return retrying; }

    // The play mode, read across stage play, the back key and the timers.
    static int m_GameMode;

    StageMain() = default;

  private:
    void onShutterOpen();
    void onTimeBonus();
    void onFailedHandler();
    void onNoticeDelayCall();
    void addSparkle();
    void flashRedFrame(int times);
    void listen(const char* name, std::function<void(void*)> handler);

    void showOutOfTimePopup();
    // The seams to the stage popups and the tutorial still to come: each skips its popup by
    // calling what the popup would call when it closes.
    void showStageClear(int stars);
    void showOutcomePopup();
    // True when a tutorial overlay was shown and play waits for its "tutorial_close".
    bool showStageTutorial();

    bool landmark = false;
    engine::RefPtr<engine::Node> screensNode;
    engine::RefPtr<ScreenMain> leftScreen;
    engine::RefPtr<ScreenMain> rightScreen;
    engine::RefPtr<GamePanel> gamePanel;
    engine::RefPtr<engine::Node> effectsNode;
    engine::RefPtr<engine::Scale9Sprite> redFrame;
    engine::RefPtr<ScreenShutter> shutter;
    engine::RefPtr<engine::Layer> touchBlocker;
    engine::RefPtr<engine::EventListenerTouchOneByOne> blocker;
    bool tutorialListening = false;
    bool succeeded = false;
    bool retrying = false;
    int finishCount = 0;
    std::int64_t lastMissTime = -100;
    // Each hint paid for in this play, so a repeat of its request is never charged again.
    int hintOrder = 0;
    // Seconds of game time since the scene was made; shared with the stage state's clock,
    // which may outlive the scene.
    std::shared_ptr<double> playClock = std::make_shared<double>(0.0);
};
