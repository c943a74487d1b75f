/*
 * Lays out a row of capsule buttons for profile, lives, gems and hints, and rewrites their
 * contents when the player's data changes. initWithParams() builds the buttons and records the
 * displayed values in the shown fields; onEnter() then subscribes to the user info event, and
 * onUpdateUserInfo() compares those fields with UserInfo to decide what to redraw. Clicks run the
 * handlers: the profile raises an event, the others pass a popup to showShop(). A button that
 * cannot be built leaves its text or clip null, which the update code tests for.
 */
#include "episode/UserPanel.h"

#include <algorithm>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "episode/PlayerPhoto.h"
#include "shop/GoldBuyPopup.h"
#include "shop/ItemBuyPopup.h"
#include "shop/LifeBuyPopup.h"
#include "text/StringUtil.h"
#include "ui/BasePopup.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"

namespace {

constexpr char CAPSULE[] = "images/panels/cbg_top.png";
constexpr char RING[] = "images/common/icon/profile_circle.png";
constexpr char STAND_BY[] = "images/common/icon/profile2.png";
constexpr char PLUS[] = "images/panels/btn_plus.png";
constexpr char STYLE[] = "ui_arial_001";
constexpr float PHOTO_SIZE = 100.f;
// The item shop opened on its hint items.
constexpr int ITEM_SHOP_HINTS = 4;

// Puts a picture on the parent at z 1, below the texts and the photo at z 2. A picture that cannot
// be loaded gives null and adds nothing, so callers placing mere decoration can ignore the result.
engine::RefPtr<engine::Sprite> piece(const char* path, float x, float y, engine::Node* parent) {
    auto sprite = ImageManager::getSprite(path);
    if (sprite) {
        sprite->setPosition(x, y);
        parent->addChild(sprite, 1);
    }
    return sprite;
}

engine::RefPtr<TextBox> counterText(int w, int size, float x, float y, engine::Node* parent) {
    auto text = TextBox::create(w, 45, STYLE, size, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    text->setPosition(x, y);
    parent->addChild(text, 2);
    return text;
}

}  // namespace

engine::RefPtr<UserPanel> UserPanel::create(int gameState) {
    auto panel = engine::makeRef<UserPanel>();
    return panel->initWithParams(gameState) ? panel : nullptr;
}

// The second number is the fixed LIFE_SHOWN_MAX, not the player's own getLifeMax(), and the first
// is not capped: 7 gives "7/20" and 25 gives "25/20".
std::string UserPanel::formatLives(int life) {
    return std::to_string(life) + "/" + std::to_string(LIFE_SHOWN_MAX);
}

// A negative count is shown as zero: -3 gives "0".
std::string UserPanel::formatHints(int hint) {
    return std::to_string(std::max(0, hint));
}

bool UserPanel::initWithParams(int gameState) {
    if (!engine::Node::init()) {
        return false;
    }
    state = gameState;
    // In any other state the panel succeeds but stays empty, and onUpdateUserInfo() returns early
    // for the same reason.
    if (state != STATE_COUNTERS) {
        return true;
    }
    UserInfo* user = UserInfo::getInstance();
    // Lives, gems and hints are placed relative to half the configured width, whereas the profile
    // keeps 120 units from the left edge of the visible area.
    const float w = static_cast<float>(GameConfig::getInstance()->getWidth() / 2);
    const float left = engine::Director::getInstance()->getVisibleOrigin().x;
    buildProfile(left + 120.f);

    if (SpriteButton* lives = addCounter(TAG_LIFE, w - 115.f, &UserPanel::onLifeShopHandler)) {
        piece("images/panels/icon_film.png", -74.f, 2.f, lives->getCanvas());
        piece(PLUS, 63.f, 2.f, lives->getCanvas());
        lifeText = counterText(86, 22, 0.f, 1.f, lives->getCanvas());
    }
    if (SpriteButton* gems = addCounter(TAG_GEMS, w + 90.f, &UserPanel::onShopGoldHandler)) {
        piece("images/panels/icon_dia.png", -74.f, 2.f, gems->getCanvas());
        piece(PLUS, 63.f, 2.f, gems->getCanvas());
        gemText = counterText(86, 24, 5.f, 2.f, gems->getCanvas());
    }
    // The hint capsule is narrower, so the picture is cut in nine instead of being scaled whole.
    // The inner rectangle leaves 20 units on each side (20 + 132 + 20 = 172 and 20 + 6 + 20 = 46).
    // At width 112 the ends keep their 20 units and the middle shrinks from 132 to 72.
    auto capsule = engine::Scale9Sprite::create(CAPSULE, engine::Rect{0.f, 0.f, 172.f, 46.f},
                                                engine::Rect{20.f, 20.f, 132.f, 6.f});
    if (capsule) {
        capsule->setContentSize({112.f, 46.f});
        if (auto hints = SpriteButton::create(capsule)) {
            hints->setPosition(w + 265.f, 0.f);
            hints->setClickHandler([this](void*) { onShopItemHandler(); });
            addChild(hints, 0, TAG_HINTS);
            piece("images/panels/icon_hint.png", -44.f, 2.f, hints->getCanvas());
            piece(PLUS, 33.f, 2.f, hints->getCanvas());
            hintText = counterText(40, 22, -7.f, 1.f, hints->getCanvas());
        }
    }
    // These fields hold what the texts display. They are filled from the same reads as the first
    // texts, so the first event redraws only what has really changed.
    shownLives = user->getLife();
    shownGems = user->getCoin();
    shownHints = user->getHint();
    shownAvatar = user->getAvatarType();
    if (lifeText) {
        lifeText->setText(formatLives(shownLives));
    }
    if (gemText) {
        gemText->setText(StringUtil::getStringToPrice(shownGems));
    }
    if (hintText) {
        hintText->setText(formatHints(shownHints));
    }
    return true;
}

// Makes a capsule button whose click calls the given member function on this panel. The panel's
// child list keeps the button alive, so the returned pointer is good only while the button remains
// a child; it is null if the capsule could not be made.
SpriteButton* UserPanel::addCounter(int tag, float x, void (UserPanel::*handler)()) {
    auto button = SpriteButton::create(CAPSULE);
    if (!button) {
        return nullptr;
    }
    button->setPosition(x, 0.f);
    button->setClickHandler([this, handler](void*) { (this->*handler)(); });
    addChild(button, 0, tag);
    return button.get();
}

void UserPanel::buildProfile(float x) {
    SpriteButton* profile = addCounter(TAG_PROFILE, x, &UserPanel::onProfileHandler);
    if (!profile) {
        return;
    }
    engine::Node* canvas = profile->getCanvas();
    // The ring is drawn at 0.65 and the photo's stencil, made from the same picture, at 0.59
    // around the same point. The difference leaves a tinted rim visible around the photo.
    if (auto ring = piece(RING, -74.f, 2.f, canvas)) {
        ring->setColor({25, 24, 93});
        ring->setScale(0.65f);
    }
    photoClip = engine::ClippingNode::create(ImageManager::getSprite(RING));
    photoClip->setAlphaThreshold(0.05f);
    photoClip->setPosition(-74.f, 2.f);
    photoClip->setScale(0.59f);
    canvas->addChild(photoClip, 2);
    // Needs photoClip, so it can run only after the clip has been created.
    fillPhoto();
    piece("images/panels/btn_info.png", 63.f, 2.f, canvas);
    scoreText = counterText(70, 22, 0.f, 1.f, canvas);
    scoreText->setText(std::to_string(UserInfo::getInstance()->getScore()));
    if (auto point = ImageManager::getSprite("images/common/icon/point.png")) {
        scoreText->addIcon(point, 3, true);
    }
}

void UserPanel::fillPhoto() {
    // Clears the old photo first, since this also runs on later avatar changes and would otherwise
    // stack pictures.
    photoClip->removeAllChildren();
    UserInfo* user = UserInfo::getInstance();
    if (auto photo = PlayerPhoto::create(user->getAvatarType(), user->getPicture(), STAND_BY,
                                         PHOTO_SIZE, PHOTO_SIZE)) {
        photoClip->addChild(photo);
    }
}

void UserPanel::onEnter() {
    engine::Node::onEnter();
    // Entering the scene again must not register a second listener, or one event would run the
    // update twice.
    if (listening) {
        return;
    }
    listening = true;
    auto listener = engine::EventListenerCustom::create(
        EVENT_UPDATE_USERINFO, [this](engine::EventCustom*) { onUpdateUserInfo(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

void UserPanel::onProfileHandler() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_OPEN_LEADER_BOARD);
}

void UserPanel::onLifeShopHandler() {
    UserInfo* user = UserInfo::getInstance();
    // With lives at or above the player's own maximum, a click does nothing. This limit is
    // separate from the one shown in the text.
    if (user->getLife() < user->getLifeMax()) {
        showShop(LifeBuyPopup::create(0, false));
    }
}

void UserPanel::onShopGoldHandler() {
    showShop(GoldBuyPopup::create());
}

void UserPanel::onShopItemHandler() {
    showShop(ItemBuyPopup::create(ITEM_SHOP_HINTS));
}

void UserPanel::showShop(engine::RefPtr<BasePopup> popup) {
    if (popup) {
        GameManager::getInstance()->showPopup(popup, false);
    }
}

void UserPanel::onUpdateUserInfo() {
    if (state != STATE_COUNTERS) {
        return;
    }
    UserInfo* user = UserInfo::getInstance();
    // The event does not say what changed, so each value is compared with the one on display. If
    // gems stay at 100 while hints go from 2 to 3, only the hint text is rewritten.
    if (gemText && user->getCoin() != shownGems) {
        shownGems = user->getCoin();
        gemText->setText(StringUtil::getStringToPrice(shownGems));
    }
    if (hintText && user->getHint() != shownHints) {
        shownHints = user->getHint();
        hintText->setText(formatHints(shownHints));
    }
    if (lifeText && user->getLife() != shownLives) {
        shownLives = user->getLife();
        lifeText->setText(formatLives(shownLives));
    }
    if (photoClip && user->getAvatarType() != shownAvatar) {
        shownAvatar = user->getAvatarType();
        fillPhoto();
    }
}
