/*
 * Runs the scenes frame by frame and owns the services their nodes register with. A first scene
 * enters at once through runWithScene, while a later one waits in _nextScene until mainLoop swaps
 * it in ahead of the scheduler update and the draw. The singleton is created on first use, and
 * reset() tears it down in a fixed order so that nodes can still unregister while they die.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/action/ActionManager.h"
#include "engine/base/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::s_instance = nullptr;

Director* Director::getInstance() {
    if (!s_instance) {
        s_instance = new Director();
    }
    // The unguarded creation above needs the first call to finish before another thread makes one.
    return s_instance;
}

void Director::reset() {
    if (!s_instance) {
        return;
    }
    Director* d = s_instance;
    // Work handed back by other threads is dropped from here on: nothing of a dying director
    // runs it.
    d->_scheduler->getMainThreadQueue()->close();
    // Scenes go first, while the services they unregister from still exist.
    d->_nextScene.reset();
    // A scene still waiting in _nextScene was never entered, so only the running one gets the exit
    // hooks.
    if (Scene* running = d->_runningScene.get()) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
    }
    d->_runningScene.reset();
    d->_actionManager->removeAllActions();
    d->_scheduler->unscheduleAll();
    d->_eventDispatcher->removeAllEventListeners();
    // Cleared this late so that exit hooks and node destructors above still reach the dying
    // director instead of creating a new one.
    s_instance = nullptr;
    delete d;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()) {
    ActionManager* actions = _actionManager.get();
    // The callback holds a raw pointer, which works because the director owns both services and
    // reset() unschedules before deleting them.
    _scheduler->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions,
                               Scheduler::PRIORITY_SYSTEM, false);
}

// Defined here because the header only forward-declares the services, and unique_ptr needs their
// full types to delete them.
Director::~Director() = default;

void Director::runWithScene(Scene* scene) {
    if (!scene || _runningScene) {
        return;
    }
    // Set before the hooks so that getScene() already finds the scene from inside them.
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (!_runningScene) {
        runWithScene(scene);
        return;
    }
    // A second request in the same frame replaces the first, whose scene is then never entered.
    _nextScene = scene;
}

void Director::setNextScene() {
    // Moving both out empties the members first, and the locals keep the scenes alive through
    // their hooks.
    RefPtr<Scene> next = std::move(_nextScene);
    RefPtr<Scene> old = std::move(_runningScene);
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    _runningScene = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::mainLoop(float elapsed) {
    if (_ended) {
        return;
    }
    if (_nextScene) {
        setNextScene();
    }
    // With the default cap of 0.1, a 0.5 s stall advances 0.1 and a negative time advances 0. A
    // fixed step bypasses the cap.
    float dt = _fixedDelta > 0.f ? _fixedDelta : std::clamp(elapsed, 0.f, _maxDelta);
    _deltaTime = dt;
    _scheduler->update(dt);
    // A scene swap asked for during this frame's updates shows from the next frame.
    if (_runningScene) {
        if (_drawHook) {
            _drawHook(_renderer, _runningScene.get());
        } else {
            _runningScene->visit(_renderer, AffineTransform::IDENTITY, 0);
        }
    }
    ++_totalFrames;
}

void Director::purgeCachedData() {
    if (_purgeHook) {
        _purgeHook();
    }
}

}  // namespace engine
