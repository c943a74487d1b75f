/*
 * Checks the easing functions as plain mappings from time to progress, with no nodes or actions
 * involved. Some tests compare single points with worked values, while others sweep 0 to 1 in
 * steps of 1/1000 for properties such as continuity and overshoot. The last one goes outside that
 * range, where fractional powers need care.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/Easing.h"

using namespace engine;

namespace {

struct Curve {
    std::string name;
    std::function<float(float)> f;
};

// The power curves take an exponent as well, so lambdas fix it at 2.5 to fit the one-argument
// signature.
std::vector<Curve> curves() {
    return {
        {"backIn", easing::backIn},
        {"backOut", easing::backOut},
        {"backInOut", easing::backInOut},
        {"bounceIn", easing::bounceIn},
        {"bounceOut", easing::bounceOut},
        {"sineIn", easing::sineIn},
        {"sineOut", easing::sineOut},
        {"sineInOut", easing::sineInOut},
        {"powerIn 2.5", [](float t) { return easing::powerIn(t, 2.5f); }},
        {"powerOut 2.5", [](float t) { return easing::powerOut(t, 2.5f); }},
        {"powerInOut 2.5", [](float t) { return easing::powerInOut(t, 2.5f); }},
    };
}

TEST(EasingTest, ValuesAtChosenPoints) {
    struct Point {
        std::string name;
        float value;
        float expected;
    };
    const float s = easing::BACK_OVERSHOOT;
    // Out curves mirror in curves, out(t) = 1 - in(1 - t), so bounceIn(1/2) is 1 - 0.765625 =
    // 0.234375. The in-out pairs at 1/4 and 3/4 add up to 1 for the same reason.
    const std::vector<Point> points = {
        {"backIn(1/2)", easing::backIn(0.5f), 0.25f * ((s + 1.f) * 0.5f - s)},
        {"backOut(1/2)", easing::backOut(0.5f), 1.f - 0.25f * ((s + 1.f) * 0.5f - s)},
        {"backInOut(1/4)", easing::backInOut(0.25f), -0.0996818f},
        {"backInOut(1/2)", easing::backInOut(0.5f), 0.5f},
        {"backInOut(3/4)", easing::backInOut(0.75f), 1.0996818f},
        {"bounceOut(0.2)", easing::bounceOut(0.2f), 7.5625f * 0.04f},
        {"bounceOut(1/2.75)", easing::bounceOut(1.f / 2.75f), 1.f},
        {"bounceOut(1/2)", easing::bounceOut(0.5f), 0.765625f},
        {"bounceOut(2.25/2.75)", easing::bounceOut(2.25f / 2.75f), 0.9375f},
        {"bounceOut(2.625/2.75)", easing::bounceOut(2.625f / 2.75f), 0.984375f},
        {"bounceIn(1/2)", easing::bounceIn(0.5f), 0.234375f},
        {"sineIn(1/2)", easing::sineIn(0.5f), 0.2928932f},
        {"sineOut(1/2)", easing::sineOut(0.5f), 0.7071068f},
        {"sineInOut(1/4)", easing::sineInOut(0.25f), 0.1464466f},
        {"powerIn(1/2, 3)", easing::powerIn(0.5f, 3.f), 0.125f},
        {"powerOut(1/2, 2)", easing::powerOut(0.5f, 2.f), 0.75f},
        {"powerInOut(1/4, 2)", easing::powerInOut(0.25f, 2.f), 0.125f},
        {"powerInOut(3/4, 2)", easing::powerInOut(0.75f, 2.f), 0.875f},
    };
    for (const Point& p : points) {
        EXPECT_NEAR(p.value, p.expected, 1e-5f) << p.name;
    }
}

TEST(EasingTest, EveryCurveRunsFromZeroToOneWithoutJumps) {
    for (const Curve& c : curves()) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.f(0.f), 0.f, 1e-6f);
        EXPECT_NEAR(c.f(1.f), 1.f, 1e-6f);
        // Continuous: no step of 1/1000 moves the value by more than a steep curve allows.
        float previous = c.f(0.f);
        for (int i = 1; i <= 1000; ++i) {
            const float v = c.f(static_cast<float>(i) / 1000.f);
            // The limit equals a slope of 20, so a gap of 0.02 or more where two branches of a
            // curve meet fails.
            EXPECT_LT(std::fabs(v - previous), 0.02f) << "at " << i;
            previous = v;
        }
    }
}

TEST(EasingTest, BackCurvesOvershootByAboutATenth) {
    // The extremes start at the curve's own end values, so they move only if a sample goes beyond
    // 0 or 1.
    float lowestIn = 0.f;
    float highestOut = 1.f;
    float lowestInOut = 0.f;
    float highestInOut = 1.f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.f;
        lowestIn = std::min(lowestIn, easing::backIn(t));
        highestOut = std::max(highestOut, easing::backOut(t));
        lowestInOut = std::min(lowestInOut, easing::backInOut(t));
        highestInOut = std::max(highestInOut, easing::backInOut(t));
    }
    EXPECT_NEAR(lowestIn, -0.1f, 1e-3f);
    EXPECT_NEAR(highestOut, 1.1f, 1e-3f);
    EXPECT_NEAR(lowestInOut, -0.1f, 1e-3f);
    EXPECT_NEAR(highestInOut, 1.1f, 1e-3f);
}

TEST(EasingTest, BounceTouchesTheEndBetweenBounces) {
    // The ball lands on 1 at each arc's end and never passes it.
    for (float landing : {1.f / 2.75f, 2.f / 2.75f, 2.5f / 2.75f}) {
        EXPECT_NEAR(easing::bounceOut(landing), 1.f, 1e-5f);
    }
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.f;
        // The small margin allows for float rounding where an arc touches 1.
        EXPECT_LE(easing::bounceOut(t), 1.f + 1e-6f);
        EXPECT_GE(easing::bounceOut(t), 0.f);
    }
}

TEST(EasingTest, PowerCurvesStayFiniteOutsideTheUnitRange) {
    // Nested overshooting curves feed values below 0 and above 1.
    for (float t : {-0.2f, 1.2f}) {
        EXPECT_TRUE(std::isfinite(easing::powerIn(t, 2.5f)));
        EXPECT_TRUE(std::isfinite(easing::powerOut(t, 2.5f)));
        EXPECT_TRUE(std::isfinite(easing::powerInOut(t, 2.5f)));
    }
    // Finite is not enough: the curves must carry on past their ends, not fold back into the
    // range.
    EXPECT_LT(easing::powerIn(-0.2f, 2.5f), 0.f);
    EXPECT_GT(easing::powerOut(1.2f, 2.5f), 1.f);
}

}  // namespace
