/*
 * Shows the title screen and keeps its login button in step with the host's login state. init()
 * adds the pictures, lets onLoaded() build the buttons and subscribe to the login event, then has
 * onResize() place everything by tag. A press on the login button starts a login or logout and
 * returns at once; the button changes its look later, when the event leads to loginUpdate(). The
 * play button goes straight to GameManager.
 */
#include "account/LoginScene.h"

#include "account/LoginUtil.h"
#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"

namespace {

constexpr char BACKGROUND[] = "images/login/bg.jpg";
constexpr char LOGO[] = "images/login/logo.png";
constexpr char FACEBOOK_ICON[] = "images/common/icon/facebook.png";
constexpr char LOGGED_OUT_PICTURE[] = "images/common/btn/btn_bb.png";
constexpr char LOGGED_IN_PICTURE[] = "images/common/btn/btn_nb.png";
constexpr char PLAY_PICTURE[] = "images/common/btn/btn_yb.png";
const engine::Rect BUTTON_INSETS{20.f, 20.f, 60.f, 60.f};
const engine::Size BUTTON_SIZE{246.f, 76.f};

// Falls back to an empty node when the picture cannot be made, so callers can pass the result on
// without a null check.
engine::RefPtr<engine::Node> buttonPicture(const char* path) {
    auto picture = engine::Scale9Sprite::create(path, BUTTON_INSETS);
    if (!picture) {
        return engine::Node::create();
    }
    picture->setContentSize(BUTTON_SIZE);
    return picture;
}

// Accepts every type from 1 up, so LOGIN_APPLE (2) would count just as LOGIN_FACEBOOK (1) does.
bool loggedIn() {
    return LoginUtil::getInstance()->getLoginType() >= 1;
}

}  // namespace

engine::RefPtr<LoginScene> LoginScene::create() {
    auto layer = engine::makeRef<LoginScene>();
    return layer->init() ? layer : nullptr;
}

engine::RefPtr<engine::Scene> LoginScene::createScene() {
    auto layer = create();
    return wrapInScene(layer);
}

bool LoginScene::init() {
    if (!BaseLayer::init()) {
        return false;
    }
    if (auto background = ImageManager::getSprite(BACKGROUND)) {
        addChild(background, 0, TAG_BACKGROUND);
    }
    if (auto logo = ImageManager::getSprite(LOGO)) {
        addChild(logo, 1, TAG_LOGO);
    }
    // onLoaded() has to come first: onResize() looks the buttons up by tag, so they must already
    // be children to get their positions.
    onLoaded();
    onResize();
    return true;
}

// Meant to run once per scene, as init() does it: another call would add a second pair of buttons
// and a second login listener.
void LoginScene::onLoaded() {
    const bool in = loggedIn();
    auto login = SpriteButton::create(buttonPicture(in ? LOGGED_IN_PICTURE : LOGGED_OUT_PICTURE));
    if (login) {
        if (auto icon = ImageManager::getSprite(FACEBOOK_ICON)) {
            login->addIcon(icon, 40.f, 0.f);
        }
        login->setTextBox("btn_sans_002", 40, in ? "common_button_logout" : "common_button_login",
                          60, 2, 10);
        login->setClickHandler([this](void*) { loginButtonCallback(); });
        addChild(login, 2, TAG_LOGIN_BUTTON);
    }
    auto play = SpriteButton::create(buttonPicture(PLAY_PICTURE));
    if (play) {
        play->setTextBox("btn_sans_001", 40, "common_button_play", 0, 2, 0);
        play->setClickHandler([this](void*) { playButtonCallback(); });
        addChild(play, 2, TAG_PLAY_BUTTON);
    }
    auto listener = engine::EventListenerCustom::create(
        EVENT_FACEBOOK_LOGINUPDATE, [this](engine::EventCustom*) { loginUpdate(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    if (getChildByTag(TAG_BUSY)) {
        removeChildByTag(TAG_BUSY, true);
    }
}

void LoginScene::onResize() {
    GameConfig* config = GameConfig::getInstance();
    // Integer division drops an odd unit, so the centre stays on whole numbers: a width of 1137
    // gives 568.
    const int halfW = config->getWidth() / 2;
    const int halfH = config->getHeight() / 2;
    const float w2 = static_cast<float>(halfW);
    positionByTag(TAG_BACKGROUND, w2, static_cast<float>(halfH), config->getBackgroundScale(),
                  this);
    positionByTag(TAG_LOGO, w2, static_cast<float>(halfH + 50), this);
    // The two x positions are 260 apart and the buttons are 246 wide, which leaves a gap of 14. At
    // a width of 1136 they are 438 and 698.
    positionByTag(TAG_LOGIN_BUTTON, w2 - BUTTON_OFFSET_X, BUTTON_Y, this);
    positionByTag(TAG_PLAY_BUTTON, w2 + BUTTON_OFFSET_X, BUTTON_Y, this);
}

// Null when the button could not be created, so callers test the result.
SpriteButton* LoginScene::getLoginButton() const {
    return dynamic_cast<SpriteButton*>(getChildByTag(TAG_LOGIN_BUTTON));
}

SpriteButton* LoginScene::getPlayButton() const {
    return dynamic_cast<SpriteButton*>(getChildByTag(TAG_PLAY_BUTTON));
}

void LoginScene::loginButtonCallback() {
    // Disabled before the host is called, so a second press cannot start another request
    // meanwhile. The order matters: if the report came back during the call, disabling afterwards
    // would undo the enabling in loginUpdate().
    if (SpriteButton* button = getLoginButton()) {
        button->setEnabled(false);
    }
    if (loggedIn()) {
        LoginUtil::getInstance()->logout();
    } else {
        LoginUtil::getInstance()->login(LoginUtil::LOGIN_FACEBOOK);
    }
}

void LoginScene::playButtonCallback() {
    GameManager::getInstance()->connect();
}

void LoginScene::loginUpdate() {
    if (SpriteButton* button = getLoginButton()) {
        showLoginState(button);
        button->setEnabled(true);
    }
}

// Updates the existing button in place, so its tag, position and click handler need not be set
// again.
void LoginScene::showLoginState(SpriteButton* button) {
    const bool in = loggedIn();
    button->changeTextrue(buttonPicture(in ? LOGGED_IN_PICTURE : LOGGED_OUT_PICTURE));
    button->setTextCode(in ? "common_button_logout" : "common_button_login");
}
