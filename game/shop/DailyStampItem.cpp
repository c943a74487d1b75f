/*
 * Draws one day of the stamp card and redraws it when that day's state changes. A new field starts
 * as a faded grey reward on the off card, which stands for a day still to come. onUpdate then
 * throws that drawing away and builds the claimed or today's version in the same container. Both
 * paths take the reward picture from getDailyItem, which looks up the day stored at creation.
 */
#include "shop/DailyStampItem.h"

#include "app/GameConfig.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/TextBox.h"

namespace {

constexpr char CARD_OFF[] = "images/popup/daily/cbg_off.png";
constexpr char CARD_ON[] = "images/popup/daily/cbg_on.png";
constexpr char CARD_TODAY[] = "images/popup/daily/cbg_daily.png";
constexpr char DAY_PLATE[] = "images/popup/daily/cbg_title.png";
constexpr char STAMP[] = "images/popup/daily/received.png";
constexpr char GEM[] = "images/common/icon/dia1.png";
constexpr char HINT[] = "images/common/item/hint.png";
constexpr int KIND_HINTS = 5;
constexpr std::uint8_t FADED = 125;

}  // namespace

engine::RefPtr<DailyStampItem> DailyStampItem::create(int day) {
    return engine::createWith(&DailyStampItem::initWithParams, day);
}

bool DailyStampItem::initWithParams(int d) {
    if (!engine::Node::init()) {
        return false;
    }
    day = d;
    container = engine::Node::create();
    addChild(container);
    PopupBuilder::addPicture(container, CARD_OFF, 0.f, 0.f);
    // A reward without a picture is simply left out; the field itself is still created.
    if (engine::RefPtr<engine::Node> reward = getDailyItem()) {
        CommonUtil::toGrayScale(reward.get());
        reward->setOpacity(FADED);
        reward->setPosition(0.f, 14.f);
        container->addChild(reward, 1, TAG_REWARD);
    }
    return true;
}

std::string DailyStampItem::getDayText(int d) {
    // The text is the translators', so it is filled in, never used as a printf format.
    return StringUtil::replaceAll(LanguageManager::getInstace()->getText("common_txt_day"), "%s",
                                  StringUtil::getItoS(d));
}

// The kind in the reward table picks the picture: kind 5 gives the hint at 0.8 scale, any other
// kind the gem at full size. The result can be null, so callers test it before placing it.
engine::RefPtr<engine::Node> DailyStampItem::getDailyItem() const {
    const std::unique_ptr<DailyItem> item = GameConfig::getDailyItem(day);
    const bool hints = item->kind == KIND_HINTS;
    engine::RefPtr<engine::Sprite> picture = ImageManager::getSprite(hints ? HINT : GEM);
    if (picture && hints) {
        picture->setScale(0.8f);
    }
    return picture;
}

void DailyStampItem::onUpdate(int state, int amount) {
    // Clearing first keeps a repeated call from stacking one card on another. A state other than
    // claimed or today ends with the container empty.
    container->removeAllChildren();
    if (state != STATE_CLAIMED && state != STATE_TODAY) {
        return;
    }
    const bool today = state == STATE_TODAY;
    // Today's label sits 12 higher than a claimed day's, 88 against 76, and the plate and its text
    // share this height.
    const float labelY = today ? 88.f : 76.f;
    PopupBuilder::addPicture(container, today ? CARD_TODAY : CARD_ON, 0.f, 0.f);
    PopupBuilder::addPicture(container, DAY_PLATE, 0.f, labelY, 1);
    if (auto label =
            TextBox::create(62, 30, "popup_sans_008", 18, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0)) {
        label->setText(getDayText(day));
        label->setPosition(0.f, labelY);
        container->addChild(label, 2, TAG_DAY);
    }
    if (engine::RefPtr<engine::Node> reward = getDailyItem()) {
        reward->setPosition(0.f, today ? 12.f : 14.f);
        container->addChild(reward, 1, TAG_REWARD);
    }
    engine::Node* stamp = PopupBuilder::addPicture(container, STAMP, 0.f, today ? -60.f : -48.f, 3);
    if (stamp) {
        stamp->setTag(TAG_STAMP);
    }
    if (!today) {
        if (stamp) {
            stamp->setScale(0.9f);
        }
        return;
    }
    // An amount of 3 shows "x 3", while 0 or a negative one falls back to the table's amount for
    // this day.
    const int shown = amount >= 1 ? amount : GameConfig::getDailyItem(day)->amount;
    if (auto count =
            TextBox::create(40, 40, "popup_sans_008", 30, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0)) {
        std::string text;
        StringUtil::formatStr(text, "x %d", shown);
        count->setText(text);
        count->setPosition(23.f, -15.f);
        container->addChild(count, 2, TAG_AMOUNT);
    }
    if (stamp) {
        // Today's stamp starts at three times its size and shrinks to 1 within STAMP_TIME; a
        // claimed one rests at 0.9 without moving.
        stamp->setScale(3.f);
        stamp->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(STAMP_TIME, 1.f)));
    }
}
