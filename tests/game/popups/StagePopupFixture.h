#pragma once

#include <string>
#include <vector>

#include "game/ui/UiTestFixture.h"

// The UI fixture with the stage popups' pictures (plain colours at the assets' sizes) and
// texts, a profile of a player in the given city, and an empty landmark table.
class StagePopupTest : public UiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The profile the popups read: progress, gems, stars per stage and landmark.
    void setProfile(const std::string& json);
    // The popup shown on the scene and given time to enter.
    template <class Popup>
    Popup* show(engine::RefPtr<Popup> popup) {
        EXPECT_NE(popup, nullptr);
        GameManager::getInstance()->showPopup(popup, false);
        wait(0.55f);
        return popup.get();
    }
    // Taps the node's centre (it must be on the screen).
    void tapNode(engine::Node* node);
    // Makes `stage` the current stage state as a granted start with `playIdx` would, with
    // a find at each of `findTimes`, and comes back to a scene of its own (no stage scene).
    void loadStage(int stage, const std::string& playIdx, const std::vector<float>& findTimes);
};
