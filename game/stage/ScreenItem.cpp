/*
 * Builds the markings one difference shows on one picture, and animates them. ScreenMain creates
 * the items and calls onSpotIt or onHint by id. Both go through onHintComplete, so a find ends a
 * running hint and a new hint replaces the old one. Positions are measured from the patch's
 * top-left corner, with y pointing up.
 */
#include "stage/ScreenItem.h"

#include "app/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "stage/StageSheet.h"
#include "ui/ImageManager.h"

namespace {

constexpr char POINTER_IMAGE[] = "images/stage/stage_pointer.png";
constexpr char HINT_IMAGE[] = "images/stage/effect_hint.png";
constexpr char HINT_GLOW_IMAGE[] = "images/stage/effect_hint_glow.png";

}  // namespace

engine::RefPtr<ScreenItem> ScreenItem::create(const std::string& id, bool isRight) {
    return engine::createWith(&ScreenItem::initWithParams, id, isRight);
}

bool ScreenItem::initWithParams(const std::string& id_, bool isRight) {
    if (!init()) {
        return false;
    }
    id = id_;
    setName(id);
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    engine::SpriteFrame* frame =
        info ? engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(info->getFrameName(id))
             : nullptr;
    // A missing stage or frame falls back to the default image, then to an empty sprite, so the
    // later methods use patch without a check.
    patch = frame ? engine::Sprite::createWithSpriteFrame(frame)
                  : ImageManager::getSprite(ImageManager::DEFAULT_IMAGE);
    if (!patch) {
        patch = engine::Sprite::create();
    }
    patch->setAnchorPoint({0.f, 1.f});
    patch->setVisible(isRight);
    addChild(patch);
    return true;
}

// The anchor (0, 1) makes the patch hang right and down from the origin, so a 40 x 30 patch has
// its centre at (20, -15).
engine::Vec2 ScreenItem::patchCentre() const {
    const engine::Size& size = patch->getContentSize();
    return {size.width / 2.f, -size.height / 2.f};
}

void ScreenItem::onSpotIt() {
    found = true;
    patch->runAction(engine::FadeOut::create(0.3f));
    if (auto pointer = StageSheet::getSprite(POINTER_IMAGE)) {
        pointer->setPosition(patchCentre());
        addChild(pointer);
    }
    onHintComplete();
}

void ScreenItem::onHint() {
    // Clears a hint still running, so two do not overlap.
    onHintComplete();
    hintNode = engine::Node::create();
    hintNode->setPosition(patchCentre());
    addChild(hintNode);
    if (auto ring = StageSheet::getSprite(HINT_IMAGE)) {
        ring->setScale(0.f);
        ring->setOpacity(0);
        ring->runAction(engine::Spawn::create(
            engine::FadeIn::create(0.3f),
            engine::EaseBounceIn::create(engine::ScaleTo::create(0.3f, 1.f))));
        hintNode->addChild(ring);
    }
    if (auto glow = StageSheet::getSprite(HINT_GLOW_IMAGE)) {
        glow->setOpacity(0);
        // Three pulses of 0.4 + 0.2 s: the hint removes itself after 1.8 s, unless a find or
        // another hint ends it sooner.
        auto pulse =
            engine::Sequence::create(engine::FadeIn::create(0.4f), engine::FadeOut::create(0.2f));
        glow->runAction(
            engine::Sequence::create(engine::Repeat::create(pulse, 3),
                                     engine::CallFunc::create([this] { onHintComplete(); })));
        hintNode->addChild(glow);
    }
}

void ScreenItem::onHintComplete() {
    if (hintNode) {
        // The glow's own action may be what calls this: let it finish before it goes.
        engine::RefPtr<engine::Node> node = std::move(hintNode);
        node->removeFromParent();
    }
}
