/*
 * Fetches a gift from the server, shows it and claims it when the player taps receive. The first
 * entry sends the request, and the pieces are built only when a valid answer arrives, so a failed
 * request closes the popup without drawing a gift. The tap sends a second request, whose answer
 * updates the player's counters. After that the popup closes at once, or, for gems, once a gem has
 * flown to the corner. `kind` selects the welcome-back or the indexed server command in both
 * requests.
 */
#include "shop/ItemGift.h"

#include <rapidjson/document.h>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "shop/ShopUi.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char TITLE_PLATE[] = "images/common/cbg/cbg_title.png";
constexpr char PANEL[] = "images/common/cbg/cbg_brown.png";
constexpr char YELLOW_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char HAPPY[] = "images/common/character/happy.png";
constexpr char TEARS[] = "images/common/character/tears.png";
constexpr char SHADOW[] = "images/common/character/shadow.png";
constexpr char GIFT_BOX[] = "images/popup/item/cbg_giftbox.png";
constexpr char ITEM_PLATE[] = "images/popup/item/cbg_item.png";
constexpr char COUNT_PLATE[] = "images/common/item/cbg_count.png";
constexpr char UNLIMITED[] = "images/common/icon/unlimited.png";
constexpr char GEM[] = "images/common/icon/dia1.png";
constexpr char HINT[] = "images/common/item/hint.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect BUTTON_INSETS{50.f, 33.f, 126.f, 0.f};
const engine::Size CONTENT_SIZE{616.f, 555.f};
// Values of "category" in the server's answers. They pick the picture in getItem, and KIND_GEMS
// also decides whether the claim ends with the flight. They are separate from the popup's own
// `kind`.
constexpr int KIND_LIVES = 3;
constexpr int KIND_UNLIMITED_LIVES = 9;
constexpr int KIND_GEMS = 4;
constexpr int KIND_HINTS = 5;
constexpr int TYPE_APOLOGY = 2;
constexpr int STATUS_OK = 0;
constexpr int Z_FRAME = 0;
constexpr int Z_PANEL = 1;
constexpr int Z_PIECE = 2;
constexpr int Z_FLYING = 5;

}  // namespace

engine::RefPtr<ItemGift> ItemGift::create(int kind, const std::string& giftIndex) {
    return engine::createWith(&ItemGift::initWithParams, kind, giftIndex);
}

bool ItemGift::initWithParams(int popupKind, const std::string& index) {
    if (!BasePopup::init(15, true, TWEEN_FROM_TOP, 0.4f, false, CONTENT_SIZE)) {
        return false;
    }
    kind = popupKind;
    giftIndex = index;
    return true;
}

// Asks for the gift on the first entry only; a later entry must not send the request again. A kind
// other than the two gift kinds closes the popup without asking the server.
void ItemGift::onEnter() {
    BasePopup::onEnter();
    if (requested) {
        return;
    }
    requested = true;
    if (kind != POPUP_ADMIN_GIFT && kind != POPUP_WELCOME_BACK) {
        onClose();
        return;
    }
    requestAdminGift();
}

void ItemGift::requestAdminGift() {
    GameManager::getInstance()->showProgress(false);
    // The answer comes later, so the callback holds a reference that keeps the popup alive until
    // createAdminGift has run. The progress display started above is taken down there, on success
    // and failure alike.
    engine::RefPtr<ItemGift> self(this);
    auto done = [self](bool ok, rapidjson::Document& answer) { self->createAdminGift(ok, answer); };
    NetworkHandler::getInstance()->sendRequest(kind == POPUP_WELCOME_BACK
                                                   ? ServerCommand::getWelcomebackGift(done)
                                                   : ServerCommand::getAdminGift(giftIndex, done));
}

// Builds the parts common to both gifts, with the title and message still empty; fill() writes
// them. Until this has run, the title, message and receive button are null.
void ItemGift::createContent() {
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 575.f, 467.f, 0.f, -18.f, Z_FRAME);
    PopupBuilder::addPicture(c, TITLE_PLATE, 0.f, 214.f, Z_PANEL);
    title = TextBox::create(250, 45, "popup_sans_006", 30, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    if (title) {
        title->setTag(TAG_TITLE);
        addContent(title, 0.f, 236.f, false, Z_PIECE);
    }
    message = TextBox::create(480, 130, "popup_arial_011", 20, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    if (message) {
        message->setTag(TAG_MESSAGE);
        message->setMultiLine(480, 0);
        addContent(message, 0.f, -90.f, false, Z_PIECE);
    }
    PopupBuilder::addNineSlice(c, PANEL, FRAME_INSETS, 504.f, 160.f, 0.f, 73.f, Z_PANEL);
    receiveButton =
        PopupBuilder::addTextButton(c, YELLOW_BUTTON, BUTTON_INSETS, 226.f, 66.f, "btn_sans_001",
                                    35, "common_button_receive", 0.f, -198.f, nullptr, Z_PIECE);
    if (receiveButton) {
        receiveButton->setTag(TAG_RECEIVE);
        // The gift is claimed once: the button stays off after its tap.
        receiveButton->setClickHandler([this](void*) { onReceiveAdminGift(); }, false);
    }
}

void ItemGift::createAdminGift(bool ok, rapidjson::Document& response) {
    GameManager::getInstance()->hideProgress();
    const rapidjson::Value* gift = ok ? JsonUtil::findMember(response, "gift") : nullptr;
    // A missing "packet_status" reads as -1 and so counts as a failure, just like a non-zero
    // status. The gift must also be an object, since fill() reads its members by name.
    if (!ok || JsonUtil::getInt(response, "packet_status", -1) != STATUS_OK || !gift ||
        !gift->IsObject()) {
        onClose();
        return;
    }
    createContent();
    // The gift is a part of the response document, so it is read completely within this call and
    // no reference to it is kept.
    fill(*gift, kind == POPUP_WELCOME_BACK);
}

// Writes the server's description into the pieces createContent made. The welcome-back gift takes
// its title and message from fixed text codes, while the other gift takes them from the answer.
void ItemGift::fill(const rapidjson::Value& gift, bool welcome) {
    if (title) {
        if (welcome) {
            title->setCode("popup_title_welcome");
        } else {
            title->setText(JsonUtil::getStr(gift, "title"));
        }
    }
    if (message) {
        message->setCode(welcome ? "popup_msg_welcome" : JsonUtil::getStr(gift, "description"));
    }
    // The crying face is only for an indexed gift of type 2. A welcome-back gift shows the happy
    // face whatever its type says.
    const bool tears = !welcome && JsonUtil::getInt(gift, "type") == TYPE_APOLOGY;
    engine::Node* c = getContent();
    if (engine::Node* face =
            tears ? PopupBuilder::addPicture(c, TEARS, -155.f, 98.f, Z_PIECE, 143.f, 132.f)
                  : PopupBuilder::addPicture(c, HAPPY, -155.f, 98.f, Z_PIECE, 173.f, 132.f)) {
        face->setTag(TAG_CHARACTER);
    }
    PopupBuilder::addPicture(c, SHADOW, -157.f, 14.f, Z_PANEL, 92.f, 19.f);
    PopupBuilder::addPicture(c, GIFT_BOX, 31.f, 54.f, Z_PANEL);
    // "subcategory" names no picture of its own.
    if (engine::RefPtr<engine::Node> item =
            getItem(JsonUtil::getInt(gift, "category"), 0, JsonUtil::getInt(gift, "amount"))) {
        addContent(item, 149.f, 72.f, false, Z_PIECE);
        item->setTag(TAG_ITEM);
    }
}

// Both kinds of lives share one picture. An unknown kind still yields a node, with the bare plate
// and no picture, so a new category from the server leaves the popup usable. The amount is drawn
// for hints alone.
engine::RefPtr<engine::Node> ItemGift::getItem(int itemKind, int, int amount) {
    engine::RefPtr<engine::Node> item = engine::Node::create();
    PopupBuilder::addPicture(item, ITEM_PLATE, 0.f, 0.f, 0);
    const char* picture = nullptr;
    switch (itemKind) {
        case KIND_LIVES:
        case KIND_UNLIMITED_LIVES:
            picture = UNLIMITED;
            break;
        case KIND_GEMS:
            picture = GEM;
            break;
        case KIND_HINTS:
            picture = HINT;
            break;
        default:
            break;
    }
    if (picture) {
        if (engine::Node* shown = PopupBuilder::addPicture(item, picture, 13.f, 1.f, 1)) {
            shown->setTag(ITEM_TAG_PICTURE);
        }
    }
    if (itemKind == KIND_HINTS) {
        PopupBuilder::addPicture(item, COUNT_PLATE, 73.f, 50.f, 2);
        if (TextBox* count = ShopUi::addPlainText(item, 40, 40, "popup_sans_011", 30,
                                                  std::to_string(amount), 73.f, 50.f, 3)) {
            count->setTag(ITEM_TAG_COUNT);
        }
    }
    return item;
}

// Sends the claim for the same gift that was requested, again holding a reference to the popup
// until the answer has been handled.
void ItemGift::onReceiveAdminGift() {
    // Claimed: the popup stays until the gift has landed.
    setClosableByBackKey(false);
    GameManager::getInstance()->showProgress(false);
    engine::RefPtr<ItemGift> self(this);
    auto done = [self](bool ok, rapidjson::Document& answer) {
        self->onReceiveCompleted(ok, answer);
    };
    NetworkHandler::getInstance()->sendRequest(kind == POPUP_WELCOME_BACK
                                                   ? ServerCommand::postWelcomebackGift(done)
                                                   : ServerCommand::postAdminGift(giftIndex, done));
}

// A failed claim closes the popup and leaves the player's counters as they were.
void ItemGift::onReceiveCompleted(bool ok, rapidjson::Document& response) {
    GameManager::getInstance()->hideProgress();
    if (!ok || JsonUtil::getInt(response, "packet_status", -1) != STATUS_OK) {
        onClose();
        return;
    }
    // The answer carries the player's counters after the gift; the panels redraw from them.
    UserInfo* user = UserInfo::getInstance();
    // The counters are applied before any animation, so the flight is only for show and the gift
    // doesn't depend on it finishing.
    user->setUserInfo(response);
    user->setUserItem(response);
    if (JsonUtil::getInt(response, "category") != KIND_GEMS) {
        onClose();
        return;
    }
    flyGem();
}

// Sends a gem picture along a curve to the upper left and closes the popup when it lands. If the
// picture can't be loaded, the popup closes right away instead of waiting for a flight that never
// starts.
void ItemGift::flyGem() {
    engine::RefPtr<engine::Sprite> gem = ImageManager::getSprite(GEM);
    if (!gem) {
        onMoveComplete();
        return;
    }
    GameConfig* config = GameConfig::getInstance();
    const int w = config->getWidth();
    const int h = config->getHeight();
    engine::BezierCurve curve;
    // Points are measured from the middle of the content. On a 720 by 1280 screen the end is
    // (-328, 566), which is 32 in from the left edge and 74 below the top if the content is
    // centred. The control points are then (-180, -43) and (-328, 31), so the gem, starting at
    // (96, 105), first dips to the left and then climbs.
    curve.endPosition = {static_cast<float>(32 - w / 2), static_cast<float>(h / 2 - 74)};
    curve.controlPoint1 = {static_cast<float>(-(w / 4)), -43.f};
    curve.controlPoint2 = {static_cast<float>(32 - w / 2), 31.f};
    addContent(gem, 96.f, 105.f, false, Z_FLYING);
    gem->setTag(TAG_FLYING);
    // The flight is the popup's own child, so it cannot outlive the popup.
    gem->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::BezierTo::create(FLY_TIME, curve),
                              engine::ScaleBy::create(FLY_TIME, 0.5f)),
        engine::CallFunc::create([this] { onMoveComplete(); }), engine::RemoveSelf::create()));
}

// Reached from the end of the flight or directly from flyGem when there is no picture. The check
// keeps onClose from running again on a popup that is already closing.
void ItemGift::onMoveComplete() {
    if (!isClosing()) {
        onClose();
    }
}
