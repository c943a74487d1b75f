#pragma once

#include <memory>
#include <string>

#include "FramePacer.h"

namespace engine {
class SdlWindow;
}

// Runs the game's frames for the desktop program: in a window (also an offscreen one), or
// with no renderer at all. Frames are paced to real time either way, unless unpaced.
class FrameDriver {
  public:
    virtual ~FrameDriver() = default;
    // One frame; false once the program should stop (window closed, game ended, signal).
    virtual bool step() = 0;
    // Writes the next drawn frame as PNG.
    virtual bool screenshot(const std::string& pngPath, std::string& error) = 0;

    static std::unique_ptr<FrameDriver> forWindow(engine::SdlWindow& window);
    static std::unique_ptr<FrameDriver> withoutRenderer();

    // Frames as fast as the machine allows, each still one fixed step of game time.
    virtual void setUnpaced(bool unpaced) { _pacer.setUnpaced(unpaced); }
    // While set, frames keep to real time even unpaced: time spent waiting for a reader's
    // next command passes as it would for a player, however fast the frames could run.
    void holdToRealTime(bool hold) { _holdToRealTime = hold; }

    // Asks every driver to stop at its next step (from a signal handler).
    static void requestStop();
    static bool isStopRequested();

  protected:
    FrameDriver();
    // Waits for the next frame; a transfer in flight keeps an unpaced run to real time.
    void pace();
    FramePacer _pacer;
    bool _holdToRealTime = false;
};
