/*
 * Sells the ticket to the next city, at a price that falls as the stars earned in the current city
 * rise. initWithParams turns the star count into one of four ticket kinds and enables only that
 * button; a press reaches onBuyHandler, which opens the gem shop when coins are short and
 * otherwise sends the purchase. onBuyCompleted applies the coins and the city status from the
 * answer. The kind is the common key: it indexes labels and prices, forms the button tag and is
 * what the server receives.
 */
#include "travel/Ticketing.h"

#include <rapidjson/document.h>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "data/UserEpisode.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "shop/GoldBuyPopup.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "travel/TravelText.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/RichTextBox.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char BACKGROUND[] = "images/popup/passport/cbg_ticket.png";
constexpr char CLOSE_BUTTON[] = "images/popup/passport/close_btn.png";
constexpr char CITY_CARD[] = "images/popup/passport/cbg_city.png";
constexpr char CITY_TAG[] = "images/popup/passport/icon_tag.png";
constexpr char STAR_BUTTON[] = "images/popup/passport/btn_star.png";
constexpr char GEM_ICON[] = "images/common/icon/dia_s.png";
constexpr int MAX_STARS = 60;
constexpr int FREE_TICKET_STARS = 45;
// Indexed by ticket kind. The first three repeat as text the star limits in ticketFor, so a
// changed limit has to be changed here too; the last kind has no limit.
const char* const TOP_LABELS[] = {"45", "35", "25", "GET"};
const engine::Color3B CITY_NAME_COLOUR{0, 255, 204};

// A text box at the centre of `parent` moved by (x, y).
TextBox* addCentred(engine::Node* parent, int w, int h, const std::string& style, int size,
                    TextAlign align, const std::string& text, float x, float y) {
    auto box = TextBox::create(w, h, style, size, align, OVERFLOW_SHRINK, 0, 0);
    if (!box) {
        return nullptr;
    }
    box->setText(text);
    // Child positions count from the parent's lower left corner, so half its size is added to make
    // (0, 0) mean the middle.
    const engine::Size s = parent->getContentSize();
    box->setPosition(s.width / 2.f + x, s.height / 2.f + y);
    parent->addChild(box, 1);
    return box;
}

}  // namespace

engine::RefPtr<Ticketing> Ticketing::create() {
    return engine::createWith(&Ticketing::initWithParams);
}

int Ticketing::ticketFor(int stars) {
    // The limits are tested from the top down and each includes its own value: 45 stars give kind
    // 0, 44 and 35 give 1, 34 and 25 give 2, and 24 or fewer give 3.
    return stars >= FREE_TICKET_STARS ? 0 : stars >= 35 ? 1 : stars >= 25 ? 2 : 3;
}

int Ticketing::ticketPrice(int kind) {
    // Prices by kind; like TOP_LABELS, the table needs an entry for every kind below TICKET_KINDS.
    // With 30 stars the kind is 2 and the price 29.
    static constexpr int kPrices[] = {0, 19, 29, 39};
    return kind >= 0 && kind < TICKET_KINDS ? kPrices[kind] : 0;
}

engine::RefPtr<BasePopup> Ticketing::makeGemShop() {
    return GoldBuyPopup::create();
}

bool Ticketing::initWithParams() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    UserInfo* user = UserInfo::getInstance();
    LanguageManager* texts = LanguageManager::getInstace();
    const int city = user->getCurrentEpisode();
    const UserEpisode* record = user->getCurrentEpisodeRecord();
    engine::Node* c = getContent();

    PopupBuilder::addPicture(c, BACKGROUND, 0.f, 0.f, 0);
    if (auto close = SpriteButton::create(CLOSE_BUTTON)) {
        close->setClickHandler([this](void*) { onClose(); });
        close->setTag(TAG_CLOSE_BUTTON);
        addContent(close, 858.f, 146.f, true, 5);
    }
    if (auto title =
            TextBox::create(210, 60, "ui_arial_004", 40, ALIGN_LEFT, OVERFLOW_SHRINK, 0, 0)) {
        title->setCode("popup_title_ticket");
        addContent(title, 220.f, 174.f, true, 2);
    }
    if (auto message =
            RichTextBox::create(590, 60, "ui_arial_005", 18, ALIGN_LEFT, OVERFLOW_SHRINK, 0, 0)) {
        TravelText::pushWithName(message, "popup_msg_ticket", texts->getEpisodeName(city),
                                 CITY_NAME_COLOUR, 18);
        addContent(message, 413.f, 226.f, true, 2);
    }
    // The message above names the current city, while the card shows the one after it.
    if (auto card = getCityContent(city + 1)) {
        card->setTag(TAG_CITY_CARD);
        addContent(card, 193.f, 387.f, true, 2);
    }
    const int stars = record ? record->getStarCount() : 0;
    if (auto line =
            RichTextBox::create(404, 40, "ui_arial_007", 22, ALIGN_LEFT, OVERFLOW_SHRINK, 0, 0)) {
        const std::string head = texts->getText("popup_txt_starhave") + " (";
        line->PushElement(head + std::to_string(stars) + "/60)", 22, TravelText::ownColour(line));
        line->setTag(TAG_STAR_LINE);
        addContent(line, 498.f, 306.f, true, 2);
    }
    // Without a record no kind matches -1, so every button stays disabled. That differs from a
    // record with 0 stars, which opens kind 3 at full price.
    const int open = record ? ticketFor(stars) : -1;
    for (int i = 0; i < TICKET_KINDS; ++i) {
        auto button = SpriteButton::create(getStarButton(i).get(), false);
        if (!button) {
            continue;
        }
        // The kind travels as text: it is stored on the button here, comes back to the click
        // handler as a pointer to a string, and is turned into a number again in onBuyHandler.
        button->setParam(std::to_string(i));
        button->setClickHandler([this](void* param) {
            onBuyHandler(param ? *static_cast<const std::string*>(param) : std::string());
        });
        // Only the ticket matching the stars can be bought, not the dearer ones beside it: at 45
        // stars the free one alone is enabled.
        button->setEnabled(i == open);
        button->setTag(TAG_TICKET_BUTTON + i);
        addContent(button, 338.f + 106.f * static_cast<float>(i), 410.f, true, 3);
    }
    return true;
}

engine::RefPtr<engine::Node> Ticketing::getCityContent(int city) {
    auto card = ImageManager::getSprite(CITY_CARD);
    if (!card) {
        // An empty node stands in for a missing card, so the caller still gets something to place
        // and tag.
        return engine::Node::create();
    }
    const engine::Size s = card->getContentSize();
    // Null nodes are skipped, so a city without a flag or a tag picture still gets the rest of its
    // card.
    const auto place = [&](engine::Node* node, float x, float y) {
        if (node) {
            node->setPosition(s.width / 2.f + x, s.height / 2.f + y);
            card->addChild(node, 1);
        }
    };
    if (auto picture =
            ImageManager::getSprite("images/episode/citymap/" + std::to_string(city) + ".jpg")) {
        CommonUtil::scaleImage(picture, 144.f, 144.f);
        place(picture, 0.f, 17.f);
    }
    place(CommonUtil::getEpisodeFlag(city, 56.f, 29.f, 1), -45.f, -75.f);
    place(ImageManager::getSprite(CITY_TAG), -35.f, 51.f);
    addCentred(card, 82, 30, "ui_arial_006", 14, ALIGN_CENTER,
               LanguageManager::getInstace()->getEpisodeName(city), 26.f, -75.f);
    return card;
}

engine::RefPtr<engine::Node> Ticketing::getStarButton(int kind) {
    engine::RefPtr<engine::Node> face = ImageManager::getSprite(STAR_BUTTON);
    if (!face) {
        face = engine::Node::create();
    }
    // Colour and opacity set on the face carry over to its labels and gem, so the button changes
    // as a whole.
    face->setCascadeColorEnabled(true);
    face->setCascadeOpacityEnabled(true);
    addCentred(face, 60, 35, "ui_arial_009", 22, ALIGN_CENTER,
               kind >= 0 && kind < TICKET_KINDS ? TOP_LABELS[kind] : "", 0.f, 18.f);
    const int price = ticketPrice(kind);
    const std::string priceText =
        price == 0 ? LanguageManager::getInstace()->getText("popup_txt_free_ticket")
                   : std::to_string(price);
    TextBox* label =
        addCentred(face, 120, 35, "ui_arial_010", 22, ALIGN_CENTER, priceText, 0.f, -34.f);
    // The gem goes beside a number only; a price of zero is shown as the free-ticket text without
    // an icon.
    if (label && price > 0) {
        if (auto gem = ImageManager::getSprite(GEM_ICON)) {
            label->addIcon(gem, 5, true);
        }
    }
    return face;
}

void Ticketing::onBuyHandler(const std::string& param) {
    const int kind = StringUtil::getStoI(param);
    const int price = ticketPrice(kind);
    UserInfo* user = UserInfo::getInstance();
    // Having exactly the price is enough, and a free ticket passes with no coins at all. The
    // request counter goes up even when no shop popup could be made.
    if (user->getCoin() < price) {
        ++gemShopRequests;
        if (auto shop = makeGemShop()) {
            GameManager::getInstance()->showPopup(shop, true);
        }
        return;
    }
    // A second press while an answer is pending is dropped, so the same ticket is not requested
    // twice. The flag is set before sending and cleared first thing in onBuyCompleted, whether the
    // request succeeded or not.
    if (buying) {
        return;
    }
    buying = true;
    GameManager::getInstance()->showProgress(true);
    // The reference held by the callback keeps this popup alive until the answer has been handled.
    engine::RefPtr<Ticketing> self(this);
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postTicketing(
        kind, [self](bool ok, rapidjson::Document& answer) { self->onBuyCompleted(ok, answer); }));
}

void Ticketing::onBuyCompleted(bool ok, rapidjson::Document& answer) {
    GameManager::getInstance()->hideProgress();
    buying = false;
    if (ok) {
        UserInfo* user = UserInfo::getInstance();
        // Only what the answer holds is applied: a missing member is no zero.
        if (JsonUtil::findMember(answer, "coin")) {
            // The new amount is stored before the event goes out, so listeners that read UserInfo
            // see it.
            user->setCoin(JsonUtil::getInt(answer, "coin", user->getCoin()));
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                EVENT_UPDATE_USERINFO);
        }
        // This status leaves the popup open, with the coins already updated but the city status
        // untouched; every other outcome, a failed request included, ends in onClose.
        if (JsonUtil::getInt(answer, "packet_status", 0) == 200) {
            return;
        }
        if (JsonUtil::findMember(answer, "episode_status")) {
            const int status = JsonUtil::getInt(answer, "episode_status", 0);
            const int city = user->getCurrentEpisode();
            if (UserEpisode* current = user->getCurrentEpisodeRecord()) {
                current->setStatus(status);
            }
            // The list's record of the city is a separate copy after an episode load.
            for (const auto& record : user->getEpisodeList()) {
                // Both copies must get the same status, or screens reading the list would disagree
                // with those reading the current record.
                if (record->getEpisode() == city) {
                    record->setStatus(status);
                }
            }
        }
    }
    onClose();
}

SpriteButton* Ticketing::getTicketButton(int kind) const {
    // Relies on the tags given in initWithParams, the base tag plus the kind; a button that could
    // not be created there gives null here.
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_TICKET_BUTTON + kind));
}

SpriteButton* Ticketing::getCloseButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_CLOSE_BUTTON));
}
