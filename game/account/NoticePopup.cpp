/*
 * Shows a notice whose content and way of closing depend on its kind. initWithParams() builds the
 * shared frame, then either a payment layout with a fixed text and a face, or a plain layout with
 * the caller's message and a close button. The payment kinds end through a timer, the others
 * through the button. Both ways run the stored close action first and then close the popup.
 */
#include "account/NoticePopup.h"

#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char PANEL[] = "images/common/cbg/cbg_brown.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char HAPPY_FACE[] = "images/common/character/happy.png";
constexpr char TEARS_FACE[] = "images/common/character/tears.png";
constexpr char SHADOW[] = "images/common/character/shadow.png";
constexpr char TIMER_KEY[] = "notice.close";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect PANEL_INSETS{20.f, 20.f, 60.f, 60.f};

// Back to front: the shadow lies over the panel but under the character, with the texts and the
// button on top.
constexpr int Z_FRAME = 0;
constexpr int Z_PANEL = 1;
constexpr int Z_SHADOW = 2;
constexpr int Z_CHARACTER = 3;
constexpr int Z_TEXT = 4;
constexpr int Z_BUTTON = 5;

}  // namespace

engine::RefPtr<NoticePopup> NoticePopup::create(int kind, const std::string& text,
                                                Callback callback) {
    engine::RefPtr<NoticePopup> popup =
        engine::createWith(&NoticePopup::initWithParams, kind, text);
    // The callback is set after initWithParams() has run, so nothing in the set-up can rely on it.
    // The test covers a set-up that failed.
    if (popup) {
        popup->setCallback(std::move(callback));
    }
    return popup;
}

bool NoticePopup::initWithParams(int popupKind, const std::string& text) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    kind = popupKind;
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 637.f, 368.f, 0.f, -6.f, Z_FRAME)
        ->setTag(TAG_FRAME);
    PopupBuilder::addNineSlice(c, PANEL, PANEL_INSETS, 587.f, 249.f, 0.f, -34.f, Z_PANEL)
        ->setTag(TAG_PANEL);
    switch (kind) {
        case POPUP_PAYMENT_SUCCESS:
            createPaymentSuccess();
            break;
        case POPUP_PAYMENT_FAIL:
            createPaymentCancel();
            break;
        default:
            // Both text boxes start with empty codes, then the message takes the caller's string
            // as finished text rather than as a code to look up. The payment kinds use their own
            // codes and ignore this string.
            addTexts("", "");
            if (TextBox* message = getMessage(); message && !text.empty()) {
                message->setText(text);
            }
            if (SpriteButton* close = PopupBuilder::addPictureButton(
                    c, CLOSE_BUTTON, 297.f, 158.f, [this] { onTimerClose(); }, Z_BUTTON)) {
                close->setTag(TAG_CLOSE);
            }
            break;
    }
    if (engine::Node* shadow =
            PopupBuilder::addPicture(c, SHADOW, -178.f, -139.f, Z_SHADOW, 111.f, 24.f)) {
        shadow->setTag(TAG_SHADOW);
    }
    // These two kinds get no close button, so the timer is what ends them. The other kinds must
    // not be timed, since they wait for the player.
    if (kind == POPUP_PAYMENT_SUCCESS || kind == POPUP_PAYMENT_FAIL) {
        scheduleOnce([this](float dt) { onTimerHandler(dt); }, AUTO_CLOSE_DELAY, TIMER_KEY);
    }
    return true;
}

void NoticePopup::addTexts(const std::string& titleCode, const std::string& messageCode) {
    engine::Node* c = getContent();
    if (TextBox* title = PopupBuilder::addText(c, 360, 50, "popup_sans_002", 36, titleCode, 0.f,
                                               135.f, Z_TEXT)) {
        title->setTag(TAG_TITLE);
    }
    if (TextBox* message = PopupBuilder::addText(c, 320, 250, "popup_arial_011", 30, messageCode,
                                                 90.f, -40.f, Z_TEXT)) {
        message->setTag(TAG_MESSAGE);
    }
}

void NoticePopup::addCharacter(const std::string& path, float w, float h, float x, float y) {
    if (engine::Node* face =
            PopupBuilder::addPicture(getContent(), path, x, y, Z_CHARACTER, w, h)) {
        face->setTag(TAG_CHARACTER);
    }
}

void NoticePopup::createPaymentSuccess() {
    addTexts("popup_title_payment_success", "popup_msg_payment_success");
    addCharacter(HAPPY_FACE, 208.f, 159.f, -174.f, -17.f);
}

void NoticePopup::createPaymentCancel() {
    addTexts("popup_title_payment_failure", "popup_msg_payment_failure");
    addCharacter(TEARS_FACE, 172.f, 158.f, -175.f, -18.f);
}

// Moves the action into a local and clears the member before the call. If the action itself leads
// back here, the member is already empty and nothing runs twice. The explicit null is needed
// because a moved-from std::function is not guaranteed to be empty.
void NoticePopup::runCloseAction() {
    if (closeAction) {
        std::function<void()> action = std::move(closeAction);
        closeAction = nullptr;
        action();
    }
}

void NoticePopup::onTimerHandler(float) {
    // The action runs while the popup is still open; onClose() comes last.
    runCloseAction();
    onClose();
}

void NoticePopup::onTimerClose() {
    runCloseAction();
    onClose();
}

TextBox* NoticePopup::getTitle() const {
    return dynamic_cast<TextBox*>(getContentByTag(TAG_TITLE));
}

TextBox* NoticePopup::getMessage() const {
    return dynamic_cast<TextBox*>(getContentByTag(TAG_MESSAGE));
}

// Null for the payment kinds, which have no such button.
SpriteButton* NoticePopup::getCloseButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_CLOSE));
}
