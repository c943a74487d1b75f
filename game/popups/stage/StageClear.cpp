/*
 * Builds the short end-of-stage banner and lets it close itself. The star count and the landmark
 * flag choose the second face, the sound and the banner picture, with a landmark counting as a
 * success whatever the stars. Both faces are built at the same spot and run mirrored action
 * sequences, so their steps must stay equal in length. Once the base class has run its own onInit,
 * one timer ends the popup, even with rounds of the animation left.
 */
#include "popups/stage/StageClear.h"

#include "app/SoundManager.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Hide.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "ui/PopupBuilder.h"

namespace {

constexpr char NORMAL_FACE[] = "images/common/character/normal.png";
constexpr char HAPPY_FACE[] = "images/common/character/happy.png";
constexpr char TEARS_FACE[] = "images/common/character/tears.png";
constexpr char CLEAR_SOUND[] = "sound/stage/stage_clear.mp3";
constexpr char CLOSE_KEY[] = "stage_clear_close";
constexpr float BEAT = 0.1f;
constexpr unsigned ROUNDS = 3;

engine::RefPtr<engine::Action> up() {
    return engine::MoveBy::create(BEAT, {0.f, 10.f});
}
engine::RefPtr<engine::Action> down() {
    return engine::MoveBy::create(BEAT, {0.f, -10.f});
}
engine::RefPtr<engine::Action> wait() {
    return engine::DelayTime::create(BEAT);
}

}  // namespace

engine::RefPtr<StageClear> StageClear::create(int starCount, bool landmark) {
    return engine::createWith(&StageClear::initWithParams, starCount, landmark);
}

// The landmark test comes first, so a landmark with 0 stars still gets the success picture.
// Otherwise 3 or more stars win, 1 or 2 finish and 0 or fewer fail.
std::string StageClear::bannerFor(int starCount, bool landmark) {
    if (landmark) {
        return "images/popup/stage/stage_success.png";
    }
    if (starCount >= 3) {
        return "images/popup/stage/win.png";
    }
    return starCount >= 1 ? "images/popup/stage/finish.png" : "images/popup/stage/failed.png";
}

bool StageClear::initWithParams(int starCount, bool landmark) {
    if (!BasePopup::init(0, false, TWEEN_FROM_BOTTOM, 0.4f, false, engine::Size{})) {
        return false;
    }
    engine::Node* c = getContent();
    const bool happy = starCount > 0 || landmark;
    engine::Node* a = PopupBuilder::addPicture(c, NORMAL_FACE, 0.f, 64.f, 1);
    engine::Node* b = PopupBuilder::addPicture(c, happy ? HAPPY_FACE : TEARS_FACE, 0.f, 64.f, 1);
    if (happy) {
        SoundManager::getInstance()->playSound(CLEAR_SOUND);
    }
    // The two faces take turns: while one shows, the other is hidden.
    if (a) {
        a->setTag(TAG_FACE_A);
        a->setVisible(false);
        // A round has eight timed steps of 0.1 s, so 0.8 s, and three rounds need 2.4 s, more than
        // SHOW_TIME. Each up is matched by a down, which brings the face back to its height before
        // the next round; an unmatched move would make it drift.
        a->runAction(engine::Repeat::create(
            engine::Sequence::create(engine::Show::create(), wait(), engine::Hide::create(), up(),
                                     wait(), engine::Show::create(), down(), engine::Hide::create(),
                                     up(), wait(), engine::Show::create(), down(), wait()),
            ROUNDS));
    }
    if (b) {
        b->setTag(TAG_FACE_B);
        b->setVisible(false);
        b->runAction(engine::Repeat::create(
            engine::Sequence::create(engine::Hide::create(), wait(), engine::Show::create(), up(),
                                     wait(), engine::Hide::create(), down(), engine::Show::create(),
                                     up(), wait(), engine::Hide::create(), down(), wait()),
            ROUNDS));
    }
    if (engine::Node* banner =
            PopupBuilder::addPicture(c, bannerFor(starCount, landmark), 0.f, -88.f, 2)) {
        banner->setTag(TAG_BANNER);
    }
    return true;
}

void StageClear::onInit() {
    BasePopup::onInit();
    scheduleOnce([this](float) { onClose(); }, SHOW_TIME, CLOSE_KEY);
}
