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

}  // namespace

engine::RefPtr<CityMap> CityMap::create(int city) {
    return engine::createWith(&CityMap::initWithParams, city);
}

bool CityMap::initWithParams(int city) {
    if (!BasePopup::init(0, false, TWEEN_NONE, 0.8f, false, engine::Size{})) {
        return false;
    }
    centreCity = std::clamp(city, 1, CITIES);
    addContent(ImageManager::getSprite(TITLE_PLATE), 480.f, 73.f, true, 1);
    if (auto title =
            TextBox::create(275, 60, "popup_sans_002", 45, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0)) {
        title->setCode("popup_title_citymap");
        addContent(title, 481.f, 70.f, true, 2);
    }
    if (auto close = SpriteButton::create(CLOSE_BUTTON)) {
        close->setClickHandler([this](void*) { onClose(); });
        const float x = static_cast<float>(GameConfig::getInstance()->getWidth() / 2) - 32.f;
        addContent(close, x, static_cast<float>(frameHalfHeight) - 34.f, false, 3);
    }
    listNode = engine::Node::create();
    addContent(listNode, 0.f, 0.f, false, 1);
    leftArrow = SpriteButton::create(LEFT_ARROW, false);
    rightArrow = SpriteButton::create(RIGHT_ARROW, false);
    if (leftArrow) {
        leftArrow->setClickHandler([this](void*) { onLeftHandler(); });
        addContent(leftArrow, 15.f, 392.f, true, 3);
    }
    if (rightArrow) {
        rightArrow->setClickHandler([this](void*) { onRightHandler(); });
        addContent(rightArrow, 945.f, 392.f, true, 3);
    }
    onUpdateCityMap();
    return true;
}

void CityMap::onUpdateCityMap() {
    listNode->removeAllChildren();
    const float y = static_cast<float>(frameHalfHeight) - ITEM_DROP;
    for (int d = -1; d <= 1; ++d) {
        const int city = centreCity + d;
        if (city < 1 || city > CITIES) {
            continue;
        }
        if (auto item = CityItem::create(city, d == 0)) {
            item->setPosition(ITEM_GAP * static_cast<float>(d), y);
            listNode->addChild(item);
        }
    }
    if (leftArrow) {
        leftArrow->setEnabled(centreCity > 1);
    }
    if (rightArrow) {
        rightArrow->setEnabled(centreCity < CITIES);
    }
}

void CityMap::onLeftHandler() {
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
