/*
 * Builds the farewell popup for the current city and plays a stamp animation over its flag. The
 * city is read from the profile once, in initWithParams, and the message, the flag and the share
 * all use that stored number. The OK button runs onShareHandler, which shares if the box is ticked
 * and then closes; the close button closes without sharing. The stamp runs on its own timing and
 * reports its end through onAniCompleted, and neither button waits for it.
 */
#include "travel/Departure.h"

#include "app/GameConfig.h"
#include "app/SoundManager.h"
#include "data/UserInfo.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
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
constexpr char PANEL[] = "images/popup/stage/cbg_03.png";
constexpr char HAPPY_FACE[] = "images/common/character/happy.png";
constexpr char CHECK_BACKGROUND[] = "images/common/icon/checkbg_green.png";
constexpr char CHECK_MARK[] = "images/common/icon/check_green.png";
constexpr char YELLOW_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char STAMP[] = "images/popup/citymap/stamp_departure.png";
constexpr char STAMP_SOUND[] = "sound/game/landmark_build.mp3";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect PANEL_INSETS{40.f, 40.f, 2.f, 2.f};
const engine::Rect BUTTON_INSETS{50.f, 33.f, 106.f, 0.f};

}  // namespace

engine::RefPtr<Departure> Departure::create() {
    return engine::createWith(&Departure::initWithParams);
}

bool Departure::initWithParams() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    city = UserInfo::getInstance()->getCurrentEpisode();
    LanguageManager* texts = LanguageManager::getInstace();

    addContent(PopupBuilder::nineSlice(FRAME, FRAME_INSETS, 632.f, 512.f), 480.f, 322.f, true, 0);
    if (auto title =
            TextBox::create(520, 50, "popup_sans_012", 45, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0)) {
        title->setCode("popup_title_departure");
        if (auto face = ImageManager::getSprite(HAPPY_FACE)) {
            // The face is scaled before it is handed to the title as an icon, and the title is
            // placed after that, with the icon already part of it.
            CommonUtil::scaleImage(face, 128.f, 97.f);
            title->addLeftIcon(face, 20, 20);
        }
        addContent(title, 480.f, 121.f, true, 2);
    }
    if (auto message =
            TextBox::create(580, 60, "popup_arial_011", 24, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0)) {
        // The city name is put in by plain text replacement, not by a printf call, so other
        // percent signs in a translation do no harm, and a text without "%s" is shown as it is.
        message->setText(StringUtil::replaceAll(texts->getText("popup_msg_departure"), "%s",
                                                texts->getEpisodeName(city)));
        addContent(message, 480.f, 182.f, true, 2);
    }
    addContent(PopupBuilder::nineSlice(PANEL, PANEL_INSETS, 538.f, 207.f), 480.f, 325.f, true, 1);
    addContent(CommonUtil::getEpisodeFlag(city, 187.f, 93.f, 3), 428.f, 326.f, true, 2);

    // Kept as a member because onShareHandler reads its state later. If it can't be created, the
    // text still appears without a box and OK simply closes.
    shareBox = CustomCheckBox::create(ImageManager::getSprite(CHECK_BACKGROUND).get(),
                                      ImageManager::getSprite(CHECK_MARK).get());
    if (auto share =
            TextBox::create(560, 40, "popup_arial_011", 24, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0)) {
        share->setCode("popup_txt_share_check");
        if (shareBox) {
            share->addLeftIcon(shareBox, 5, 3);
        }
        share->setTag(TAG_SHARE_TEXT);
        addContent(share, 480.f, 462.f, true, 3);
    }
    if (auto ok = SpriteButton::create(
            PopupBuilder::nineSlice(YELLOW_BUTTON, BUTTON_INSETS, 226.f, 66.f).get())) {
        ok->setTextBox("btn_sans_001", 35, "common_button_ohyeah", 0, 0, 0);
        ok->setClickHandler([this](void*) { onShareHandler(); });
        ok->setTag(TAG_OK_BUTTON);
        addContent(ok, 480.f, 523.f, true, 3);
    }
    if (auto close = SpriteButton::create(CLOSE_BUTTON)) {
        close->setClickHandler([this](void*) { onClose(); });
        close->setTag(TAG_CLOSE_BUTTON);
        addContent(close, 775.f, 86.f, true, 3);
    }
    if (auto stamp = ImageManager::getSprite(STAMP)) {
        // The stamp starts hidden at three times its size. After 0.4 seconds it is shown and
        // shrinks to its normal size in 0.5, so onAniCompleted runs about 0.9 seconds after the
        // action starts. Show has to come before the scaling, or the movement would not be seen.
        stamp->setVisible(false);
        stamp->setScale(3.f);
        stamp->setTag(TAG_STAMP);
        addContent(stamp, 567.f, 326.f, true, 4);
        stamp->runAction(engine::Sequence::create(
            engine::DelayTime::create(STAMP_DELAY), engine::Show::create(),
            engine::EaseBackInOut::create(engine::ScaleTo::create(STAMP_TIME, 1.f)),
            engine::CallFunc::create([this] { onAniCompleted(); })));
    }
    return true;
}

// Called as the last step of the stamp's sequence, so the sound falls on the moment the stamp
// lands. If the stamp picture is missing there is no sequence, and stampDone stays false.
void Departure::onAniCompleted() {
    stampDone = true;
    SoundManager::getInstance()->playSound(STAMP_SOUND);
}

std::string Departure::shareLink(int c) {
    return TravelText::sharePage("episode_departure", "episode=" + std::to_string(c));
}

std::string Departure::shareImage(int c) {
    // A picture of the content server, not of the game's own files.
    std::string address;
    // The base address and the path are joined without a separator, so m_ContentUrl has to end in
    // a slash. For city 5 the added part is "images/posting/episode/episode_5.png?v=1".
    StringUtil::formatStr(address, "%simages/posting/episode/episode_%d.png?v=%d",
                          GameConfig::m_ContentUrl.c_str(), c, 1);
    return address;
}

// The share is started before onClose, while the popup is still open. The close follows whether or
// not the box was ticked.
void Departure::onShareHandler() {
    if (shareBox && shareBox->isChecked()) {
        TravelText::share(shareLink(city), "posting_msg_departure", shareImage(city));
    }
    onClose();
}

// Null when no button was created under that tag.
SpriteButton* Departure::getOkButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_OK_BUTTON));
}
