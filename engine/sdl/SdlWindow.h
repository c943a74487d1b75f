#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/event/Touch.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Node;
class GlDevice;
class RenderThread;

// The desktop window with its OpenGL context (GL 3.3 core, or GLES 3.0 where that is what
// the platform offers; RGBA8, 24-bit depth, 8-bit stencil, no multisampling) and the loop
// that feeds it input and frames. Under SDL's offscreen video driver the window is hidden
// and the context comes from EGL (Mesa's software rasteriser), so the same code runs
// headless. The mouse acts as a single touch; Escape and Backspace are the back key.
// GL runs on a render thread of its own unless asked otherwise (setRenderThread(false), or
// GG_RENDER_THREAD=0 in the environment): the main thread then only updates, visits and
// records, and the thread draws and swaps a frame behind.
class SdlWindow {
  public:
    // Custom event dispatched when the frame size changed (payload: the new Size in pixels).
    static constexpr const char* EVENT_WINDOW_RESIZED = "glview_window_resized";

    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window and installs the GPU renderer into the Director. False with the
    // reason in getError() when SDL or the GL context cannot start.
    bool open(const std::string& title, int width, int height);
    // Before open(): whether GL gets a thread of its own (the default) or runs on this one.
    void setRenderThread(bool threaded) { _threaded = threaded; }
    bool hasRenderThread() const { return _renderThread != nullptr; }
    // CPU time the render thread has spent so far (0 without one), in nanoseconds.
    long long getRenderThreadCpuNs() const;
    const std::string& getError() const { return _error; }
    bool isGles() const { return _gles; }
    SDL_Window* getSdlWindow() const { return _window; }
    // Installs the renderer, draw hook and frame size into the current Director (open()
    // does this; call it again after Director::reset()).
    void attachToDirector();
    // Makes this window's GL context current again (after other GL users on the thread);
    // nothing to do when the context lives on the render thread.
    void makeCurrent();
    // Waits until the GPU has finished everything drawn so far.
    void finishGpu();

    // Polls input and runs one director frame; false once the window closed or the director
    // ended.
    bool runFrame();
    // Runs frames paced to the director's animation interval until the end.
    void run();

    Renderer* getRenderer() const { return _renderer.get(); }
    // The frame on screen as drawn by the last frame, top row first.
    RefPtr<Image> captureFrame();
    // Writes the frame last drawn as PNG.
    bool saveScreenshot(const std::string& pngPath);
    // Writes the next frame as PNG once it is drawn (F12 does this too).
    void requestScreenshot(const std::string& pngPath) { _pendingShot = pngPath; }
    // Whether the last requested screenshot was written.
    bool lastScreenshotSucceeded() const { return _lastShotOk; }
    // Background colour of every frame.
    void setClearColor(const Color4F& color) { _clearColor = color; }
    // Also told when the window size changes.
    void setResizeCallback(std::function<void(const Size&)> cb) { _onResize = std::move(cb); }

    // Records every frame's main-thread CPU time (update, visit and flush), draw calls and
    // the render thread's CPU time since the frame before, written to the file as
    // "microseconds draw_calls render_microseconds" lines by writeFrameLog() or when the
    // window goes. For benchmarks of whole scenes.
    void setFrameLog(std::string path) { _frameLogPath = std::move(path); }
    bool writeFrameLog();
    // Told each time a frame has been handed to the screen (after the buffer swap). While one
    // is set, each frame waits for its swap: the render thread draws no frame ahead then.
    void setFrameShownCallback(std::function<void()> cb) { _onFrameShown = std::move(cb); }

  private:
    void handleEvent(const SDL_Event& event);
    void touch(int phase, const Vec2& windowPixels);
    void updateFrameSize();
    void drawFrame(Renderer* renderer, Node* scene);
    GlDevice* device() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _threaded = true;
    std::unique_ptr<RenderThread> _renderThread;
    std::unique_ptr<Renderer> _renderer;
    std::string _error;
    bool _gles = false;
    bool _offscreen = false;
    bool _quit = false;
    RefPtr<Touch> _touch;
    unsigned long long _lastCounter = 0;
    Color4F _clearColor{0.f, 0.f, 0.f, 1.f};
    std::string _pendingShot;
    int _shotCounter = 0;
    bool _lastShotOk = false;
    std::function<void(const Size&)> _onResize;
    std::function<void()> _onFrameShown;
    std::string _frameLogPath;
    struct LoggedFrame {
        long us;
        unsigned drawCalls;
        long renderUs;
    };
    std::vector<LoggedFrame> _frameLog;
    long long _renderNsLogged = 0;
};

}  // namespace engine
