#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/event/KeyCode.h"
#include "engine/event/Touch.h"

namespace engine {

class Node;

// Drives the director with no window: fixed time steps, injected touches and keys, and a
// JSON dump of the running scene. Tests and the desktop app's script mode use it.
class HeadlessRunner {
  public:
    static constexpr float DEFAULT_STEP = 1.f / 60.f;

    explicit HeadlessRunner(float step = DEFAULT_STEP);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    float getStep() const { return _step; }

    void stepFrames(int frames);
    // Steps whole frames until at least `seconds` of game time have passed.
    void stepSeconds(float seconds);

    // Touches at design coordinates (origin bottom-left). One finger at a time.
    void touchDown(const Vec2& point);
    void touchMove(const Vec2& point);
    void touchUp(const Vec2& point);
    void touchCancel();
    // Down and up at the same place, one frame apart.
    void tap(const Vec2& point);
    bool isTouching() const { return static_cast<bool>(_touch); }

    void keyPress(KeyCode code);
    void keyRelease(KeyCode code);

    // The running scene as JSON (empty object when none).
    std::string dumpScene() const;
    static std::string dumpNode(const Node* node);
    // The front-most visible node showing exactly `text`, or null.
    static Node* findText(Node* root, const std::string& text);

  private:
    float _step;
    RefPtr<Touch> _touch;
};

}  // namespace engine
