/*
 * Advances the game one frame per step, either through an SDL window or by calling the director's
 * main loop directly. Both drivers check a process-wide stop flag first, refresh the pacer's
 * interval from the director, run the frame and then pace it. The window driver also swaps the
 * director's draw hook while unpaced, so that most frames skip rendering.
 */
#include "FrameDriver.h"

#include <chrono>
#include <csignal>

#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlWindow.h"

namespace {

// volatile sig_atomic_t is the type a signal handler may write. Nothing here clears it, so a
// requested stop is final.
volatile std::sig_atomic_t s_stop = 0;

// A positive fixed step wins over the animation interval, so pacing matches the game time each
// frame adds.
double frameInterval() {
    engine::Director* d = engine::Director::getInstance();
    float fixed = d->getFixedDeltaTime();
    return fixed > 0.f ? fixed : d->getAnimationInterval();
}

class WindowDriver : public FrameDriver {
  public:
    explicit WindowDriver(engine::SdlWindow& window) : _window(window) {}
    ~WindowDriver() override {
        // The installed hook captures this driver, so the earlier one goes back before it is
        // destroyed. The director may already be gone by then, hence the null check.
        engine::Director* d = engine::Director::peekInstance();
        if (_unpacedDrawing && d) {
            d->setDrawHook(_draw);
        }
    }

    // Unpaced, a frame is drawn only when a screenshot wants it or, for the eye, when a
    // sixtieth of a second of real time has passed since the last one drawn: the scene is
    // still visited every frame, without a renderer.
    void setUnpaced(bool unpaced) override {
        FrameDriver::setUnpaced(unpaced);
        engine::Director* d = engine::Director::getInstance();
        // Without this check a second unpaced call would save our own hook as _draw, and drawing
        // would then call itself without end.
        if (unpaced == _unpacedDrawing) {
            return;
        }
        _unpacedDrawing = unpaced;
        if (!unpaced) {
            d->setDrawHook(_draw);
            return;
        }
        _draw = d->getDrawHook();
        d->setDrawHook([this](engine::Renderer* renderer, engine::Scene* scene) {
            const auto now = std::chrono::steady_clock::now();
            if (_drawNext || now - _lastDrawn >= std::chrono::milliseconds(16)) {
                _drawNext = false;
                _lastDrawn = now;
                if (_draw) {
                    _draw(renderer, scene);
                    return;
                }
            }
            // Also reached when a frame is due but there was no earlier hook to draw with.
            scene->visit(nullptr, engine::AffineTransform::IDENTITY, 0);
        });
    }

    bool step() override {
        if (FrameDriver::isStopRequested()) {
            return false;
        }
        _pacer.setInterval(frameInterval());
        bool running = _window.runFrame();
        pace();
        return running;
    }

    bool screenshot(const std::string& pngPath, std::string& error) override {
        // Set before the step, so the unpaced hook renders this very frame and the screenshot has
        // something to capture.
        _drawNext = true;
        _window.requestScreenshot(pngPath);
        if (!step()) {
            error = "the game stopped before the frame was drawn";
            return false;
        }
        if (!_window.lastScreenshotSucceeded()) {
            error = "cannot write " + pngPath;
            return false;
        }
        return true;
    }

  private:
    engine::SdlWindow& _window;
    engine::Director::DrawHook _draw;
    bool _unpacedDrawing = false;
    bool _drawNext = false;
    std::chrono::steady_clock::time_point _lastDrawn;
};

class HeadlessDriver : public FrameDriver {
  public:
    bool step() override {
        engine::Director* d = engine::Director::getInstance();
        if (FrameDriver::isStopRequested() || d->isEnded()) {
            return false;
        }
        double interval = frameInterval();
        _pacer.setInterval(interval);
        // The interval is passed as the frame's delta, so game time advances by it however long
        // the frame really took.
        d->mainLoop(static_cast<float>(interval));
        pace();
        return !d->isEnded();
    }

    bool screenshot(const std::string&, std::string& error) override {
        error = "no renderer: this run has no graphics context";
        return false;
    }
};

}  // namespace

FrameDriver::FrameDriver() : _pacer(1.0 / 60.0) {}

void FrameDriver::pace() {
    // The argument matters only when unpaced: an explicit hold or a pending HTTP request then
    // brings back real-time waiting.
    _pacer.wait(_pacer.isUnpaced() &&
                (_holdToRealTime || engine::HttpClient::getInstance()->getPendingCount() > 0));
}

std::unique_ptr<FrameDriver> FrameDriver::forWindow(engine::SdlWindow& window) {
    return std::make_unique<WindowDriver>(window);
}

std::unique_ptr<FrameDriver> FrameDriver::withoutRenderer() {
    return std::make_unique<HeadlessDriver>();
}

void FrameDriver::requestStop() {
    s_stop = 1;
}

bool FrameDriver::isStopRequested() {
    return s_stop != 0;
}
