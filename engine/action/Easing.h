#pragma once

// Easing curves: each maps progress t in [0, 1] to eased progress, with f(0) = 0 and
// f(1) = 1. Outside [0, 1] they extend smoothly, so curves can be nested.
namespace engine::easing {

// Overshoot of the back curves: the value that makes the in-curve dip about 10% below 0.
inline constexpr float BACK_OVERSHOOT = 1.70158f;

float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
// t to the power `rate`, and its mirror images.
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);

}  // namespace engine::easing
