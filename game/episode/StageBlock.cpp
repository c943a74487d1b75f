/*
 * Builds one stage's marker from the player's progress: the coloured block, its number, the earned
 * stars and sometimes a gift box. EpisodeMain's m_UpdateStage and m_FreeGift are read while
 * building, so they must be set before create is called. Touches arrive through MapMarker, which
 * consults the locked flag set here, and end in onMarkerTouched. That opens the gift popup while a
 * box is waiting and otherwise announces the stage number as an event.
 */
#include "episode/StageBlock.h"

#include <string>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "data/UserInfo.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "episode/EpisodeMain.h"
#include "shop/AdsUtil.h"
#include "shop/FreeGift.h"
#include "ui/BasePopup.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/SpriteAnimation.h"

namespace {

constexpr char DIGITS[] = "images/episode/stage_number.png";
constexpr char DIGITS_MIRRORED[] = "images/episode/stage_number2.png";
constexpr char STAR[] = "images/episode/icon_star.png";
constexpr char GIFT_BOX[] = "images/episode/gift_box.png";
constexpr char GIFT_SOUND[] = "sound/game/landmark_build.mp3";
constexpr int DIGIT_SIZE = 110;
constexpr float STAR_DELAY = 0.4f;
const engine::Vec2 STARS[] = {{-33.f, 4.f}, {-20.f, -6.f}, {-7.f, -16.f}};
const engine::Vec2 STARS_MIRRORED[] = {{7.f, -18.f}, {20.f, -6.f}, {33.f, 4.f}};
// Seconds a rewarded video must be away before a free gift may be offered.
constexpr int GIFT_WATCH_SECONDS = 301;
constexpr char REWARDED_VIDEO[] = "rewarded_video";

}  // namespace

engine::RefPtr<StageBlock> StageBlock::create(int stage) {
    auto block = engine::makeRef<StageBlock>();
    return block->initWithParams(stage) ? block : nullptr;
}

bool StageBlock::isMirrored(int stage) {
    // In each run of ten, the first five stages are plain and the last five mirrored: stage 5
    // gives 4, stage 6 gives 5, and stage 11 starts again at 0.
    return (stage - 1) % 10 >= 5;
}

const char* StageBlock::blockPath(int episode) {
    // The colours repeat every five episodes: episode 5 leaves 0 and takes the default red, and
    // episode 6 is yellow again.
    switch (episode % 5) {
        case 1:
            return "images/episode/stage_yellow.png";
        case 2:
            return "images/episode/stage_green.png";
        case 3:
            return "images/episode/stage_pink.png";
        case 4:
            return "images/episode/stage_ogrange.png";
        default:
            return "images/episode/stage_red.png";
    }
}

engine::Vec2 StageBlock::digitPosition(int j, int n, bool mirrored) {
    // Digits step 20 across and 15 down, or 15 up when mirrored, to follow the block's slant. For
    // three digits x is -30, -10, 10 and y is 22.5, 7.5, -7.5, before the group is scaled.
    const float x = 20.f * static_cast<float>(j) - 10.f * static_cast<float>(n);
    const float y = mirrored ? 15.f * static_cast<float>(j) - 7.5f * static_cast<float>(n)
                             : 7.5f * static_cast<float>(n) - 15.f * static_cast<float>(j);
    return {x, y};
}

float StageBlock::digitScale(int stage) {
    // Longer numbers shrink to stay on the block: 99 is drawn at 0.6, 100 at 0.5 and 1000 at 0.4.
    return stage < 100 ? 0.6f : stage < 1000 ? 0.5f : 0.4f;
}

bool StageBlock::initWithParams(int s) {
    if (!engine::Node::init() || s < 1) {
        return false;
    }
    stage = s;
    UserInfo* user = UserInfo::getInstance();
    // The stage right after the user's stage is open too: with a value of 7, stage 8 can be
    // touched and stage 9 is locked.
    locked = s > user->getStage() + 1;
    stars = user->getStageStarCount(s, false);
    const bool mirrored = isMirrored(s);

    auto block = ImageManager::getSprite(blockPath(GameConfig::getStageToEpisode(s, false)));
    if (!block) {
        return false;
    }
    if (mirrored) {
        // The flip touches the block picture alone. Digits are siblings with a mirrored sheet of
        // their own, so the number stays readable.
        block->setScaleX(-1.f);
    }
    if (locked) {
        CommonUtil::toGrayScale(block);
    }
    addChild(block, 0, TAG_BLOCK);
    addDigits(mirrored);
    const bool improved = s == EpisodeMain::m_UpdateStage;
    addStars(mirrored, improved);
    // The box can appear only on the stage that was just updated, and only when a rewarded video
    // is ready to be shown.
    if (improved && EpisodeMain::m_FreeGift == 1 && user->getWatchSeconds() >= GIFT_WATCH_SECONDS &&
        AdsUtil::getInstance()->isReady(REWARDED_VIDEO)) {
        addGiftBox();
    }
    return true;
}

void StageBlock::addDigits(bool mirrored) {
    auto group = engine::Node::create();
    const std::string digits = std::to_string(stage);
    const int n = static_cast<int>(digits.size());
    engine::Texture2D* sheet = ImageManager::getTexture(mirrored ? DIGITS_MIRRORED : DIGITS);
    for (int j = 0; j < n; ++j) {
        auto digit = SpriteAnimation::create(sheet, DIGIT_SIZE, DIGIT_SIZE, 0, -1, false, false);
        if (!digit) {
            continue;
        }
        // The character's value is the frame index, so '7' shows frame 7 and the sheet must hold
        // its digits in order from 0.
        digit->changeFrame(digits[static_cast<std::size_t>(j)] - '0');
        digit->setPosition(digitPosition(j, n, mirrored));
        group->addChild(digit, 0, j);
    }
    group->setScale(digitScale(stage));
    group->setPosition(mirrored ? engine::Vec2{-5.f, 16.f} : engine::Vec2{12.f, 10.f});
    addChild(group, 1, TAG_DIGITS);
}

void StageBlock::addStars(bool mirrored, bool animate) {
    const engine::Vec2* places = mirrored ? STARS_MIRRORED : STARS;
    // The cap of 3 protects the position arrays, which have three entries each.
    for (int j = 0; j < stars && j < 3; ++j) {
        auto star = ImageManager::getSprite(STAR);
        if (!star) {
            continue;
        }
        star->setPosition(places[j]);
        if (animate) {
            // Each star starts hidden and appears in turn, after 0, 0.4 and 0.8 seconds.
            star->setVisible(false);
            star->runAction(engine::Sequence::create(
                engine::DelayTime::create(STAR_DELAY * static_cast<float>(j)),
                engine::Show::create()));
        }
        addChild(star, 2, TAG_FIRST_STAR + j);
    }
}

void StageBlock::addGiftBox() {
    auto box = ImageManager::getSprite(GIFT_BOX);
    if (!box) {
        return;
    }
    // Stages 1 to 9 take the first position, as do later ones ending in 0 to 4; so 14 and 20 do,
    // but 15 does not.
    const bool left = stage < 10 || stage % 10 <= 4;
    const engine::Vec2 from = left ? engine::Vec2{5.f, 70.f} : engine::Vec2{-10.f, 65.f};
    const engine::Vec2 to = left ? engine::Vec2{5.f, 20.f} : engine::Vec2{-10.f, 15.f};
    box->setScale(0.7f);
    box->setPosition(from);
    // The box drops 50 units and bounces at the end, from 70 to 20 or from 65 to 15.
    box->runAction(engine::EaseBounceOut::create(engine::MoveTo::create(0.6f, to)));
    addChild(box, 3, TAG_GIFT);
    SoundManager::getInstance()->playSound(GIFT_SOUND);
    // Reached only if the picture loaded, so a touch never leads to a gift that has no box on the
    // block.
    gift = true;
}

// Whatever the result, the box goes, and the next touch selects the stage as usual.
void StageBlock::onFreeGiftCallback(Result) {
    removeChildByTag(TAG_GIFT);
    gift = false;
}

void StageBlock::onMarkerTouched() {
    // If the popup can't be made, the touch falls through and counts as a normal stage click.
    if (gift) {
        if (auto popup = FreeGift::create()) {
            popup->setCallback([this](Result r) { onFreeGiftCallback(r); });
            GameManager::getInstance()->showPopup(popup, false);
            return;
        }
    }
    int number = stage;
    // The event carries the address of a local variable, so a listener must read the number during
    // the dispatch and not keep the pointer.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_STAGE_CLICK,
                                                                               &number);
}
