#include "FrameDriver.h"

#include <csignal>

#include "engine/scene/Director.h"
#include "engine/sdl/SdlWindow.h"

namespace {

volatile std::sig_atomic_t s_stop = 0;

double frameInterval() {
    engine::Director* d = engine::Director::getInstance();
    float fixed = d->getFixedDeltaTime();
    return fixed > 0.f ? fixed : d->getAnimationInterval();
}

class WindowDriver : public FrameDriver {
  public:
    explicit WindowDriver(engine::SdlWindow& window) : _window(window) {}

    bool step() override {
        if (FrameDriver::isStopRequested()) {
            return false;
        }
        _pacer.setInterval(frameInterval());
        bool running = _window.runFrame();
        _pacer.wait();
        return running;
    }

    bool screenshot(const std::string& pngPath, std::string& error) override {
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
        d->mainLoop(static_cast<float>(interval));
        _pacer.wait();
        return !d->isEnded();
    }

    bool screenshot(const std::string&, std::string& error) override {
        error = "no renderer: this run has no graphics context";
        return false;
    }
};

}  // namespace

FrameDriver::FrameDriver() : _pacer(1.0 / 60.0) {}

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
