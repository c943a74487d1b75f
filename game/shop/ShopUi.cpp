/*
 * Small stateless helpers with which the shop popups build price buttons and plain texts and
 * choose pictures and prices. Those that depend on the store go through isWonStore, so a price and
 * its icon agree on the currency.
 */
#include "shop/ShopUi.h"

#include "bridge/HostBridge.h"
#include "data/PaymentInfo.h"
#include "engine/nodes/Sprite.h"
#include "text/StringUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char ONE_STORE[] = "onestore";
constexpr char WON_ICON[] = "images/common/icon/won_s.png";
constexpr char DOLLAR_ICON[] = "images/common/icon/dollar_s.png";

}  // namespace

// Returns null if the button cannot be made, so callers check before tagging it. A missing icon
// just leaves the button without one.
SpriteButton* ShopUi::addPriceButton(engine::Node* parent, engine::RefPtr<engine::Node> sheet,
                                     const std::string& iconPath, float iconX,
                                     const std::string& style, int fontSize,
                                     const std::string& text, int textPad, float x, float y,
                                     std::function<void()> onClick, int z) {
    engine::RefPtr<SpriteButton> button = SpriteButton::create(sheet.get());
    if (!button) {
        return nullptr;
    }
    // The box is created with an empty text and then filled through setText, so that the caption
    // is shown as it stands and not taken for a text code.
    button->setTextBox(style, fontSize, "", textPad, 0, 0);
    if (TextBox* caption = button->getTextBox()) {
        caption->setText(text);
    }
    if (engine::RefPtr<engine::Sprite> icon = ImageManager::getSprite(iconPath)) {
        button->addIcon(icon.get(), iconX, 0.f);
    }
    button->setClickHandler([onClick = std::move(onClick)](void*) {
        // An empty onClick is allowed; the button then does nothing.
        if (onClick) {
            onClick();
        }
    });
    button->setPosition(x, y);
    parent->addChild(button, z);
    return button;
}

// Each limit that the amount reaches moves it up one picture, and the limit itself counts as
// reached: 199 gives dia1, 200 gives dia2 and 4000 gives dia6.
std::string ShopUi::getDiamondPicture(int amount) {
    constexpr int limits[] = {200, 500, 1000, 2000, 4000};
    int n = 1;
    for (int limit : limits) {
        if (amount < limit) {
            break;
        }
        ++n;
    }
    return "images/common/icon/dia" + std::to_string(n) + ".png";
}

bool ShopUi::isWonStore() {
    return getStore() == ONE_STORE;
}

std::string ShopUi::getStorePrice(const PaymentInfo& entry) {
    return isWonStore() ? StringUtil::getStringToPrice(entry.won)
                        : StringUtil::getFtoS(entry.dollar);
}

std::string ShopUi::getStorePriceIcon() {
    return isWonStore() ? WON_ICON : DOLLAR_ICON;
}

TextBox* ShopUi::addPlainText(engine::Node* parent, int w, int h, const std::string& style,
                              int fontSize, const std::string& text, float x, float y, int z) {
    TextBox* box = PopupBuilder::addText(parent, w, h, style, fontSize, "", x, y, z);
    if (box) {
        box->setText(text);
    }
    return box;
}

std::string ShopUi::getAmountText(int amount) {
    return "x " + std::to_string(amount);
}
