/*
 * Lets the player pick an avatar from a group of round pictures and sends the pick to the server.
 * Whether the social picture is offered is decided once during setup, and that decision shifts the
 * mapping between a button's place and the avatar type in both directions. Applying shows the
 * progress display and posts the type; the completion handler takes the type from the answer into
 * UserInfo, announces it and closes the popup, which also closes when the request failed.
 */
#include "account/ChangeProfile.h"

#include "account/GameCenterUtil.h"
#include "account/LoginUtil.h"
#include "app/EventNames.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "ui/ButtonGroup.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/ProfileSprite.h"
#include "ui/SelectButton.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char PANEL[] = "images/popup/stage/contents_cbg.png";
constexpr char CIRCLE[] = "images/common/icon/profile_circle.png";
constexpr char SOCIAL_DEFAULT[] = "images/common/icon/profile2.png";
constexpr char APPLY_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect BUTTON_INSETS{20.f, 20.f, 105.f, 37.f};
const engine::Color3B SELECTED_TINT{23, 14, 86};
constexpr float CIRCLE_SCALE = 1.1f;
constexpr float CLIP_ALPHA_THRESHOLD = 0.05f;
constexpr int PHOTO_SIZE = 100;

}  // namespace

engine::RefPtr<ChangeProfile> ChangeProfile::create() {
    return engine::createWith(&ChangeProfile::initWithParams);
}

// Either one is enough: a login type above 0 or being signed in to Game Center.
bool ChangeProfile::offersSocialPicture() {
    return LoginUtil::getInstance()->getLoginType() > 0 ||
           GameCenterUtil::getInstance()->isSignedIn();
}

// Turns a stored avatar type into a button's place. With the social picture, which takes place 0,
// type 2 is place 2; without it the built-in avatars move up and type 2 is place 1. A type outside
// the offered range selects place 0, as does type 0 when no social picture is shown.
int ChangeProfile::selectionFor(int avatarType, bool social) {
    if (social) {
        return avatarType >= 0 && avatarType <= BUILT_IN_AVATARS ? avatarType : 0;
    }
    return avatarType >= 1 && avatarType <= BUILT_IN_AVATARS ? avatarType - 1 : 0;
}

// The inverse of selectionFor for places in range: place 1 is type 1 with the social picture and
// type 2 without.
int ChangeProfile::avatarTypeFor(int choice, bool social) {
    return social ? choice : choice + 1;
}

bool ChangeProfile::initWithParams() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 480.f, 520.f, 0.f, -2.f, 0)
        ->setTag(TAG_FRAME);
    PopupBuilder::addNineSlice(c, PANEL, FRAME_INSETS, 400.f, 270.f, 0.f, 25.f, 1)
        ->setTag(TAG_PANEL);
    if (TextBox* title = PopupBuilder::addText(c, 400, 50, "popup_sans_002", 45,
                                               "popup_title_avatar_change", 0.f, 210.f, 2)) {
        title->setTag(TAG_TITLE);
    }
    // Kept in the member because onChangeHandler must map the selection with the same layout the
    // buttons were built with, even if the sign-in state has changed since.
    withSocial = offersSocialPicture();
    const int choices = withSocial ? BUILT_IN_AVATARS + 1 : BUILT_IN_AVATARS;
    engine::RefPtr<ButtonGroup> group = ButtonGroup::create(12, ButtonGroup::HORIZONTAL, 3);
    for (int i = 0; i < choices; ++i) {
        group->addButton(SelectButton::create(createItem(i, false, withSocial),
                                              createItem(i, true, withSocial)));
    }
    // Comes after the buttons are added, since the index refers to them.
    group->setSelectIndex(selectionFor(UserInfo::getInstance()->getAvatarType(), withSocial), true);
    group->setPosition(-122.f, 85.f);
    c->addChild(group, 3, TAG_GROUP);

    if (TextBox* message = PopupBuilder::addText(c, 400, 35, "popup_arial_011", 25,
                                                 "popup_msg_avatar_change", 0.f, -140.f, 2)) {
        message->setTag(TAG_MESSAGE);
    }
    if (SpriteButton* apply = PopupBuilder::addTextButton(
            c, APPLY_BUTTON, BUTTON_INSETS, 266.f, 66.f, "btn_sans_001", 30, "common_button_app",
            0.f, -205.f, [this] { onChangeHandler(); }, 3)) {
        apply->setTag(TAG_APPLY);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 223.f, 241.f, [this] { onClose(); }, 3)) {
        close->setTag(TAG_CLOSE);
    }
    return true;
}

// Builds one look of a button; the group gets a plain and a tinted one for each choice. If the
// circle picture is missing, the item comes back empty and without a size.
engine::RefPtr<engine::Node> ChangeProfile::createItem(int index, bool selected, bool social) {
    auto item = engine::Node::create();
    auto circle = ImageManager::getSprite(CIRCLE);
    if (!circle) {
        return item;
    }
    circle->setScale(CIRCLE_SCALE);
    if (selected) {
        circle->setColor(SELECTED_TINT);
    }
    // The content size leaves out the sprite's own scale, so it is multiplied in to make the item
    // as large as the circle appears.
    const engine::Size size = circle->getContentSize() * CIRCLE_SCALE;
    item->setContentSize(size);
    item->setAnchorPoint({0.5f, 0.5f});
    const engine::Vec2 centre{size.width / 2.f, size.height / 2.f};
    circle->setPosition(centre);
    item->addChild(circle, 0);

    // A second sprite of the same picture, because the first is already a child of the item and
    // the clipping node needs one for its shape.
    auto stencil = ImageManager::getSprite(CIRCLE);
    stencil->setScale(CIRCLE_SCALE);
    auto clip = engine::ClippingNode::create(stencil);
    if (!clip) {
        return item;
    }
    clip->setAlphaThreshold(CLIP_ALPHA_THRESHOLD);
    clip->setPosition(centre);
    // Index 0 gives 0, the social picture, when that is offered, and built-in avatar 1 otherwise.
    const int avatar = index + (social ? 0 : 1);
    engine::RefPtr<engine::Node> picture;
    if (avatar > 0) {
        picture = CommonUtil::getAvatar(avatar);
    } else {
        picture = ProfileSprite::create(UserInfo::getInstance()->getPicture(), SOCIAL_DEFAULT,
                                        PHOTO_SIZE, PHOTO_SIZE);
    }
    if (picture) {
        clip->addChild(picture);
    }
    item->addChild(clip, 1);
    return item;
}

void ChangeProfile::onChangeHandler() {
    ButtonGroup* group = getGroup();
    if (!group) {
        onClose();
        return;
    }
    GameManager::getInstance()->showProgress(false);
    // The callback holds a reference to the popup, so it is still there for the answer even if it
    // was closed meanwhile. The progress display shown above is taken down in onRequestCompleted.
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postUpdateAvatar(
        avatarTypeFor(group->getSelectIndex(), withSocial),
        [self = engine::RefPtr<ChangeProfile>(this)](bool ok, rapidjson::Document& response) {
            self->onRequestCompleted(ok, response);
        }));
}

void ChangeProfile::onRequestCompleted(bool ok, rapidjson::Document& response) {
    GameManager::getInstance()->hideProgress();
    // A refusal carries the type the server kept, so it is applied the same.
    if (ok && response.IsObject() && JsonUtil::findMember(response, "avatartype")) {
        UserInfo::getInstance()->setAvatarType(JsonUtil::getInt(response, "avatartype"));
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            EVENT_UPDATE_USERINFO);
    }
    onClose();
}

ButtonGroup* ChangeProfile::getGroup() const {
    return dynamic_cast<ButtonGroup*>(getContentByTag(TAG_GROUP));
}
