// The settings popup drawn on the CPU and compared with a stored picture, so a switch, a
// button or a text that moves, grows or goes missing shows. Run with GG_UPDATE_SCREENSHOTS=1
// to store the current picture as the new reference.

#include <filesystem>

#include "account/SettingPopup.h"
#include "app/SoundManager.h"
#include "engine/scene/LayerColor.h"
#include "game/account/SettingsFixture.h"

namespace {

TEST_F(SettingsTest, TheSettingsPopupMatchesTheStoredPicture) {
    scene->addChild(engine::LayerColor::create({90, 140, 190, 255}), -1);
    // One switch off, so both frames of the switch sheets are in the picture.
    SoundManager::getInstance()->setVibeEnabled(false);
    SettingPopup* popup = show(SettingPopup::create());
    ASSERT_TRUE(popup->isReady());
    expectScreenshot(std::filesystem::path(__FILE__).parent_path() / "reference", "setting_popup");
}

}  // namespace
