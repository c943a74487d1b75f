#include "engine/action/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.f;

// x^rate for any sign of x (odd extension), so nested curves never produce NaN.
float signedPower(float x, float rate) {
    return std::copysign(std::pow(std::fabs(x), rate), x);
}

}  // namespace

float backIn(float t) {
    const float s = BACK_OVERSHOOT;
    return t * t * ((s + 1.f) * t - s);
}

float backOut(float t) {
    return 1.f - backIn(1.f - t);
}

float backInOut(float t) {
    // Each half is squeezed into half the time, so its overshoot is raised to dip as deep as
    // the single curves do.
    const float s = BACK_OVERSHOOT * 1.525f;
    const float u = 2.f * t;
    if (u < 1.f) {
        return 0.5f * u * u * ((s + 1.f) * u - s);
    }
    const float v = u - 2.f;
    return 0.5f * (v * v * ((s + 1.f) * v + s) + 2.f);
}

float bounceOut(float t) {
    // Four falling arcs of one parabola shape (k t^2), each landing on 1; the arc heights are
    // 1, 1/4, 1/16 and 1/64 of the first drop.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) {
        return k * t * t;
    }
    if (t < 2.f / d) {
        const float u = t - 1.5f / d;
        return k * u * u + 0.75f;
    }
    if (t < 2.5f / d) {
        const float u = t - 2.25f / d;
        return k * u * u + 0.9375f;
    }
    const float u = t - 2.625f / d;
    return k * u * u + 0.984375f;
}

float bounceIn(float t) {
    return 1.f - bounceOut(1.f - t);
}

float sineIn(float t) {
    return 1.f - std::cos(t * kHalfPi);
}

float sineOut(float t) {
    return std::sin(t * kHalfPi);
}

float sineInOut(float t) {
    return 0.5f * (1.f - std::cos(t * std::numbers::pi_v<float>));
}

float powerIn(float t, float rate) {
    return signedPower(t, rate);
}

float powerOut(float t, float rate) {
    return 1.f - signedPower(1.f - t, rate);
}

float powerInOut(float t, float rate) {
    const float u = 2.f * t;
    if (u < 1.f) {
        return 0.5f * signedPower(u, rate);
    }
    return 1.f - 0.5f * signedPower(2.f - u, rate);
}

}  // namespace engine::easing
