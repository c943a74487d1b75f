#pragma once

#include <functional>

// Turns the window's minimise and restore (and the platform's background and foreground
// notices) into the application's background and foreground calls, on the game-loop thread.
class WindowLifecycle {
  public:
    WindowLifecycle(std::function<void()> onBackground, std::function<void()> onForeground);
    ~WindowLifecycle();
    WindowLifecycle(const WindowLifecycle&) = delete;
    WindowLifecycle& operator=(const WindowLifecycle&) = delete;

    // Called with each SDL event as it is queued.
    void onEvent(const void* sdlEvent);

  private:
    void enterBackground();
    void enterForeground();

    std::function<void()> _onBackground;
    std::function<void()> _onForeground;
    bool _inBackground = false;
};
