#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/event/Touch.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// The desktop window with its OpenGL context, and the loop that feeds it input and frames.
class SdlWindow {
  public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window (hidden when the video driver is offscreen). False with the reason in
    // getError() when SDL or the GL context cannot start.
    bool open(const std::string& title, int width, int height);
    const std::string& getError() const { return _error; }

    // Polls input and runs one director frame; false once the window closed or the director
    // ended.
    bool runFrame();
    // Runs frames paced to the director's animation interval until the end.
    void run();

  private:
    void handleEvent(const SDL_Event& event);
    void touch(int phase, const Vec2& windowPixels);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::string _error;
    bool _quit = false;
    RefPtr<Touch> _touch;
    unsigned long long _lastCounter = 0;
};

}  // namespace engine
