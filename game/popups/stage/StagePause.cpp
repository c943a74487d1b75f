/*
 * Builds the pause popup and turns its presses into game events, a scene change or settings.
 * Resume and retry send an event through the dispatcher and then close; quit asks GameManager to
 * load the current episode instead, with no event. The three switches share addToggle and leave
 * the popup open, each passing its press to SoundManager, which holds the settings.
 * installSessionPopups hands SessionPopups a way to make this popup and a way to recognise it.
 */
#include "popups/stage/StagePause.h"

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "net/SessionPopups.h"
#include "popups/stage/StageButton.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/SpriteToggleButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char PANEL[] = "images/common/cbg/cbg_brown.png";
constexpr char QUIT_BUTTON[] = "images/common/btn/btn_orangy.png";
constexpr char RETRY_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char RETRY_ICON[] = "images/common/icon/retry.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char MUSIC_SHEET[] = "images/popup/common/btn_bgm.png";
constexpr char EFFECTS_SHEET[] = "images/popup/common/btn_effect.png";
constexpr char VIBRATION_SHEET[] = "images/popup/common/btn_vibe.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect PANEL_INSETS{20.f, 20.f, 60.f, 60.f};
constexpr int SWITCH_WIDTH = 101;
constexpr int SWITCH_HEIGHT = 78;

void dispatch(const char* name) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

}  // namespace

engine::RefPtr<StagePause> StagePause::create() {
    return engine::createWith(&StagePause::init);
}

void StagePause::installSessionPopups(SessionPopups& popups) {
    // The second function recognises the popup by dynamic_cast, so a null node or another kind of
    // popup answers false and a derived class would answer true.
    popups.wirePausePopup(
        []() -> engine::RefPtr<engine::Node> { return create(); },
        [](engine::Node* popup) { return dynamic_cast<StagePause*>(popup) != nullptr; });
}

bool StagePause::init() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    createPanel();
    engine::Node* c = getContent();
    // Layers run upwards from the frame at 0 through the panel at 1 and the title at 2 to the
    // buttons and switches at 3, so the backgrounds stay behind the controls.
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 537.f, 388.f, 0.f, -4.f, 0)
        ->setTag(TAG_FRAME);
    PopupBuilder::addNineSlice(c, PANEL, PANEL_INSETS, 487.f, 269.f, 0.f, -32.f, 1)
        ->setTag(TAG_PANEL);
    if (TextBox* title = PopupBuilder::addText(c, 430, 60, "popup_sans_002", 45,
                                               "popup_title_pause", 0.f, 139.f, 2)) {
        title->setTag(TAG_TITLE);
    }
    if (SpriteButton* quit = PopupBuilder::addPictureButton(
            c, QUIT_BUTTON, 0.f, -118.f, [this] { onQuitHandler(); }, 3)) {
        quit->setTextBox("btn_sans_001", 35, "common_button_quit", 0, 6, 2);
        quit->setTag(TAG_QUIT);
    }
    if (SpriteButton* retry = PopupBuilder::addPictureButton(
            c, RETRY_BUTTON, 0.f, -49.f, [this] { onRetryHandler(); }, 3)) {
        retry->setTextBox("btn_sans_001", 35, "common_button_retry", 35, 6, 10);
        retry->addIcon(ImageManager::getSprite(RETRY_ICON).get(), 35.f, 6.f);
        retry->setTag(TAG_RETRY);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 248.f, 170.f, [this] { onResumeHandler(); }, 3)) {
        close->setTag(TAG_CLOSE);
    }
    SoundManager* sound = SoundManager::getInstance();
    // addToggle takes the off state, hence the negation: music enabled gives false and the switch
    // starts unselected. The state is read once, while the popup is built. The switches stand 120
    // apart and are 101 wide, which leaves 19 between them.
    addToggle(MUSIC_SHEET, !sound->isBgmEnabled(), -120.f, TAG_MUSIC,
              &StagePause::onToggleBGMHandler);
    addToggle(EFFECTS_SHEET, !sound->isSoundEnabled(), 0.f, TAG_EFFECTS,
              &StagePause::onToggleSoundHandler);
    addToggle(VIBRATION_SHEET, !sound->isVibeEnabled(), 120.f, TAG_VIBRATION,
              &StagePause::onToggleVibeHandler);
    return true;
}

// The handler comes as a member pointer, which lets one function build all three switches; the
// lambda captures this and calls it on the popup that holds the switch.
void StagePause::addToggle(const char* sheet, bool off, float x, int tag,
                           void (StagePause::*action)()) {
    if (SpriteToggleButton* toggle = PopupBuilder::addSwitch(
            getContent(), sheet, SWITCH_WIDTH, SWITCH_HEIGHT, off, x, 35.f,
            [this, action] { (this->*action)(); }, 3)) {
        toggle->setTag(tag);
    }
}

// The event goes out before onClose, so listeners hear of the resume before the popup begins to
// close.
void StagePause::onResumeHandler() {
    dispatch(EVENT_RESUME);
    onClose();
}

void StagePause::onRetryHandler() {
    dispatch(EVENT_RETRY);
    onClose();
}

void StagePause::onQuitHandler() {
    GameManager::getInstance()->episodeLoading(UserInfo::getInstance()->getCurrentEpisode());
    onClose();
}

void StagePause::onToggleBGMHandler() {
    SoundManager::getInstance()->onBgmSwitch();
}

void StagePause::onToggleSoundHandler() {
    SoundManager::getInstance()->onSoundSwitch();
}

void StagePause::onToggleVibeHandler() {
    SoundManager::getInstance()->onVibeSwitch();
}

SpriteButton* StagePause::getButton(int tag) const {
    return dynamic_cast<SpriteButton*>(getContentByTag(tag));
}

SpriteToggleButton* StagePause::getToggle(int tag) const {
    return dynamic_cast<SpriteToggleButton*>(getContentByTag(tag));
}
