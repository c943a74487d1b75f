/*
 * Draws a city as a centred card whose look depends on two flags: selected, given by the caller,
 * and locked, which is true when the profile has no record of the city. initWithParams settles
 * both first, then builds the photo, the counters, the frame and the numbered spot from them. An
 * unlocked card is wrapped in a button that leads to onCityHandler, which asks GameManager to load
 * the city. A locked card is added bare with a lock on top, and getButton then returns null.
 */
#include "travel/CityItem.h"

#include <algorithm>

#include "app/GameManager.h"
#include "data/UserEpisode.h"
#include "data/UserInfo.h"
#include "engine/nodes/Sprite.h"
#include "text/LanguageManager.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char PHOTO_FRAME[] = "images/popup/citymap/photo_frame.png";
constexpr char FRAME[] = "images/popup/citymap/item_frame.png";
constexpr char FRAME_SELECTED[] = "images/popup/citymap/item_frame_selected.png";
constexpr char SPOT[] = "images/popup/citymap/icon_spot.png";
constexpr char SPOT_ON[] = "images/popup/citymap/icon_spot_on.png";
constexpr char SPOT_OFF[] = "images/popup/citymap/icon_spot_off.png";
constexpr char STAR_ICON[] = "images/popup/citymap/icon_star.png";
constexpr char CAMERA_ICON[] = "images/popup/citymap/icon_camera.png";
constexpr char LOCK[] = "images/popup/citymap/icon_lock.png";

// Adds a text box at z 2 of the parent and returns it, or null if it can't be created. The
// returned pointer does not own the box.
TextBox* addBox(engine::Node* parent, int w, int h, const std::string& style, int size,
                TextAlign align, const std::string& text, float x, float y) {
    auto box = TextBox::create(w, h, style, size, align, OVERFLOW_SHRINK, 0, 0);
    if (!box) {
        return nullptr;
    }
    box->setText(text);
    box->setPosition(x, y);
    parent->addChild(box, 2);
    return box;
}

engine::Node* addSprite(engine::Node* parent, const std::string& path, float x, float y, int z,
                        bool grey) {
    auto sprite = ImageManager::getSprite(path);
    if (!sprite) {
        return nullptr;
    }
    // Greying is done per sprite, so a caller decides for each picture whether it follows the
    // locked state.
    if (grey) {
        CommonUtil::toGrayScale(sprite);
    }
    sprite->setPosition(x, y);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

engine::RefPtr<CityItem> CityItem::create(int city, bool selected) {
    return engine::createWith(&CityItem::initWithParams, city, selected);
}

bool CityItem::initWithParams(int number, bool isSelected) {
    if (!Node::init()) {
        return false;
    }
    city = number;
    selected = isSelected;
    // The missing record is what makes a city locked; the same pointer is tested again below
    // before the counts are read.
    const UserEpisode* record = UserInfo::getInstance()->findEpisode(city);
    locked = record == nullptr;

    // Everything sits on a centred card, which is the button of a reached city.
    auto card = engine::Node::create();
    card->setCascadeColorEnabled(true);
    card->setCascadeOpacityEnabled(true);
    auto photo = engine::Node::create();
    photo->setPositionY(-20.f);
    // Scaling the photo node enlarges the picture, flag, name and counters together by a tenth,
    // while the frame and the spot get their own treatment below.
    photo->setScale(selected ? 1.1f : 1.f);
    card->addChild(photo, 1);
    addSprite(photo, PHOTO_FRAME, 0.f, 0.f, 0, false);
    addSprite(photo, "images/episode/citymap/" + std::to_string(city) + ".jpg", 0.f, 17.f, 1,
              locked);
    if (auto flag = CommonUtil::getEpisodeFlag(city, 67.f, 34.f, 1)) {
        flag->setPosition(-82.f, 157.f);
        photo->addChild(flag, 2);
    }
    addBox(photo, 150, 35, "popup_arial_007", 22, ALIGN_LEFT,
           LanguageManager::getInstace()->getEpisodeName(city), 36.f, 157.f);
    addSprite(photo, STAR_ICON, -66.f, -108.f, 2, locked);
    addSprite(photo, CAMERA_ICON, 32.f, -108.f, 2, locked);
    // Without a record both counts are 0. Larger values are capped, so 63 stars show as "60/60".
    // The totals in the two texts are literals, so a change to MAX_STARS or MAX_LANDMARKS has to
    // be made there too.
    const int stars = record ? std::min(record->getStarCount(), MAX_STARS) : 0;
    const int landmarks = record ? std::min(record->getCollectionCount(), MAX_LANDMARKS) : 0;
    starText = std::to_string(stars) + "/60";
    landmarkText = std::to_string(landmarks) + "/4";
    addBox(photo, 60, 25, "popup_arial_006", 18, ALIGN_CENTER, starText, -26.f, -110.f);
    addBox(photo, 50, 25, "popup_arial_006", 18, ALIGN_CENTER, landmarkText, 67.f, -110.f);

    engine::Node* frame = addSprite(card, selected ? FRAME_SELECTED : FRAME, 0.f, 0.f, 0, locked);
    const float spotY = selected ? 213.f : 193.f;
    // Selected is tested before locked, so a centred city that is still locked gets the selected
    // spot, drawn in grey.
    addSprite(card, selected ? SPOT_ON : locked ? SPOT_OFF : SPOT, 0.f, spotY, 2, locked);
    addBox(card, 60, 30,
           selected ? "popup_arial_008"
           : locked ? "popup_arial_010"
                    : "popup_arial_009",
           22, ALIGN_CENTER, std::to_string(city), -1.f, selected ? 222.f : 198.f);
    // The size comes from the frame picture, with 270 by 470 standing in when that picture is
    // missing.
    card->setContentSize(frame ? frame->getContentSize() : engine::Size{270.f, 470.f});

    if (locked) {
        addChild(card);
        // The lock is a child of the item, not of the card, and keeps its colours at z 3 above it.
        addSprite(this, LOCK, 0.f, 0.f, 3, false);
        return true;
    }
    // The card's children are laid out around its origin, the button's centre.
    button = SpriteButton::create(card.get(), true, true);
    if (button) {
        card->setPosition(0.f, 0.f);
        button->setClickHandler([this](void*) { onCityHandler(); });
        addChild(button);
    }
    return true;
}

void CityItem::onCityHandler() {
    // The method is public, so it checks the lock itself although a locked card has no button. The
    // current city is left alone, as there is nowhere to go.
    if (locked || city == UserInfo::getInstance()->getCurrentEpisode()) {
        return;
    }
    GameManager::getInstance()->episodeLoading(city);
}
