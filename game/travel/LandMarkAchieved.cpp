/*
 * Builds the popup for a landmark just earned and reports the landmark to the server when the
 * popup enters the scene. Creation does the layout and plays the sound; onEnter sends the request
 * once and shows the progress display, which onRequestCompleted takes down again. That answer step
 * also tells the map, through the static EpisodeMain::m_UpdateLandmark, which landmark to update.
 * Sharing is separate from the request: onShareHandler looks at the check box and closes the
 * popup.
 */
#include "travel/LandMarkAchieved.h"

#include <rapidjson/document.h>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "data/UserInfo.h"
#include "data/UserStage.h"
#include "engine/nodes/Sprite.h"
#include "episode/EpisodeMain.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "stage/StageInfo.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "travel/TravelText.h"
#include "ui/CommonUtil.h"
#include "ui/CustomCheckBox.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/popup/stage/frame_landmark.png";
constexpr char HAPPY_FACE[] = "images/common/character/happy.png";
constexpr char PANEL[] = "images/popup/stage/cbg_01.png";
constexpr char PICTURE_FRAME[] = "images/popup/stage/cbg_02.png";
constexpr char LINE[] = "images/popup/stage/cbg_line.png";
constexpr char CHECK_BACKGROUND[] = "images/common/icon/checkbg_green.png";
constexpr char CHECK_MARK[] = "images/common/icon/check_green.png";
constexpr char YELLOW_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char FALLBACK_NAME[] = "Landmark";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect PANEL_INSETS{20.f, 20.f, 60.f, 60.f};
const engine::Rect BUTTON_INSETS{50.f, 33.f, 106.f, 0.f};

// Adds a centred text at z 3 and returns it so that the caller can tag it or give it an icon. Null
// means that nothing was added.
TextBox* addText(BasePopup* popup, int w, int h, const std::string& style, int size,
                 const std::string& text, float x, float y) {
    auto box = TextBox::create(w, h, style, size, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    if (!box) {
        return nullptr;
    }
    box->setText(text);
    popup->addContent(box, x, y, true, 3);
    return box;
}

}  // namespace

engine::RefPtr<LandMarkAchieved> LandMarkAchieved::create(int landmark) {
    return engine::createWith(&LandMarkAchieved::initWithParams, landmark);
}

bool LandMarkAchieved::initWithParams(int built) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    landmark = built;
    LanguageManager* texts = LanguageManager::getInstace();
    // The city is the one the player is in, not one worked out from the landmark's number, so flag
    // and name fit the picture only while the player is in that landmark's city.
    const int city = UserInfo::getInstance()->getCurrentEpisode();
    addContent(PopupBuilder::nineSlice(FRAME, FRAME_INSETS, 657.f, 548.f), 480.f, 322.f, true, 0);
    if (auto face = ImageManager::getSprite(HAPPY_FACE)) {
        CommonUtil::scaleImage(face, 128.f, 97.f);
        addContent(face, 255.f, 75.f, true, 2);
    }
    addText(this, 420, 50, "popup_sans_012", 45, texts->getText("popup_title_landmark_achieved"),
            530.f, 97.f);
    addText(this, 580, 40, "popup_arial_011", 24, texts->getText("popup_msg_landmark_achieved"),
            480.f, 146.f);
    // The layers build up from here: the panel at z 1, the picture's frame at 2, and the picture,
    // flag, line and texts at 3.
    addContent(PopupBuilder::nineSlice(PANEL, PANEL_INSETS, 581.f, 273.f), 480.f, 309.f, true, 1);
    addContent(PopupBuilder::nineSlice(PICTURE_FRAME, PANEL_INSETS, 359.f, 231.f), 570.f, 310.f,
               true, 2);
    addContent(ImageManager::getSprite("images/landmark/" + std::to_string(landmark) + ".png"),
               571.f, 309.f, true, 3);
    addContent(CommonUtil::getEpisodeFlag(city, 135.f, 68.f, 0), 292.f, 257.f, true, 3);
    addContent(ImageManager::getSprite(LINE), 292.f, 348.f, true, 3);
    addText(this, 135, 30, "popup_arial_008", 24, texts->getEpisodeName(city), 292.f, 336.f);
    if (TextBox* name = addText(this, 135, 26, "popup_arial_011", 20,
                                TravelText::landmarkName(landmark, FALLBACK_NAME), 292.f, 360.f)) {
        name->setTag(TAG_NAME);
    }
    shareBox = CustomCheckBox::create(ImageManager::getSprite(CHECK_BACKGROUND).get(),
                                      ImageManager::getSprite(CHECK_MARK).get());
    // The icon needs both the text and the box, so the condition tests the two together. A text
    // without a box stays on the popup.
    if (TextBox* share = addText(this, 560, 40, "popup_arial_011", 24,
                                 texts->getText("popup_txt_share_check"), 480.f, 480.f);
        share && shareBox) {
        share->addLeftIcon(shareBox, 5, 3);
    }
    if (auto ok = SpriteButton::create(
            PopupBuilder::nineSlice(YELLOW_BUTTON, BUTTON_INSETS, 226.f, 66.f).get())) {
        ok->setTextBox("btn_sans_001", 35, "common_button_ohyeah", 0, 0, 0);
        ok->setClickHandler([this](void*) { onShareHandler(); });
        ok->setTag(TAG_OK_BUTTON);
        addContent(ok, 480.f, 542.f, true, 4);
    }
    if (auto close = SpriteButton::create(CLOSE_BUTTON)) {
        close->setClickHandler([this](void*) { onClose(); });
        addContent(close, 788.f, 67.f, true, 4);
    }
    // Played during creation, not in onEnter, so entering the scene again does not repeat it.
    SoundManager::getInstance()->playSound(EARN_SOUND);
    return true;
}

void LandMarkAchieved::onEnter() {
    BasePopup::onEnter();
    // onEnter can run more than once for the same popup. The flag is set before the request goes
    // out, so a landmark is posted once per popup.
    if (sent) {
        return;
    }
    sent = true;
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    GameManager::getInstance()->showProgress(false);
    // The callback holds a counted reference, which keeps the popup alive until the answer arrives
    // even if the player has closed it by then. A bare this could point to a destroyed object.
    engine::RefPtr<LandMarkAchieved> self(this);
    // Without a stage info the request still goes out, with step 1 and a find count of 0.
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postLandmarkCompleted(
        landmark, info ? info->step : 1, info ? info->getFindCount() : 0,
        [self](bool ok, rapidjson::Document& answer) { self->onRequestCompleted(ok, answer); }));
}

// Neither the success flag nor the answer is read: the progress display goes away and booked
// becomes true after a failure too. So booked means that the request has ended, not that the
// server accepted it.
void LandMarkAchieved::onRequestCompleted(bool, rapidjson::Document&) {
    GameManager::getInstance()->hideProgress();
    booked = true;
    const UserStage* record = UserInfo::getInstance()->getLandmarkStage(landmark);
    // No record, or one with 0 stars, counts as new to the player. With 1 star or more
    // m_UpdateLandmark keeps its earlier value, so an old landmark is not announced again.
    if (!record || record->star == 0) {
        EpisodeMain::m_UpdateLandmark = landmark;
    }
}

std::string LandMarkAchieved::shareLink(int l) {
    return TravelText::sharePage("landmark_achieved", "stage=" + std::to_string(l));
}

std::string LandMarkAchieved::shareImage(int l) {
    // A picture of the content server, not of the game's own files.
    std::string address;
    // As the format adds no slash after the first part, m_ContentUrl must bring its own. Landmark
    // 9 adds "images/posting/landmark/9.png?v=1".
    StringUtil::formatStr(address, "%simages/posting/landmark/%d.png?v=%d",
                          GameConfig::m_ContentUrl.c_str(), l, 1);
    return address;
}

// Closes in either case and does not wait for the server's answer. A missing check box counts as
// not ticked.
void LandMarkAchieved::onShareHandler() {
    if (shareBox && shareBox->isChecked()) {
        TravelText::share(shareLink(landmark), "posting_msg_landmark_achieved",
                          shareImage(landmark));
    }
    onClose();
}

// Looks the button up by its tag; null if its creation failed.
SpriteButton* LandMarkAchieved::getOkButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_OK_BUTTON));
}
