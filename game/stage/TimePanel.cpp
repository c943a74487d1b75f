/*
 * Runs a countdown bar from a repeating tick that adds time only while StageMain's shared mode is
 * play. The tick raises the warning and time-out events, while miss and one-more-chance events
 * change the elapsed time from outside it. Every such change redraws the bar through showFraction.
 */
#include "stage/TimePanel.h"

#include <algorithm>

#include "app/EventNames.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "stage/StageMain.h"
#include "stage/StageSheet.h"
#include "ui/ImageManager.h"

namespace {

constexpr char TICK_KEY[] = "landmark_clock";

void raise(const char* name) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

}  // namespace

engine::RefPtr<TimePanel> TimePanel::create() {
    auto panel = engine::makeRef<TimePanel>();
    return panel->init() ? panel : nullptr;
}

bool TimePanel::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setName("time_panel");
    float bottom = 0.f;
    if (auto bg = StageSheet::getSprite("images/stage/time_bg.png")) {
        bottom = -bg->getContentSize().height / 2.f;
        bg->setAnchorPoint({0.5f, 0.f});
        bg->setPosition(0.f, bottom);
        addChild(bg);
    }
    bar = StageSheet::getSprite("images/stage/time_bar.png");
    // An empty sprite stands in for a missing picture, so later code can use bar without null
    // checks.
    if (!bar) {
        bar = engine::Sprite::create();
    }
    barOrigin = bar->getTextureRect().origin;
    bar->setAnchorPoint({0.5f, 0.f});
    bar->setPosition(0.f, bottom);
    addChild(bar);
    return true;
}

void TimePanel::onEnter() {
    engine::Node::onEnter();
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(
        engine::EventListenerCustom::create(EVENT_SPOT_MISS,
                                            [this](engine::EventCustom*) { onSpotMiss(); }),
        this);
    dispatcher->addEventListenerWithSceneGraphPriority(
        engine::EventListenerCustom::create(EVENT_ONEMORE_CHANCE,
                                            [this](engine::EventCustom*) { onOneMoreChance(); }),
        this);
    startTicking();
}

void TimePanel::startTicking() {
    // Dropping the old timer first keeps a single tick under this key, so time is never counted
    // twice.
    unschedule(TICK_KEY);
    schedule([this](float dt) { onTick(dt); }, TICK, TICK_KEY);
    ticking = true;
}

float TimePanel::getFraction() const {
    return std::clamp((limit - elapsed) / limit, 0.f, 1.f);
}

void TimePanel::showFraction() {
    const float f = getFraction();
    // Cuts the picture from the top while the bottom anchor holds its foot in place. At half time
    // the rectangle starts 255 lower and is 255 high.
    bar->setTextureRect(
        {barOrigin.x, barOrigin.y + BAR_HEIGHT - BAR_HEIGHT * f, 20.f, BAR_HEIGHT * f});
}

void TimePanel::onTick(float dt) {
    const bool playing = StageMain::m_GameMode == StageMain::GAME_MODE_PLAY;
    if (playing) {
        elapsed += dt;
        const float remaining = limit - elapsed;
        // Truncation gives one warning per whole second: 14.97 left warns as 14, and the next
        // comes when the value drops below 14.
        if (remaining < static_cast<float>(warnFrom) &&
            static_cast<int>(remaining) != lastWarnSecond) {
            lastWarnSecond = static_cast<int>(remaining);
            raise(EVENT_UPDATE_TIME_EFFECT);
        }
        showFraction();
    }
    // Only a clock still in play runs out: a completed or paused stage keeps its time.
    if (playing && elapsed >= limit) {
        // Stopped before the event is raised, so a listener that restarts the clock during the
        // dispatch keeps its new timer.
        unschedule(TICK_KEY);
        ticking = false;
        raise(EVENT_OUT_OF_TIME);
    }
}

void TimePanel::onUpdate() {
    elapsed = 0.f;
    lastWarnSecond = -1;
    showFraction();
}

void TimePanel::onSpotMiss() {
    // A penalty that uses up the time raises nothing here; the next tick in play reports it.
    elapsed = std::max(elapsed + MISS_PENALTY, 0.f);
    showFraction();
}

// Running out removed the timer, so refilling the time is not enough and the tick must be started
// again.
void TimePanel::onOneMoreChance() {
    warnFrom = WARN_FROM;
    elapsed = 0.f;
    limit = LIMIT;
    lastWarnSecond = -1;
    startTicking();
}
