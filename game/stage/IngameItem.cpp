/*
 * Runs the hint button with its badge, cool-down and attention animation. A click either returns
 * early because no hint is left, or sends EVENT_ITEM_USE and disables the button for a while; the
 * count itself isn't changed here. The badge follows UserInfo through EVENT_UPDATE_ITEMS, so
 * whoever changes the hint count must send that event. Free use is decided at creation and
 * bypasses the count.
 */
#include "stage/IngameItem.h"

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "app/ItemUseRecord.h"
#include "data/UserInfo.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "stage/IngameItemCount.h"
#include "stage/StageSheet.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"

engine::RefPtr<IngameItem> IngameItem::create(int kind) {
    return engine::createWith(&IngameItem::initWithParams, kind);
}

bool IngameItem::initWithParams(int kind_) {
    if (!init()) {
        return false;
    }
    kind = kind_;
    setName("hint_item");
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    // Stage 1 outside landmark mode gives hints away; without stage info the item is not free.
    free = info && info->stage == 1 && !info->isLandmark;

    highlight = StageSheet::getSprite("images/stage/item_recommend.png");
    if (!highlight) {
        // An empty sprite stands in so that the recommend methods can use highlight unchecked;
        // icon may stay null and is checked instead.
        highlight = engine::Sprite::create();
    }
    highlight->setOpacity(0);
    highlight->setCascadeOpacityEnabled(true);
    addChild(highlight);

    button = SpriteButton::create("images/stage/item_bg.png");
    if (!button) {
        button = SpriteButton::create();
    }
    button->setName("hint_button");
    icon = StageSheet::getSprite("images/stage/icon_item_hint.png");
    if (icon) {
        button->addIcon(icon, icon->getContentSize().width / 2.f, 0.f);
    }
    button->setClickHandler([this](void*) { onItemClickHandler(); });
    addChild(button);

    badge = IngameItemCount::create(UserInfo::getInstance()->getHint(), free);
    badge->setPosition(18.f, 20.f);
    addChild(badge);
    return true;
}

void IngameItem::onEnter() {
    engine::Node::onEnter();
    // The badge exists by now, since init() made it, so showHintCount() needs no check.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        engine::EventListenerCustom::create(EVENT_UPDATE_ITEMS,
                                            [this](engine::EventCustom*) { showHintCount(); }),
        this);
}

void IngameItem::showHintCount() {
    badge->onUpdate(UserInfo::getInstance()->getHint());
}

void IngameItem::onItemClickHandler() {
    if (!free && UserInfo::getInstance()->getHint() < 1) {
        openItemShop();
        return;
    }
    // The record lives on this stack frame, so a listener must not keep its address for later.
    ItemUseRecord record{std::to_string(kind), free ? "1" : "0", false};
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_ITEM_USE,
                                                                               &record);
    auto cooling = StageSheet::getSprite("images/stage/item_hint.png");
    button->setEnabledDelay(COOL_DOWN, cooling);
}

void IngameItem::openItemShop() {
    // The item shop's popup and its "bought" callback (showHintCount) join here.
}

void IngameItem::onItemRecommend() {
    // Starting again during a run would stack actions; one run lasts 5 x 0.8 = 4 seconds.
    if (highlight->getNumberOfRunningActions() == 0) {
        auto pulse =
            engine::Sequence::create(engine::FadeIn::create(0.3f), engine::FadeOut::create(0.5f));
        highlight->runAction(engine::Repeat::create(pulse, 5));
    }
    if (icon && icon->getNumberOfRunningActions() == 0) {
        engine::Sprite* target = icon;
        // Lifting to 35 and then moving by -35 ends each hop at 0; four hops of 0.9 seconds take
        // 3.6.
        auto hop = engine::Sequence::create(
            engine::CallFunc::create([target] { target->setPositionY(35.f); }),
            engine::EaseBounceOut::create(engine::MoveBy::create(0.5f, {0.f, -35.f})),
            engine::DelayTime::create(0.4f));
        icon->runAction(engine::Repeat::create(hop, 4));
    }
}

void IngameItem::unItemRecommend() {
    highlight->stopAllActions();
    // Stopping can freeze the fade or the hop midway, so opacity and height are reset by hand.
    highlight->setOpacity(0);
    if (icon) {
        icon->stopAllActions();
        icon->setPositionY(0.f);
    }
}

void IngameItem::setButtonEnabled(bool enabled) {
    button->setEnabled(enabled);
}
