/*
 * Announces the unlocked hint item and confirms it to the server. Everything on show is fixed, so
 * the whole popup is built at creation without asking the server first. The accept button sends
 * the unlock command, and its answer updates the profile if it carries hints. The popup closes
 * after the answer, whether or not the command succeeded.
 */
#include "shop/ItemUnlock.h"

#include <rapidjson/document.h>

#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "data/UserInfo.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "shop/ShopUi.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char TITLE_PLATE[] = "images/common/cbg/cbg_title.png";
constexpr char PANEL[] = "images/common/cbg/cbg_brown.png";
constexpr char HAPPY[] = "images/common/character/happy.png";
constexpr char SHADOW[] = "images/common/character/shadow.png";
constexpr char GIFT_BOX[] = "images/popup/item/cbg_giftbox.png";
constexpr char ITEM_PLATE[] = "images/popup/item/cbg_item.png";
constexpr char HINT[] = "images/common/item/hint.png";
constexpr char COUNT_PLATE[] = "images/common/item/cbg_count.png";
constexpr char YELLOW_BUTTON[] = "images/common/btn/btn_yellow.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect BUTTON_INSETS{50.f, 33.f, 126.f, 0.f};
// The hints an unlock starts with, as the server grants them.
constexpr char UNLOCKED_HINTS[] = "3";
constexpr int Z_FRAME = 0;
constexpr int Z_PANEL = 1;
constexpr int Z_PIECE = 2;
constexpr int Z_TOP = 3;

}  // namespace

engine::RefPtr<ItemUnlock> ItemUnlock::create() {
    return engine::createWith(&ItemUnlock::initWithParams);
}

// Builds the picture row from the same images as the gift popup, with the hint and its count plate
// already in place. The open sound is played here too, so it belongs to creation and not to
// entering the stage.
bool ItemUnlock::initWithParams() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 575.f, 367.f, 0.f, -18.f, Z_FRAME);
    PopupBuilder::addPicture(c, TITLE_PLATE, 0.f, 164.f, Z_PANEL);
    PopupBuilder::addText(c, 250, 45, "popup_sans_006", 30, "popup_txt_item_unlock", 0.f, 186.f,
                          Z_PIECE);
    PopupBuilder::addNineSlice(c, PANEL, FRAME_INSETS, 504.f, 160.f, 0.f, 23.f, Z_PANEL);
    PopupBuilder::addPicture(c, HAPPY, -155.f, 48.f, Z_PIECE, 173.f, 132.f);
    PopupBuilder::addPicture(c, SHADOW, -157.f, -36.f, Z_PANEL, 92.f, 19.f);
    PopupBuilder::addPicture(c, GIFT_BOX, 31.f, 4.f, Z_PANEL);
    PopupBuilder::addPicture(c, ITEM_PLATE, 149.f, 22.f, Z_PIECE);
    PopupBuilder::addPicture(c, HINT, 162.f, 23.f, Z_TOP);
    PopupBuilder::addPicture(c, COUNT_PLATE, 222.f, 73.f, Z_TOP);
    // This number is only drawn. The player's real hint count comes from the server's answer in
    // onAcceptComplete, so a change here alters the picture and not the grant.
    ShopUi::addPlainText(c, 40, 40, "popup_sans_011", 30, UNLOCKED_HINTS, 222.f, 73.f, Z_TOP + 1);
    if (TextBox* note = PopupBuilder::addText(c, 500, 50, "popup_arial_011", 24,
                                              "popup_msg_item_unlock", 0.f, -90.f, Z_PIECE)) {
        note->setMultiLine(500, 0);
    }
    acceptButton =
        PopupBuilder::addTextButton(c, YELLOW_BUTTON, BUTTON_INSETS, 226.f, 66.f, "btn_sans_001",
                                    35, "common_button_accept", 0.f, -148.f, nullptr, Z_PIECE);
    if (acceptButton) {
        acceptButton->setTag(TAG_ACCEPT);
        // The false argument leaves the button off after its tap, as on the gift popup's receive
        // button, so one popup sends one unlock command.
        acceptButton->setClickHandler([this](void*) { onAcceptHandler(); }, false);
    }
    SoundManager::getInstance()->playSound(OPEN_SOUND);
    return true;
}

void ItemUnlock::onAcceptHandler() {
    GameManager::getInstance()->showProgress(false);
    // The reference held by the callback keeps the popup alive until the answer has been handled.
    engine::RefPtr<ItemUnlock> self(this);
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postItemUnlock(
        [self](bool ok, rapidjson::Document& answer) { self->onAcceptComplete(ok, answer); }));
}

void ItemUnlock::onAcceptComplete(bool ok, rapidjson::Document& response) {
    GameManager::getInstance()->hideProgress();
    // The profile is updated only from an answer that has a "hint" member; a failed request or an
    // answer without it leaves the profile alone.
    if (ok && JsonUtil::findMember(response, "hint")) {
        UserInfo::getInstance()->setUserInfo(response);
    }
    // Outside the condition on purpose of flow: the accept button is off by now, so the popup has
    // to close after a failure as well.
    onClose();
}
