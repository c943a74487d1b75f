/*
 * Moves six blades and a caption between two states, closed over the screen and open beyond it.
 * The node starts closed with its first caption built; openShutter slides everything away and
 * reports through a callback, and closeShutter brings the blades back with a newly built caption.
 * Both stop running actions first, so either may interrupt the other. Blades and caption are timed
 * separately, and the caption, which ends later, decides when an opening is finished.
 */
#include "stage/ScreenShutter.h"

#include "app/GameConfig.h"
#include "app/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "ui/ImageManager.h"
#include "ui/TextBox.h"

namespace {

// Offsets from the centre of the screen, in bladeNode's units before its background scale.
struct BladePlace {
    engine::Vec2 closed;
    engine::Vec2 open;
};

// Indexed like the pictures: entry 0 belongs to shutter_01.png and slides from (157, 151) to (477,
// 490). Reordering one without the other would send blades to the wrong places.
constexpr BladePlace BLADES[ScreenShutter::BLADE_COUNT] = {
    {{157.f, 151.f}, {477.f, 490.f}},   {{239.f, 86.f}, {720.f, -42.f}},
    {{228.f, -163.f}, {283.f, -477.f}}, {{-154.f, -154.f}, {-463.f, -486.f}},
    {{-237.f, -96.f}, {-723.f, -30.f}}, {{-226.f, 157.f}, {-287.f, 483.f}},
};

constexpr char START_SOUND[] = "sound/stage/stage_start.mp3";
constexpr char FIND_IMAGE[] = "images/common/character/find.png";
constexpr char BADGE_IMAGE[] = "images/stage/landmark_badge.png";
constexpr int LABEL_SIDE = 300;

}  // namespace

engine::RefPtr<ScreenShutter> ScreenShutter::create(bool isLandmark) {
    return engine::createWith(&ScreenShutter::initWithParams, isLandmark);
}

bool ScreenShutter::initWithParams(bool isLandmark) {
    if (!init()) {
        return false;
    }
    setName("shutter");
    GameConfig* config = GameConfig::getInstance();
    const float w = static_cast<float>(config->getWidth() / 2);
    const float h = static_cast<float>(config->getHeight() / 2);
    bladeNode = engine::Node::create();
    bladeNode->setPosition(w, h);
    bladeNode->setScale(config->getBackgroundScale());
    addChild(bladeNode);
    for (int b = 0; b < BLADE_COUNT; ++b) {
        auto blade =
            ImageManager::getSprite("images/stage/shutter_0" + std::to_string(b + 1) + ".png");
        // An empty sprite stands in for a missing picture, so blades holds BLADE_COUNT entries and
        // the loops below can index it.
        if (!blade) {
            blade = engine::Sprite::create();
        }
        blade->setPosition(BLADES[b].closed);
        bladeNode->addChild(blade);
        blades.push_back(blade);
    }
    caption = engine::Node::create();
    caption->setName("caption");
    caption->setPosition(w, h);
    addChild(caption);

    if (isLandmark) {
        if (auto badge = ImageManager::getSprite(BADGE_IMAGE)) {
            badge->setPositionY(43.f);
            caption->addChild(badge);
        }
        auto title =
            TextBox::create(300, 85, "popup_grobold_001", 60, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
        title->setCode("common_button_stage");
        title->setPositionY(-103.f);
        caption->addChild(title);
    } else {
        buildStageCaption(1, true, -70.f);
    }
    return true;
}

// Adds to whatever the caption holds, so closeShutter clears it first.
void ScreenShutter::buildStageCaption(int number, bool visible, float numberX) {
    if (auto find = ImageManager::getSprite(FIND_IMAGE)) {
        find->setPositionY(75.f);
        find->setVisible(visible);
        caption->addChild(find);
    }
    auto label = makeStepLabel(number, numberX);
    label->setPositionY(-115.f);
    label->setVisible(visible);
    caption->addChild(label);
}

engine::RefPtr<engine::Node> ScreenShutter::makeStepLabel(int number, float numberX) {
    // Drawn once into a picture: the caption moves as one piece and keeps no text boxes.
    auto picture = engine::RenderTexture::create(LABEL_SIDE, LABEL_SIDE);
    picture->setName("step_label_" + std::to_string(number));
    // With c at 150 the word goes to (150, 190), "/5" to (200, 110) and, for a numberX of -70, the
    // number to (80, 110).
    const float c = LABEL_SIDE / 2.f;
    auto stage =
        TextBox::create(300, 85, "popup_grobold_001", 60, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    stage->setCode("common_button_stage");
    stage->setPosition(c, c + 40.f);
    auto total =
        TextBox::create(150, 85, "popup_grobold_002", 60, ALIGN_LEFT, OVERFLOW_SHRINK, 0, 0);
    // Written out, so it has to follow StageInfo::STEP_COUNT.
    total->setText("/5");
    total->setPosition(c + 50.f, c - 40.f);
    auto step =
        TextBox::create(100, 85, "popup_grobold_003", 60, ALIGN_RIGHT, OVERFLOW_SHRINK, 0, 0);
    step->setText(std::to_string(number));
    step->setPosition(c + numberX, c - 40.f);
    // Cleared to transparent, so the blades show around the letters.
    picture->beginWithClear(0.f, 0.f, 0.f, 0.f);
    picture->drawNode(stage);
    picture->drawNode(total);
    picture->drawNode(step);
    picture->end();
    return picture;
}

void ScreenShutter::openShutter(std::function<void()> opened, bool playSound) {
    onOpened = std::move(opened);
    bladeNode->setVisible(true);
    for (int b = 0; b < BLADE_COUNT; ++b) {
        blades[b]->stopAllActions();
        blades[b]->runAction(
            engine::EaseBackOut::create(engine::MoveTo::create(OPEN_TIME, BLADES[b].open)));
    }
    const float height = static_cast<float>(GameConfig::getInstance()->getHeight());
    caption->stopAllActions();
    // The blades are done after 0.7 s, the caption after 0.5 + 0.7 = 1.2 s, and then the callback
    // runs. MoveBy is relative, so it counts on the caption standing at the centre of the screen.
    caption->runAction(engine::Sequence::create(
        engine::DelayTime::create(CAPTION_DELAY),
        engine::EaseBackOut::create(engine::MoveBy::create(OPEN_TIME, {0.f, height})),
        engine::CallFunc::create([this] { onAnimationComplete(); })));
    if (playSound) {
        SoundManager::getInstance()->playSound(START_SOUND);
    }
}

void ScreenShutter::onAnimationComplete() {
    // Taken first: the callback may open or close the shutter again.
    std::function<void()> opened = std::move(onOpened);
    onOpened = nullptr;
    caption->removeAllChildren();
    // Open blades lie wholly off the screen: not drawn while the pictures show.
    bladeNode->setVisible(false);
    if (opened) {
        opened();
    }
}

// Blades start from wherever they stand, so closing works in the middle of an opening. In that
// case stopping the caption's actions also drops the opening's end call, and its callback does not
// run.
void ScreenShutter::closeShutter(bool showCaption, int number) {
    bladeNode->setVisible(true);
    for (int b = 0; b < BLADE_COUNT; ++b) {
        blades[b]->stopAllActions();
        blades[b]->runAction(
            engine::EaseBackIn::create(engine::MoveTo::create(CLOSE_TIME, BLADES[b].closed)));
    }
    GameConfig* config = GameConfig::getInstance();
    const float h = static_cast<float>(config->getHeight() / 2);
    caption->stopAllActions();
    caption->removeAllChildren();
    // Starts one screen height below the centre: with a height of 720 it rises from -360 to 360,
    // arriving after 0.5 + 0.5 = 1 s.
    caption->setPosition(static_cast<float>(config->getWidth() / 2),
                         h - static_cast<float>(config->getHeight()));
    buildStageCaption(number, showCaption, -78.f);
    caption->runAction(engine::Sequence::create(
        engine::DelayTime::create(CAPTION_DELAY),
        engine::EaseBackOut::create(
            engine::MoveTo::create(CLOSE_TIME, {static_cast<float>(config->getWidth() / 2), h}))));
}
