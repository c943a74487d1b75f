/*
 * Builds the small prompts the game shows for quitting, lost connections and session errors.
 * initWithParams lays down the frame, the panel and a clipping node that are common to all kinds,
 * then switches on the kind to a create method that adds title, message, pictures and action
 * button. The buttons lead to the handlers at the end, and each handler closes the popup before it
 * does anything else. The tags set while building are what the getters search by, so a widget
 * without its tag cannot be found later.
 */
#include "account/SystemPopup.h"

#include "app/GameManager.h"
#include "engine/nodes/ClippingNode.h"
#include "net/NetworkHandler.h"
#include "net/SessionPopups.h"
#include "shop/IapUtil.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char PANEL[] = "images/common/cbg/cbg_brown.png";
constexpr char ACTION_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char NORMAL_FACE[] = "images/common/character/normal.png";
constexpr char SURPRISED_FACE[] = "images/common/character/surprised.png";
constexpr char HAT[] = "images/popup/common/hat.png";
constexpr char WIFI[] = "images/popup/common/wifi.png";
constexpr char MAINTENANCE[] = "images/popup/common/maintenance.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect PANEL_INSETS{20.f, 20.f, 60.f, 60.f};
const engine::Rect BUTTON_INSETS{50.f, 33.f, 126.f, 0.f};
// Stencil texels at or below this alpha do not count, so the panel's round corners clip.
constexpr float CLIP_ALPHA_THRESHOLD = 0.05f;

// Drawing order from back to front. Pictures stand above the clip so that the hat covers the face,
// which is a child of the clip.
constexpr int Z_FRAME = 0;
constexpr int Z_PANEL = 1;
constexpr int Z_CLIP = 2;
constexpr int Z_PICTURE = 3;
constexpr int Z_TEXT = 4;
constexpr int Z_BUTTON = 5;

}  // namespace

engine::RefPtr<SystemPopup> SystemPopup::create(int kind, const std::string& text,
                                                Callback callback) {
    engine::RefPtr<SystemPopup> popup =
        engine::createWith(&SystemPopup::initWithParams, kind, text);
    // A failed init leaves popup null. The callback is stored only after init, so the building
    // code cannot rely on it.
    if (popup) {
        popup->setCallback(std::move(callback));
    }
    return popup;
}

// Hands over two functions, one that makes a prompt from its kind alone and one that closes by the
// back key, so SessionPopups can work without knowing this class.
void SystemPopup::installSessionPopups(SessionPopups& popups) {
    popups.wireSystemPopup(
        [](int kind) -> engine::RefPtr<engine::Node> { return create(kind, "", nullptr); },
        &BasePopup::closeByBackKey);
}

bool SystemPopup::initWithParams(int popupKind, const std::string& text) {
    // The base class has to be set up before getContent() is used below; on failure nothing is
    // added.
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    kind = popupKind;
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 565.f, 416.f, 0.f, 1.f, Z_FRAME)
        ->setTag(TAG_FRAME);
    PopupBuilder::addNineSlice(c, PANEL, PANEL_INSETS, 497.f, 142.f, 0.f, 49.f, Z_PANEL)
        ->setTag(TAG_PANEL);

    // The stencil is taller than the panel, 166 against 142, and sits higher, 63 against 49. If
    // both are placed by their centres, the bottoms nearly meet (-20 and -22) while the stencil's
    // top reaches 146 against 120. The character may thus rise above the panel but is cut off near
    // its lower edge.
    auto stencil = PopupBuilder::nineSlice(PANEL, PANEL_INSETS, 497.f, 166.f);
    stencil->setPosition(0.f, 63.f);
    auto clipping = engine::ClippingNode::create(stencil);
    clipping->setAlphaThreshold(CLIP_ALPHA_THRESHOLD);
    clipping->setPosition(0.f, 0.f);
    c->addChild(clipping, Z_CLIP, TAG_CLIP);
    // A plain pointer, since the content node holds the clipping node as its child. It must be set
    // before the switch, because the create methods add the face to it.
    clip = clipping;

    switch (kind) {
        case POPUP_EXIT:
            createExit();
            break;
        case POPUP_LOST_CONNECT:
            createLostConnect();
            break;
        case POPUP_LOST_INTERNET:
            createLostInternet();
            break;
        case POPUP_INTERNET_CHECK:
            createInternetCheck();
            break;
        case POPUP_FACEBOOK_SESSION:
            createSessionError(text);
            break;
        default:
            // An unknown kind gets no action button, so the close button gives the player a way
            // out.
            addCloseButton();
            break;
    }
    return true;
}

void SystemPopup::addTitle(const std::string& code) {
    if (TextBox* title = PopupBuilder::addText(getContent(), 480, 50, "popup_sans_002", 45, code,
                                               0.f, 163.f, Z_TEXT)) {
        title->setTag(TAG_TITLE);
    }
}

// Returns the text box, or null if none was made, so that createSessionError can put other text
// into it.
TextBox* SystemPopup::addMessage(const std::string& code) {
    TextBox* message = PopupBuilder::addText(getContent(), 480, 88, "popup_arial_011", 24, code,
                                             0.f, -68.f, Z_TEXT);
    if (message) {
        message->setTag(TAG_MESSAGE);
    }
    return message;
}

// The member pointer lets each create method choose its handler while the look and place of the
// button stay the same for all.
void SystemPopup::addActionButton(const std::string& code, void (SystemPopup::*action)()) {
    SpriteButton* button = PopupBuilder::addTextButton(
        getContent(), ACTION_BUTTON, BUTTON_INSETS, 226.f, 66.f, "btn_sans_001", 35, code, 0.f,
        -149.f, [this, action] { (this->*action)(); }, Z_BUTTON);
    if (button) {
        button->setTag(TAG_ACTION);
    }
}

void SystemPopup::addCloseButton() {
    if (SpriteButton* button = PopupBuilder::addPictureButton(
            getContent(), CLOSE_BUTTON, 269.f, 195.f, [this] { onTimerClose(); }, Z_BUTTON)) {
        button->setTag(TAG_CLOSE);
    }
}

void SystemPopup::addConnectionPictures() {
    // The face goes into the clip and the hat onto the content at the same x, so the stencil trims
    // the face but never the hat.
    if (engine::Node* face =
            PopupBuilder::addPicture(clip, NORMAL_FACE, -80.f, 43.f, 0, 181.f, 154.f)) {
        // Has the same value as TAG_FRAME. The two do not clash because this node's parent is the
        // clip, not the content.
        face->setTag(TAG_CHARACTER);
    }
    if (engine::Node* hat = PopupBuilder::addPicture(getContent(), HAT, -80.f, 88.f, Z_PICTURE)) {
        hat->setTag(TAG_HAT);
    }
    if (engine::Node* wifi = PopupBuilder::addPicture(getContent(), WIFI, 81.f, 48.f, Z_PICTURE)) {
        wifi->setTag(TAG_PICTURE);
    }
}

void SystemPopup::createExit() {
    addTitle("popup_title_quitgame");
    addMessage("popup_msg_quitgame");
    if (engine::Node* face = PopupBuilder::addPicture(clip, SURPRISED_FACE, 0.f, 53.f)) {
        face->setTag(TAG_CHARACTER);
    }
    addActionButton("common_button_quit_now", &SystemPopup::onQuitGameHandler);
    addCloseButton();
}

void SystemPopup::createLostConnect() {
    // The stalled queue moves again only through the button: the back key must not hide it.
    setClosableByBackKey(false);
    addTitle("popup_title_reconnect");
    addMessage("popup_msg_reconnect");
    addConnectionPictures();
    addActionButton("common_button_retry", &SystemPopup::onReconnect);
}

void SystemPopup::createLostInternet() {
    // There is no close button here either, so the restart button is the only control this prompt
    // offers.
    setClosableByBackKey(false);
    addTitle("popup_title_restart");
    addMessage("popup_msg_restart");
    addConnectionPictures();
    addActionButton("common_button_restart", &SystemPopup::onReload);
}

// Only informs: the button closes the prompt and nothing is sent again. The back key is not turned
// off, unlike in the two prompts above.
void SystemPopup::createInternetCheck() {
    addTitle("popup_title_check_connect");
    addMessage("popup_msg_check_connect");
    addConnectionPictures();
    addActionButton("common_button_okay", &SystemPopup::onTimerClose);
}

void SystemPopup::createSessionError(const std::string& text) {
    addTitle("popup_title_facebookerror");
    if (TextBox* message = addMessage(text.empty() ? "popup_msg_reconnect" : "")) {
        if (!text.empty()) {
            // Set before the text so that the text is laid out with it; 480 repeats the width
            // addMessage gives the box.
            message->setMultiLine(480, 0);
            message->setText(text);
        }
    }
    if (engine::Node* picture =
            PopupBuilder::addPicture(getContent(), MAINTENANCE, 80.f, 49.f, Z_PICTURE)) {
        picture->setTag(TAG_PICTURE);
    }
    addActionButton("common_button_okay", &SystemPopup::onTimerClose);
}

void SystemPopup::onQuitGameHandler() {
    onClose();
    GameManager::getInstance()->endGame();
}

void SystemPopup::onReconnect() {
    onClose();
    GameManager::getInstance()->showProgress(false);
    NetworkHandler::getInstance()->reconnect();
}

void SystemPopup::onReload() {
    onClose();
    // Emptied before the scene changes, so the login scene does not start with requests left from
    // the old session.
    NetworkHandler::getInstance()->reset();
    // A purchase whose outcome never came must not block every later one.
    IapUtil::getInstance()->clearBusy();
    GameManager::getInstance()->changeScene(SCENE_LOGIN, 1, 1);
}

void SystemPopup::onTimerClose() {
    onClose();
}

// Null when the kind has no such widget. A prompt of unknown kind has no title, message or action
// button, and only it and the quit prompt have a close button. The other getters follow the same
// rule.
TextBox* SystemPopup::getTitle() const {
    return dynamic_cast<TextBox*>(getContentByTag(TAG_TITLE));
}

TextBox* SystemPopup::getMessage() const {
    return dynamic_cast<TextBox*>(getContentByTag(TAG_MESSAGE));
}

SpriteButton* SystemPopup::getActionButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_ACTION));
}

SpriteButton* SystemPopup::getCloseButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_CLOSE));
}
