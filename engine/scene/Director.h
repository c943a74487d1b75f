#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/View.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;

// The scene runner: owns the running scene, the frame clock and the engine's shared services.
// The one engine singleton; tests call reset() to start from nothing.
class Director {
  public:
    static Director* getInstance();
    // The instance if one exists, without creating it.
    static Director* peekInstance() { return s_instance; }
    // Drops the running scene and every service, as at process start.
    static void reset();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }
    View* getOpenGLView() { return &_view; }
    const View* getOpenGLView() const { return &_view; }

    // The drawing backend; null when running with no GPU.
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }

    // Starts the first scene at once.
    void runWithScene(Scene* scene);
    // Swaps the running scene at the start of the next frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene.get(); }

    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }
    // A frame never advances the game by more than this, however long it took.
    void setMaxDeltaTime(float seconds) { _maxDelta = seconds; }
    // When set, every frame advances by exactly this (tests and scripted runs); 0 turns it off.
    void setFixedDeltaTime(float seconds) { _fixedDelta = seconds; }
    float getFixedDeltaTime() const { return _fixedDelta; }
    float getDeltaTime() const { return _deltaTime; }
    std::uint64_t getTotalFrames() const { return _totalFrames; }

    Size getWinSize() const { return _view.getDesignResolutionSize(); }
    Size getVisibleSize() const { return _view.getVisibleSize(); }
    Vec2 getVisibleOrigin() const { return _view.getVisibleOrigin(); }

    // Runs one frame that took `elapsed` seconds of wall time: pending scene swap, scheduler,
    // then the scene visit and draw.
    void mainLoop(float elapsed);
    // Asks the host loop to stop after this frame.
    void end() { _ended = true; }
    bool isEnded() const { return _ended; }

    // Hooks the drawing backend installs: drop cached textures nobody uses, and draw a frame.
    void setPurgeCachedDataHook(std::function<void()> hook) { _purgeHook = std::move(hook); }
    void purgeCachedData();
    using DrawHook = std::function<void(Renderer*, Scene*)>;
    void setDrawHook(DrawHook hook) { _drawHook = std::move(hook); }
    const DrawHook& getDrawHook() const { return _drawHook; }

  private:
    Director();
    ~Director();

    void setNextScene();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    View _view;
    Renderer* _renderer = nullptr;

    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;

    double _animationInterval = 1.0 / 60.0;
    float _maxDelta = 0.1f;
    float _fixedDelta = 0.f;
    float _deltaTime = 0.f;
    std::uint64_t _totalFrames = 0;
    bool _ended = false;

    std::function<void()> _purgeHook;
    DrawHook _drawHook;

    static Director* s_instance;
};

}  // namespace engine
