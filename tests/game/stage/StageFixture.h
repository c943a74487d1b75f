#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "game/ui/UiTestFixture.h"

class ScreenMain;
class StageMain;

// A stage scene played through the headless runner with real touches, on stages generated
// here: every patch is a 40 x 40 square holding an opaque disc (radius 16) with transparent
// corners, so a touch on its centre finds it and one on a corner misses. The stage's clock
// is the test's.
class StageTest : public UiTest {
  public:
    static constexpr int PATCH = 40;

  protected:
    void SetUp() override;
    void TearDown() override;

    // A definition of `steps` steps, each of five patches in a row; ids "s<step>_<k>".
    static std::string rowDefinition(int steps);
    // The frame names of rowDefinition's patches.
    static std::vector<std::string> rowFrames(int steps);
    // Writes the patch sheet of a stage of the first city with frames for these names, and
    // its pictures.
    void writeSheet(int stage, bool landmark, const std::vector<std::string>& frames);
    // The opponents of the match, as the server lists them.
    void setOpponents(const std::string& userList);
    // Starts the stage through the loading flow with this definition and runs until play.
    void startStage(int stage, const std::string& definition, bool landmark = false);
    // The same up to the stage scene, without waiting for play.
    void loadStage(int stage, const std::string& definition, bool landmark = false);
    // Runs frames until the condition holds or `seconds` of game time have passed.
    bool runUntil(const std::function<bool()>& condition, float seconds);

    StageMain* stage() const;
    ScreenMain* screen(bool right) const;
    // A world point on the patch of `id` on a picture: its centre (opaque) or a corner.
    engine::Vec2 patchPoint(bool right, const std::string& id, bool opaque = true) const;
    void tap(const engine::Vec2& at) { runner->tap(at); }
    // Taps the centre of the node's bounds on screen.
    void tapNode(engine::Node* node);
    void find(const std::string& id, bool right = true) { tap(patchPoint(right, id)); }
    // Finds every difference left in the step, alternating pictures.
    void findAllInStep();
    // The commands waiting in the request queue.
    std::vector<std::string> queued() const;
    // Counts the dispatches of an event while the test runs.
    int* count(const char* event);

    std::int64_t clock = 5000;

  private:
    std::vector<std::unique_ptr<int>> counters;
    std::vector<engine::EventListenerCustom*> listeners;
};
