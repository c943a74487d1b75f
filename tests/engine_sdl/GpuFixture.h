#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlWindow.h"

namespace engine::test {

inline const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One hidden window (offscreen driver: EGL + Mesa) for the whole test program; each test
// starts from a fresh Director and fresh caches, with the design area equal to the frame.
class GpuTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 192;

    static SdlWindow* window() {
        static SdlWindow* w = [] {
            auto* created = new SdlWindow();
            if (!created->open("engine_sdl_tests", kWidth, kHeight)) {
                ADD_FAILURE() << "no GL window: " << created->getError();
            }
            return created;
        }();
        return w;
    }

    void SetUp() override {
        Director::reset();
        Graphics::reset();
        window()->attachToDirector();
        Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
            kWidth, kHeight, ResolutionPolicy::EXACT_FIT);
        ASSERT_NE(Graphics::getInstance()->getGpuRenderer(), nullptr);
        // A parameterised test's name holds a '/', which would leave a folder behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        _dir = std::filesystem::temp_directory_path() /
               ("gg_drawing_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::create_directories(_dir);
    }

    void TearDown() override {
        Director::reset();
        Graphics::reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    // Draws the scene once and returns the frame, top row first.
    RefPtr<Image> drawFrame(Scene* scene) {
        Director* d = Director::getInstance();
        if (d->getRunningScene() != scene) {
            if (d->getRunningScene()) {
                d->replaceScene(scene);
            } else {
                d->runWithScene(scene);
            }
        }
        d->mainLoop(1.f / 60.f);
        return window()->captureFrame();
    }

    // Pixel of a top-first image at design point (x, y) with y up.
    static Color4B at(Image* frame, int x, int y) { return frame->getPixel(x, kHeight - 1 - y); }

    std::string path(const std::string& name) const { return (_dir / name).string(); }

    // Writes a PNG of w x h filled by fn(x, y) -> straight RGBA (y from the top).
    template <class Fn>
    std::string writePng(const std::string& name, int w, int h, Fn fn) const {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Color4B c = fn(x, y);
                std::uint8_t* p = px.data() + (y * w + x) * 4;
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
        RefPtr<Image> image = Image::createFromStraightRgba(w, h, px.data());
        std::string file = path(name);
        EXPECT_TRUE(image->saveToPng(file));
        return file;
    }

    std::filesystem::path _dir;
};

// Runs this test program again in a child process with `env` (NAME=value words) set and
// only the tests `filter` names; its exit status. A failing child's output goes to this
// test's log, so the log names what failed in it.
inline int rerunSelf(const std::string& env, const std::string& filter) {
    char self[4096] = {};
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return -1;
    }
    std::string log = (std::filesystem::temp_directory_path() /
                       ("gg_child_" + std::to_string(::getpid()) + ".log"))
                          .string();
    std::string command = env + " '" + self + "' --gtest_brief=1 --gtest_filter='" + filter +
                          "' > '" + log + "' 2>&1";
    int status = std::system(command.c_str());
    if (status != 0) {
        std::ifstream in(log);
        if (status > 0 && WIFSIGNALED(status)) {
            std::cerr << "child killed by signal " << WTERMSIG(status);
        } else {
            std::cerr << "child exited with " << (status > 0 ? WEXITSTATUS(status) : status);
        }
        std::cerr << ":\n" << in.rdbuf() << "\n";
    }
    std::error_code ec;
    std::filesystem::remove(log, ec);
    return status;
}

inline bool near(const Color4B& a, const Color4B& b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

}  // namespace engine::test

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Color4B& c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
