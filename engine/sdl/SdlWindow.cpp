/*
 * Runs the game in an SDL window: open() builds window, GL context, optional render thread, device
 * and renderer in that order, then hooks them into the director. Each runFrame() polls input, lets
 * the director update and call back into drawFrame(), and queues the buffer swap on the device.
 * With a render thread the context belongs to that thread, so GL work goes through the device
 * instead of being called directly. The destructor takes everything down in reverse, since each
 * layer uses the one before it.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>

#include <cstdlib>
#include <cstring>

#include "engine/event/EventDispatcher.h"
#include "engine/event/Events.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/render/GlDevice.h"
#include "engine/sdl/render/GlFunctions.h"
#include "engine/sdl/render/RenderThread.h"
#include "engine/ui/TextInputTarget.h"

namespace engine {

namespace {

// Asks for GL 3.3 core or GLES 3.0. SDL reads these attributes when it creates a context, so they
// are set anew for every attempt.
bool createContext(SDL_Window* window, bool gles, void** context) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    *context = SDL_GL_CreateContext(window);
    return *context != nullptr;
}

}  // namespace

// Writes one line per logged frame. The path is cleared afterwards, which ends logging and makes
// the destructor's call do nothing; if the file cannot be opened the path stays, so a later call
// can try again.
bool SdlWindow::writeFrameLog() {
    if (_frameLogPath.empty()) {
        return true;
    }
    std::FILE* out = std::fopen(_frameLogPath.c_str(), "w");
    if (!out) {
        return false;
    }
    for (const LoggedFrame& f : _frameLog) {
        std::fprintf(out, "%ld %u %ld\n", f.us, f.drawCalls, f.renderUs);
    }
    bool ok = std::fclose(out) == 0;
    _frameLogPath.clear();
    return ok;
}

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    writeFrameLog();
    if (Director* d = Director::peekInstance()) {
        // Unhooks just its own renderer: a director that has since been given another one keeps it
        // along with its draw hook. The hook captures this window, so it must not outlast it.
        if (d->getRenderer() == _renderer.get()) {
            d->setRenderer(nullptr);
            d->setDrawHook(nullptr);
        }
    }
    if (_renderer) {
        if (Graphics::getInstance()->getGpuRenderer() == _renderer.get()) {
            Graphics::getInstance()->setGpuRenderer(nullptr);
        }
        // The device waits for the render thread to run its last work (deletions included).
        _renderer.reset();
    }
    if (_renderThread) {
        // The context is detached from the drawing thread first, so that it can be deleted from
        // this one.
        _renderThread->stop([window = _window] { SDL_GL_MakeCurrent(window, nullptr); });
        _renderThread.reset();
    }
    TextInputTarget::setActive(nullptr);
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    // The video subsystem (and with it the GL driver libraries) stays up until the process
    // ends: drivers keep allocations until exit, and unloading them first would hide whose
    // they are from leak checking.
}

// Every failure returns false with the reason in _error. What was already built stays in the
// members, and the destructor releases it.
bool SdlWindow::open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _error = SDL_GetError();
        return false;
    }
    // One extra reference keeps the GL library loaded when the window goes (see the
    // destructor).
    static bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)glLoaded;
    // These have to be set before the window is created, because SDL picks the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    const char* driver = SDL_GetCurrentVideoDriver();
    _offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    if (_offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!_window) {
        _error = SDL_GetError();
        return false;
    }
    // GG_GL_PROFILE=es asks for GLES 3.0 first (the phone's API), e.g. to check the
    // renderer against it on a desktop.
    const char* profile = std::getenv("GG_GL_PROFILE");
    bool preferEs = profile && std::strcmp(profile, "es") == 0;
    _gles = preferEs;
    // Falls back to the other API if the preferred one fails. _gles ends up naming the one that
    // worked, which the device is then created for.
    if (!createContext(_window, _gles, &_context)) {
        _gles = !_gles;
        if (!createContext(_window, _gles, &_context)) {
            _error = SDL_GetError();
            return false;
        }
    }
    // Applies to the current context, so it comes before the context is released to the render
    // thread.
    SDL_GL_SetSwapInterval(1);
    // The environment can turn the thread off but not on: just the exact value "0" counts, and it
    // overrides setRenderThread(true).
    if (const char* env = std::getenv("GG_RENDER_THREAD"); env && std::strcmp(env, "0") == 0) {
        _threaded = false;
    }
    if (_threaded) {
        // The context moves to the thread that will draw with it.
        SDL_GL_MakeCurrent(_window, nullptr);
        _renderThread = std::make_unique<RenderThread>();
        bool started = _renderThread->start(
            [window = _window, context = _context](std::string* error) {
                // Runs on the new thread, as a context is made current for the calling thread. SDL
                // keeps its error text per thread, so the message has to be fetched here too.
                if (SDL_GL_MakeCurrent(window, context) != 0) {
                    *error = SDL_GetError();
                    return false;
                }
                return true;
            },
            &_error);
        if (!started) {
            _renderThread.reset();
            return false;
        }
    }
    // The device gets a bare pointer to the thread, null when GL runs on this one. The thread must
    // therefore outlive the device, which is why the destructor resets the renderer first.
    auto device = GlDevice::create(_gles, &_error, _renderThread.get());
    if (!device) {
        return false;
    }
    // Every textured node draws with this one; its link is most of the first frame's cost.
    device->warmUp(ShaderCache::getInstance()->getGLProgram(
        GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    _renderer = std::make_unique<Renderer>(std::move(device));
    // Typed text flows only while a text box edits.
    SDL_StopTextInput();

    attachToDirector();
    // Starts the clock after the slow set-up, so the first frame's elapsed time does not include
    // it.
    _lastCounter = SDL_GetPerformanceCounter();
    return true;
}

void SdlWindow::attachToDirector() {
    if (!_renderer) {
        return;
    }
    Director* d = Director::getInstance();
    Graphics* g = Graphics::getInstance();
    g->setGpuRenderer(_renderer.get());
    g->attach();
    d->setRenderer(_renderer.get());
    d->setDrawHook([this](Renderer* renderer, Scene* scene) { drawFrame(renderer, scene); });
    // A fresh director's view starts from its default size, so the real one is passed on at once.
    // This also calls the resize callback if one is set.
    updateFrameSize();
}

GlDevice* SdlWindow::device() const {
    // The cast holds because open() builds the renderer from a GlDevice and nothing else here sets
    // it.
    return _renderer ? static_cast<GlDevice*>(_renderer->getDevice()) : nullptr;
}

long long SdlWindow::getRenderThreadCpuNs() const {
    return _renderThread ? _renderThread->cpuNanoseconds() : 0;
}

void SdlWindow::makeCurrent() {
    // With a render thread the context is current over there, and a context can be current on one
    // thread at a time.
    if (_window && _context && !_renderThread) {
        SDL_GL_MakeCurrent(_window, _context);
    }
}

void SdlWindow::finishGpu() {
    if (GlDevice* d = device()) {
        // Finish is recorded so that it runs in order after the earlier commands; sync() then
        // waits until it has run.
        d->record([] { gl::Finish(); });
        d->sync();
    }
}

void SdlWindow::updateFrameSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    Size size{static_cast<float>(w), static_cast<float>(h)};
    Director::getInstance()->getOpenGLView()->setFrameSize(size);
    if (_onResize) {
        _onResize(size);
    }
}

void SdlWindow::drawFrame(Renderer* renderer, Node* scene) {
    if (!renderer) {
        // Without a renderer the scene is still visited, which keeps its world transforms and
        // child order up to date.
        if (scene) {
            scene->visit(nullptr, AffineTransform::IDENTITY, 0);
        }
        return;
    }
    const View* view = Director::getInstance()->getOpenGLView();
    RenderTarget screen;
    screen.width = static_cast<int>(view->getFrameSize().width);
    screen.height = static_cast<int>(view->getFrameSize().height);
    screen.viewport = view->getViewportRect();
    Size design = view->getDesignResolutionSize();
    screen.world = {0.f, 0.f, design.width, design.height};
    // The whole frame is cleared once, borders included; the scene draws into the design area.
    RenderTarget full = screen;
    // With a 1280x640 frame and a 960x640 design under SHOW_ALL, the screen viewport starts at x =
    // 160. Clearing through it alone would miss the strip on either side, so the clear uses a
    // target covering the frame.
    full.viewport = {0.f, 0.f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    renderer->getDevice()->pushTarget(full);
    renderer->getDevice()->clear(true, _clearColor, true, 1.f, true, 0);
    renderer->getDevice()->popTarget();
    renderer->render(scene, screen, _clearColor, false);
}

// Phase 0 begins a touch, 1 moves it and any other value ends it. One Touch object with id 0
// serves the whole gesture, and a move or end with no touch begun is ignored.
void SdlWindow::touch(int phase, const Vec2& windowPixels) {
    Director* d = Director::getInstance();
    Vec2 design = d->getOpenGLView()->convertToDesign(windowPixels);
    auto* dispatcher = d->getEventDispatcher();
    if (phase == 0) {
        _touch = makeRef<Touch>();
        _touch->setTouchInfo(0, design);
        dispatcher->dispatchTouch(EventTouch::EventCode::BEGAN, _touch);
    } else if (_touch) {
        _touch->setTouchInfo(0, design);
        if (phase == 1) {
            dispatcher->dispatchTouch(EventTouch::EventCode::MOVED, _touch);
        } else {
            // The member gives up the touch before the listeners run, so one that starts a new
            // touch does not have it cleared afterwards; the local keeps this one alive through
            // the dispatch.
            RefPtr<Touch> t = std::move(_touch);
            dispatcher->dispatchTouch(EventTouch::EventCode::ENDED, t);
        }
    }
}

void SdlWindow::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // Only noted here: runFrame() finishes the event queue and then stops before drawing.
            _quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                touch(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is no touch and is dropped.
            if (e.motion.state & SDL_BUTTON_LMASK) {
                touch(1, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                touch(2, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            break;
        case SDL_TEXTINPUT:
            if (TextInputTarget* target = TextInputTarget::getActive()) {
                target->insertText(e.text.text);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode key = e.key.keysym.sym;
            bool down = e.type == SDL_KEYDOWN;
            if (TextInputTarget* target = TextInputTarget::getActive()) {
                // While a text box edits, editing keys belong to it.
                if (down && key == SDLK_BACKSPACE) {
                    target->deleteBackward();
                } else if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
                    target->returnPressed();
                } else if (down && key == SDLK_ESCAPE) {
                    TextInputTarget::setActive(nullptr);
                }
                // Leaves even for keys the text box does not use, so F12 and the back key do
                // nothing during editing. Escape ends the editing instead of going back.
                break;
            }
            if (down && key == SDLK_F12 && !e.key.repeat) {
                // Just names the file, starting with screenshot-1.png; runFrame() writes it once
                // the frame is drawn.
                _pendingShot = "screenshot-" + std::to_string(++_shotCounter) + ".png";
                break;
            }
            // Auto-repeat is filtered out, so holding the key sends one KEY_BACK down and, on
            // release, one up.
            if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK || key == SDLK_BACKSPACE) &&
                !e.key.repeat) {
                EventKeyboard event(KeyCode::KEY_BACK, down);
                Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The view is refitted before the event goes out, so listeners already see the new
                // scale and viewport. The payload points at a local and is valid during the
                // dispatch; a listener must copy it to keep it.
                updateFrameSize();
                Size size = Director::getInstance()->getOpenGLView()->getFrameSize();
                Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                    EVENT_WINDOW_RESIZED, &size);
            }
            break;
        default:
            break;
    }
}

RefPtr<Image> SdlWindow::captureFrame() {
    if (!_renderer) {
        return nullptr;
    }
    const Size& frame = Director::getInstance()->getOpenGLView()->getFrameSize();
    RefPtr<Image> image =
        Image::create(static_cast<int>(frame.width), static_cast<int>(frame.height));
    if (!image) {
        return nullptr;
    }
    device()->readWindowPixels(0, 0, image->getWidth(), image->getHeight(), image->getData());
    // GL returns the bottom row first, while images store the top row first.
    image->flipVertically();
    return image;
}

bool SdlWindow::saveScreenshot(const std::string& pngPath) {
    RefPtr<Image> image = captureFrame();
    return image && image->saveToPng(pngPath);
}

bool SdlWindow::runFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        handleEvent(e);
    }
    Director* d = Director::getInstance();
    // Checked after input and before any drawing, so a quit event ends the loop without another
    // frame.
    if (_quit || d->isEnded()) {
        return false;
    }
    unsigned long long now = SDL_GetPerformanceCounter();
    // Subtracts as integers before converting: a float has too few digits for a large counter and
    // would lose the small difference. At 1,000,000 ticks a second, 16,000 ticks give 0.016 s.
    float elapsed =
        static_cast<float>(now - _lastCounter) / static_cast<float>(SDL_GetPerformanceFrequency());
    _lastCounter = now;
    if (_frameLogPath.empty()) {
        d->mainLoop(elapsed);
    } else {
        timespec a{}, b{};
        // Counts CPU time of this thread, so time spent sleeping or waiting is left out.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        d->mainLoop(elapsed);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        // The nanosecond part may be negative and still add up: from 1 s 999,900,000 ns to 2 s
        // 400,000 ns is 1,000,000 - 999,500 = 500 microseconds.
        long us = (b.tv_sec - a.tv_sec) * 1000000L + (b.tv_nsec - a.tv_nsec) / 1000L;
        _frameLog.push_back({us, _renderer ? _renderer->getLastFrameStats().drawCalls : 0u, 0});
    }
    // Comes before the swap, since the back buffer's contents are undefined after it. The request
    // is cleared first, so it is served once.
    if (!_pendingShot.empty()) {
        std::string path = std::move(_pendingShot);
        _pendingShot.clear();
        _lastShotOk = saveScreenshot(path);
    }
    if (GlDevice* gpu = device()) {
        // An offscreen surface's swap does not flush: without this, a software driver bins
        // frame after frame into one growing batch (over a megabyte a frame for the demo).
        gpu->record([window = _window, flush = _offscreen] {
            // The window and flag are captured by value because the commands may run later on the
            // render thread.
            if (flush) {
                gl::Flush();
            }
            SDL_GL_SwapWindow(window);
        });
        // Returns once the frame before is drawn: this one draws while the next is made.
        gpu->submit();
        if (_onFrameShown) {
            // Whoever is told wants the moment the frame is on screen.
            gpu->sync();
        }
    } else {
        SDL_GL_SwapWindow(_window);
    }
    if (!_frameLogPath.empty() && !_frameLog.empty()) {
        // The render thread's work since the last frame: by now all of the frame before.
        long long ns = getRenderThreadCpuNs();
        // The thread's counter is cumulative, so the last logged value is subtracted: 5,000,000 ns
        // now against 3,000,000 before gives 2,000 microseconds. The first row holds all the
        // thread has spent since it started.
        _frameLog.back().renderUs = static_cast<long>((ns - _renderNsLogged) / 1000);
        _renderNsLogged = ns;
    }
    if (_onFrameShown) {
        _onFrameShown();
    }
    // Asked again because the director may have ended during this very frame.
    return !d->isEnded();
}

void SdlWindow::run() {
    Director* d = Director::getInstance();
    while (true) {
        unsigned long long start = SDL_GetPerformanceCounter();
        if (!runFrame()) {
            break;
        }
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
        // Sleeps for what is left of the interval: with 16.7 ms per frame and 5 ms spent, 11.7 ms
        // remain and the delay is cut to 11. A remainder of 2 ms or less is not slept, as a delay
        // can overrun by about that much.
        double wait = d->getAnimationInterval() - spent;
        if (wait > 0.002) {
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
}

}  // namespace engine
