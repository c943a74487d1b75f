// The settings popup and the profile, rating and language popups it opens, drawn on the CPU and
// compared with a stored picture, so a switch, a button or a text that moves, grows or goes missing
// shows. Run with GG_UPDATE_SCREENSHOTS=1 to store the current picture as the new reference.

#include <filesystem>

#include "account/ChangeNickName.h"
#include "account/ChangeProfile.h"
#include "account/RatePopup.h"
#include "account/SettingPopup.h"
#include "app/SoundManager.h"
#include "engine/scene/LayerColor.h"
#include "game/account/SettingsFixture.h"
#include "text/LanguagePopup.h"

namespace {

TEST_F(SettingsTest, TheSettingsPopupMatchesTheStoredPicture) {
    scene->addChild(engine::LayerColor::create({90, 140, 190, 255}), -1);
    // One switch off, so both frames of the switch sheets are in the picture.
    SoundManager::getInstance()->setVibeEnabled(false);
    SettingPopup* popup = show(SettingPopup::create());
    ASSERT_TRUE(popup->isReady());
    expectScreenshot(std::filesystem::path(__FILE__).parent_path() / "reference", "setting_popup");
}

// Each popup alone over the same backdrop as the settings popup it is opened from.
class PopupPictureTest : public SettingsTest {
  protected:
    template <class Popup>
    void expectPicture(const std::string& name) {
        scene->addChild(engine::LayerColor::create({90, 140, 190, 255}), -1);
        show(Popup::create());
        expectScreenshot(std::filesystem::path(__FILE__).parent_path() / "reference", name);
    }
};

TEST_F(PopupPictureTest, TheNicknamePopupMatchesTheStoredPicture) {
    expectPicture<ChangeNickName>("change_nickname");
}

TEST_F(PopupPictureTest, TheAvatarPopupMatchesTheStoredPicture) {
    expectPicture<ChangeProfile>("change_profile");
}

TEST_F(PopupPictureTest, TheRatingPopupMatchesTheStoredPicture) {
    expectPicture<RatePopup>("rate_popup");
}

TEST_F(PopupPictureTest, TheLanguagePopupMatchesTheStoredPicture) {
    expectPicture<LanguagePopup>("language_popup");
}

}  // namespace
