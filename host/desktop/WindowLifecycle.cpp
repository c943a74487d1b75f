/*
 * An SDL event watch feeds onEvent(), which sorts the events into two transitions, and each
 * transition posts its callback to the engine's scheduler. The _inBackground flag lets a callback
 * through only when the state changes, so the two callbacks alternate, starting with the
 * background one.
 */
#include "WindowLifecycle.h"

#include <SDL.h>

#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

int watch(void* self, SDL_Event* event) {
    static_cast<WindowLifecycle*>(self)->onEvent(event);
    return 0;
}

}  // namespace

WindowLifecycle::WindowLifecycle(std::function<void()> onBackground,
                                 std::function<void()> onForeground)
    : _onBackground(std::move(onBackground)), _onForeground(std::move(onForeground)) {
    // SDL keeps this pointer, so the object must stay at one address until the destructor removes
    // the same function and pointer pair.
    SDL_AddEventWatch(&watch, this);
}

WindowLifecycle::~WindowLifecycle() {
    SDL_DelEventWatch(&watch, this);
}

void WindowLifecycle::onEvent(const void* sdlEvent) {
    const auto* e = static_cast<const SDL_Event*>(sdlEvent);
    if (e->type == SDL_APP_WILLENTERBACKGROUND ||
        (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_MINIMIZED)) {
        enterBackground();
    } else if (e->type == SDL_APP_WILLENTERFOREGROUND ||
               (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_RESTORED)) {
        enterForeground();
    }
}

void WindowLifecycle::enterBackground() {
    // One minimise can bring both a window event and a platform notice; the second is dropped
    // here.
    if (_inBackground) {
        return;
    }
    _inBackground = true;
    // The watch may run wherever SDL queues the event; the game hears it on its own thread.
    engine::Director::getInstance()->getScheduler()->runOnMainThread(_onBackground);
}

void WindowLifecycle::enterForeground() {
    if (!_inBackground) {
        return;
    }
    _inBackground = false;
    engine::Director::getInstance()->getScheduler()->runOnMainThread(_onForeground);
}
