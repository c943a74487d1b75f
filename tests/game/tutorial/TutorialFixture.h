#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "game/ui/UiTestFixture.h"

class GameTutorial;
class SpriteButton;

// The UI fixture with the overlay's pictures, texts and styles, the real marker table, and
// a full-screen game layer under the overlay that counts the touches reaching it.
class TutorialTest : public UiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The overlay of these steps on the scene, as the openers put it there.
    GameTutorial* show(const std::vector<int>& steps, int param);
    // The scene's overlay, or null once it is gone.
    GameTutorial* overlay() const;
    // The button of the step's speech box.
    SpriteButton* boxButton() const;
    void tapAt(const engine::Vec2& at) { runner->tap(at); }
    void tapNode(engine::Node* node);
    // Sets the profile from its JSON answer.
    static void setProfile(const std::string& json);
    // Where the map puts the marker of stage n, and where its hole is drawn.
    static engine::Vec2 holeOfStage(int n);

    int touchesBelow = 0;
    int closes = 0;

  private:
    engine::RefPtr<engine::Node> game;
    engine::EventListenerCustom* closeListener = nullptr;
};
