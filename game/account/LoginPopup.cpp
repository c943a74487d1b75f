/*
 * Builds a login dialog and passes the sign-in presses to LoginUtil. initWithParams() lays out the
 * frame, the title and the buttons, and onEnter() subscribes to the login event. A sign-in press
 * starts a login but leaves the dialog open. It closes when the event arrives, whatever the
 * outcome, because the handler does not look at the event.
 */
#include "account/LoginPopup.h"

#include "account/LoginUtil.h"
#include "app/EventNames.h"
#include "bridge/HostBridge.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/scene/Director.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char PANEL[] = "images/common/cbg/cbg_brown.png";
constexpr char FACEBOOK_BUTTON[] = "images/common/btn/btn_facebook_signin.png";
constexpr char APPLE_BUTTON[] = "images/common/btn/btn_apple_signin.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
const engine::Rect INSETS{40.f, 40.f, 20.f, 20.f};

}  // namespace

engine::RefPtr<LoginPopup> LoginPopup::create() {
    return engine::createWith(&LoginPopup::initWithParams);
}

bool LoginPopup::initWithParams() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, INSETS, 637.f, 398.f, 0.f, -6.f, 0)->setTag(TAG_FRAME);
    if (TextBox* title = PopupBuilder::addText(c, 550, 120, "popup_sans_002", 45,
                                               "common_button_login", 0.f, 110.f, 2)) {
        title->setTag(TAG_TITLE);
    }
    PopupBuilder::addNineSlice(c, PANEL, INSETS, 587.f, 209.f, 0.f, -70.f, 1)->setTag(TAG_PANEL);
    // The host decides whether there is an Apple button. With both, the buttons sit at y -25 and
    // -115, evenly around the panel's own y of -70; alone, the Facebook button takes -70 itself.
    const bool apple = isAppleLogin();
    if (SpriteButton* facebook = PopupBuilder::addPictureButton(
            c, FACEBOOK_BUTTON, 0.f, apple ? -25.f : -70.f, [this] { onFacebookSignIn(); }, 3)) {
        facebook->setTag(TAG_FACEBOOK);
    }
    if (apple) {
        if (SpriteButton* button = PopupBuilder::addPictureButton(
                c, APPLE_BUTTON, 0.f, -115.f, [this] { onAppleSignIn(); }, 3)) {
            button->setTag(TAG_APPLE);
        }
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 304.f, 179.f, [this] { onClose(); }, 3)) {
        close->setTag(TAG_CLOSE);
    }
    result.flag = false;
    return true;
}

void LoginPopup::onEnter() {
    BasePopup::onEnter();
    // The flag is not cleared again, so entering a second time adds no second listener, which
    // would call onClose() twice for one event.
    if (listeningForLogin) {
        return;
    }
    listeningForLogin = true;
    auto listener = engine::EventListenerCustom::create(
        EVENT_FACEBOOK_LOGINUPDATE, [this](engine::EventCustom*) { loginUpdate(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

void LoginPopup::onFacebookSignIn() {
    LoginUtil::getInstance()->login(LoginUtil::LOGIN_FACEBOOK);
}

void LoginPopup::onAppleSignIn() {
    LoginUtil::getInstance()->login(LoginUtil::LOGIN_APPLE);
}

void LoginPopup::loginUpdate() {
    onClose();
}
