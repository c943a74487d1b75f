#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class SpriteButton;
class TextBox;
struct PaymentInfo;

// The pieces the shops and offers share: price buttons with a currency icon and a plain
// text, the diamond picture of a gem amount, and the store's price of a pack.
class ShopUi {
  public:
    // A button over `sheet` with the icon `iconX` from its left edge and the text, kept
    // `textPad` clear of that edge.
    static SpriteButton* addPriceButton(engine::Node* parent, engine::RefPtr<engine::Node> sheet,
                                        const std::string& iconPath, float iconX,
                                        const std::string& style, int fontSize,
                                        const std::string& text, int textPad, float x, float y,
                                        std::function<void()> onClick, int z = 0);
    // "images/common/icon/dia1.png" (below 200) ... "dia6.png" (4000 and more).
    static std::string getDiamondPicture(int amount);
    // The price on this store: won on "onestore", dollars elsewhere.
    static bool isWonStore();
    static std::string getStorePrice(const PaymentInfo& entry);
    static std::string getStorePriceIcon();
    // A text box showing `text` as it stands (not a text code).
    static TextBox* addPlainText(engine::Node* parent, int w, int h, const std::string& style,
                                 int fontSize, const std::string& text, float x, float y,
                                 int z = 0);
    // "x 5".
    static std::string getAmountText(int amount);
};
