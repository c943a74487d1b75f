/*
 * Builds the action that carries a reward picture along a curve to its counter, hides it and then
 * calls back.
 */
#include "shop/RewardFlight.h"

#include "app/GameConfig.h"
#include "engine/action/Actions.h"

engine::RefPtr<engine::Action> RewardFlight::toCounter(float targetX, std::function<void()> done) {
    const int half = GameConfig::getInstance()->getHeight() / 2;
    const float h = static_cast<float>(half - 40);
    // A quarter of the rise from y = -65 to h, whatever the height. For a height of 960, h is 440
    // and l is 126.25, so the control points lie at y 61.25 and 187.5.
    const float l = static_cast<float>(half + 25) * 0.25f;
    engine::BezierCurve curve;
    curve.endPosition = {targetX, h};
    curve.controlPoint1 = {targetX + 100.f, h - 3.f * l};
    curve.controlPoint2 = {targetX + 60.f, h - 2.f * l};
    return engine::Sequence::create(engine::DelayTime::create(DELAY),
                                    engine::BezierTo::create(TIME, curve), engine::Hide::create(),
                                    engine::CallFunc::create(std::move(done)));
}
