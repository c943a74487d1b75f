/*
 * Shows a window of up to three city cards that moves along the range 1 to CITIES. centreCity is
 * the state behind it: the arrow handlers change it by one and call onUpdateCityMap, which throws
 * the cards away and builds new ones around it. The cards live in listNode, beside the arrows in
 * row, so a rebuild leaves the arrows in place. initWithParams has to create these nodes before
 * the first update.
 */
#include "travel/CityMap.h"

#include <algorithm>

#include "app/GameConfig.h"
#include "engine/nodes/Sprite.h"
#include "travel/CityItem.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char TITLE_PLATE[] = "images/popup/citymap/title_cbg.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char LEFT_ARROW[] = "images/popup/citymap/left_btn.png";
constexpr char RIGHT_ARROW[] = "images/popup/citymap/right_btn.png";
constexpr float ITEM_GAP = 296.f;
constexpr float ITEM_DROP = 390.f;
constexpr float ARROW_X = 465.f;
constexpr float ARROW_Y = -72.f;
// Kept clear between an arrow and the screen's edge.
constexpr float EDGE_MARGIN = 8.f;

}  // namespace

engine::RefPtr<CityMap> CityMap::create(int city) {
    return engine::createWith(&CityMap::initWithParams, city);
}

bool CityMap::initWithParams(int city) {
    if (!BasePopup::init(0, false, TWEEN_NONE, 0.8f, false, engine::Size{})) {
        return false;
    }
    // Brings an outside number into range: 0 becomes 1 and 30 becomes 24.
    centreCity = std::clamp(city, 1, CITIES);
    addContent(ImageManager::getSprite(TITLE_PLATE), 480.f, 73.f, true, 1);
    if (auto title =
            TextBox::create(275, 60, "popup_sans_002", 45, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0)) {
        title->setCode("popup_title_citymap");
        addContent(title, 481.f, 70.f, true, 2);
    }
    if (auto close = SpriteButton::create(CLOSE_BUTTON)) {
        close->setClickHandler([this](void*) { onClose(); });
        // Follows the screen's width, 32 short of half of it: a width of 960 gives 448.
        const float x = static_cast<float>(GameConfig::getInstance()->getWidth() / 2) - 32.f;
        addContent(close, x, static_cast<float>(frameHalfHeight) - 34.f, false, 3);
    }
    // The cards and their arrows are one row; a screen narrower than the row (4:3) shrinks
    // it to fit, while the title and the close button keep their place.
    row = engine::Node::create();
    addContent(row, 0.f, 0.f, false, 1);
    listNode = engine::Node::create();
    row->addChild(listNode);
    leftArrow = SpriteButton::create(LEFT_ARROW, false);
    rightArrow = SpriteButton::create(RIGHT_ARROW, false);
    // Starts at the arrows' centres and grows by half an arrow's width, so the outer edge of the
    // wider arrow counts.
    float rowHalfWidth = ARROW_X;
    if (leftArrow) {
        leftArrow->setClickHandler([this](void*) { onLeftHandler(); });
        leftArrow->setPosition(-ARROW_X, ARROW_Y);
        row->addChild(leftArrow, 2);
        rowHalfWidth = std::max(rowHalfWidth, ARROW_X + leftArrow->getContentSize().width / 2.f);
    }
    if (rightArrow) {
        rightArrow->setClickHandler([this](void*) { onRightHandler(); });
        rightArrow->setPosition(ARROW_X, ARROW_Y);
        row->addChild(rightArrow, 2);
        rowHalfWidth = std::max(rowHalfWidth, ARROW_X + rightArrow->getContentSize().width / 2.f);
    }
    const float room = static_cast<float>(GameConfig::getInstance()->getWidth() / 2) - EDGE_MARGIN;
    // With arrows 60 wide the row reaches 495 to each side. A screen 960 wide leaves 480 - 8 =
    // 472, so the scale is 472 / 495, about 0.95. The test for a positive room keeps a tiny width
    // from giving a zero or negative scale.
    if (room > 0.f && room < rowHalfWidth) {
        row->setScale(room / rowHalfWidth);
    }
    onUpdateCityMap();
    return true;
}

void CityMap::onUpdateCityMap() {
    listNode->removeAllChildren();
    const float y = static_cast<float>(frameHalfHeight) - ITEM_DROP;
    for (int d = -1; d <= 1; ++d) {
        const int city = centreCity + d;
        // At the ends one neighbour is missing and its place stays empty: with city 1 in the
        // centre, cards 1 and 2 are shown.
        if (city < 1 || city > CITIES) {
            continue;
        }
        if (auto item = CityItem::create(city, d == 0)) {
            item->setPosition(ITEM_GAP * static_cast<float>(d), y);
            listNode->addChild(item);
        }
    }
    if (leftArrow) {
        // An arrow is switched off when its next step would leave the range.
        leftArrow->setEnabled(centreCity > 1);
    }
    if (rightArrow) {
        rightArrow->setEnabled(centreCity < CITIES);
    }
}

void CityMap::onLeftHandler() {
    // Repeats the arrow's own limit, since the handler can also be called directly.
    if (centreCity > 1) {
        --centreCity;
        onUpdateCityMap();
    }
}

void CityMap::onRightHandler() {
    if (centreCity < CITIES) {
        ++centreCity;
        onUpdateCityMap();
    }
}

// Sorts by x, so the result does not depend on the order of the children. The pointers belong to
// listNode and must not be kept across onUpdateCityMap, which removes those cards.
std::vector<CityItem*> CityMap::getItems() const {
    std::vector<CityItem*> items;
    for (engine::Node* child : listNode->getChildren()) {
        if (auto* item = dynamic_cast<CityItem*>(child)) {
            items.push_back(item);
        }
    }
    std::sort(items.begin(), items.end(),
              [](CityItem* a, CityItem* b) { return a->getPositionX() < b->getPositionX(); });
    return items;
}
