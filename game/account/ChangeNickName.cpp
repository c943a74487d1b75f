/*
 * Shows a popup with the current name in an edit box, sends the edited text and stores the name
 * the server hands back. Entering the scene builds the content once; applying makes a request that
 * `pending` holds until its answer arrives. An accepted answer updates the saved store and
 * UserInfo, announces the change and closes the popup, while a refusal replaces the hint with a
 * reason and leaves the popup open. Leaving the scene abandons a request still held, because its
 * callback points back at the popup.
 */
#include "account/ChangeNickName.h"

#include "app/EventNames.h"
#include "app/StoreKeys.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "net/JsonUtil.h"
#include "net/NetworkRequest.h"
#include "net/ServerCommand.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char INPUT_BACKGROUND[] = "images/popup/stage/contents_cbg.png";
constexpr char APPLY_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect BUTTON_INSETS{20.f, 20.f, 105.f, 37.f};
const engine::Color4B INPUT_COLOUR{125, 66, 47, 255};
const engine::Color4B REFUSAL_COLOUR{255, 120, 90, 255};

}  // namespace

engine::RefPtr<ChangeNickName> ChangeNickName::create() {
    return engine::createWith(&ChangeNickName::initWithParams);
}

bool ChangeNickName::initWithParams() {
    return BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{});
}

// Reasons other than the two known ones, the empty string included, get the general refusal text,
// so a failed request without a usable body still has something to show.
std::string ChangeNickName::refusalTextCode(const std::string& reason) {
    if (reason == "empty") {
        return "popup_msg_nickname_empty";
    }
    if (reason == "reserved") {
        return "popup_msg_nickname_reserved";
    }
    return "popup_msg_nickname_refused";
}

void ChangeNickName::onEnter() {
    BasePopup::onEnter();
    // A popup can enter more than once; building again would add a second set of children under
    // the same tags.
    if (!built) {
        built = true;
        build();
    }
}

void ChangeNickName::onExit() {
    // An answer after the popup is gone has nobody to tell.
    if (pending) {
        // The answer callback captures a bare `this` and does not keep the popup alive, so the
        // request has to be cut off here.
        pending->abandon();
        pending = nullptr;
    }
    BasePopup::onExit();
}

void ChangeNickName::build() {
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 480.f, 400.f, 0.f, -2.f, 0)
        ->setTag(TAG_FRAME);
    if (TextBox* title = PopupBuilder::addText(c, 400, 50, "popup_sans_002", 45,
                                               "popup_title_nickname", 0.f, 150.f, 2)) {
        title->setTag(TAG_TITLE);
    }
    if (TextBox* prompt = PopupBuilder::addText(c, 440, 40, "popup_arial_011", 28,
                                                "popup_msg_enter_nickname", 0.f, 70.f, 2)) {
        prompt->setTag(TAG_PROMPT);
    }
    if (TextBox* message = PopupBuilder::addText(c, 440, 40, "popup_arial_011", 25,
                                                 "popup_msg_anytime", 0.f, 40.f, 2)) {
        message->setTag(TAG_MESSAGE);
    }
    auto background = engine::Scale9Sprite::create(INPUT_BACKGROUND, FRAME_INSETS);
    if (auto input = engine::EditBox::create({400.f, 60.f}, background.get())) {
        input->setMaxLength(MAX_LENGTH);
        input->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
        input->setAnchorPoint({0.5f, 0.5f});
        input->setFont("Arial", 40);
        input->setFontColor(INPUT_COLOUR);
        input->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        input->setText(UserInfo::getInstance()->getUserName());
        input->setPosition(0.f, -40.f);
        c->addChild(input, 3, TAG_INPUT);
    }
    if (SpriteButton* apply = PopupBuilder::addTextButton(
            c, APPLY_BUTTON, BUTTON_INSETS, 266.f, 66.f, "btn_sans_001", 30, "common_button_app",
            0.f, -145.f, [this] { onApplyHandler(); }, 3)) {
        apply->setTag(TAG_APPLY);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 223.f, 181.f, [this] { onClose(); }, 3)) {
        close->setTag(TAG_CLOSE);
    }
}

void ChangeNickName::onApplyHandler() {
    engine::EditBox* input = getInput();
    if (!input) {
        onClose();
        return;
    }
    // Another tap while a name is under way is ignored, so two names are not in flight together.
    if (pending && pending->getState() == REQUEST_SENDING) {
        return;
    }
    // A send that failed is not retried by the queue: a new apply sends afresh.
    if (pending) {
        pending->abandon();
    }
    input->closeKeyboard();
    // Nothing is stored yet: the name counts once the server has taken it.
    pending = ServerCommand::postNickName(
        input->getText(),
        [this](bool ok, rapidjson::Document& response) { onUpdateNicknameHandler(ok, response); });
    pending->send();
}

void ChangeNickName::onUpdateNicknameHandler(bool ok, rapidjson::Document& response) {
    // Cleared whichever way the answer went: onExit then has nothing to abandon when the popup
    // closes below, and a new apply is free to send.
    pending = nullptr;
    // A missing packet_status reads as -1 and so counts as a refusal.
    const bool accepted =
        ok && response.IsObject() && JsonUtil::getInt(response, "packet_status", -1) == 0;
    // The server may have changed the typed text, so its version is the one kept. An accepted
    // answer without a name falls through to the refusal below.
    const std::string name = accepted ? JsonUtil::getStr(response, "name", "") : std::string();
    if (!name.empty()) {
        auto* store = engine::UserDefault::getInstance();
        store->setStringForKey(KEY_USER_NICKNAME, name);
        store->flush();
        // Set before the event goes out, so listeners that read UserInfo find the new name.
        UserInfo::getInstance()->setName(name);
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            EVENT_UPDATE_USERINFO);
        onClose();
        return;
    }
    // The reason takes the hint's place, on two lines if it needs them.
    if (TextBox* message = getMessage()) {
        message->setVisible(false);
    }
    // The box is made at the first refusal and found again by its tag afterwards; later refusals
    // only change its text code.
    TextBox* refusal = getRefusal();
    if (!refusal) {
        refusal =
            PopupBuilder::addText(getContent(), 440, 56, "popup_arial_011", 25, "", 0.f, 20.f, 2);
        if (!refusal) {
            return;
        }
        refusal->setTag(TAG_REFUSAL);
        refusal->setMultiLine(440, 0);
        refusal->changeTextColor(REFUSAL_COLOUR);
    }
    const std::string reason =
        response.IsObject() ? JsonUtil::getStr(response, "reason", "") : std::string();
    refusal->setCode(refusalTextCode(reason));
}

engine::EditBox* ChangeNickName::getInput() const {
    return dynamic_cast<engine::EditBox*>(getContentByTag(TAG_INPUT));
}

TextBox* ChangeNickName::getMessage() const {
    return dynamic_cast<TextBox*>(getContentByTag(TAG_MESSAGE));
}

TextBox* ChangeNickName::getRefusal() const {
    return dynamic_cast<TextBox*>(getContentByTag(TAG_REFUSAL));
}

// Holding a request is not enough: one whose send failed can stay in `pending` until the next
// apply or exit.
bool ChangeNickName::isWaiting() const {
    return pending && pending->getState() == REQUEST_SENDING;
}
