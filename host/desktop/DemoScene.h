#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

// A scene that shows every drawing facility at once (sprites, nine-slice, a clipped photo in
// a ring, outlined and shadowed Latin and Korean text, a scroll list and a text box), for
// checking the drawing backend by eye, on a desktop window or headless.
class DemoScene {
  public:
    static engine::RefPtr<engine::Scene> create();

    // Handles "--demo [--screenshot FILE] [--frames N] [--frame-log FILE]": runs the scene
    // in a window until it closes or, with a screenshot or a frame log, runs N frames
    // (default 30), writes the last as PNG and each frame's CPU time and draw calls, and exits.
    // Empty when the arguments do not ask for the demo.
    static std::optional<int> runIfRequested(const std::vector<std::string>& args);
};
