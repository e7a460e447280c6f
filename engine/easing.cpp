/*
 * Maps progress to eased progress with closed formulas that keep no state between calls. The back
 * and elastic curves leave the range 0 to 1 on the way, so a caller must accept values outside it.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace eng::ease {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
}  // namespace

float backIn(float t) {
  // Negative while t is small: t = 0.4 gives about -0.1, so the motion first backs away from its
  // target.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float backOut(float t) {
  t -= 1;
  return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

float backInOut(float t) {
  const float s = kOvershoot * 1.525f;
  t *= 2;
  if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
  t -= 2;
  return (t * t * ((s + 1) * t + s)) / 2 + 1;
}

float elasticIn(float t, float period) {
  // At t = 0 the formula could leave a residue of up to 2^-10, so both ends are returned as they
  // are.
  if (t <= 0 || t >= 1) return t;
  const float s = period / 4;
  t -= 1;
  return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
  if (t <= 0 || t >= 1) return t;
  const float s = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float elasticInOut(float t, float period) {
  if (t <= 0 || t >= 1) return t;
  const float s = period / 4;
  t = t * 2 - 1;
  if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) * 0.5f + 1;
}

float in(float t, float rate) {
  return std::pow(t, rate);
}
float out(float t, float rate) {
  return std::pow(t, 1 / rate);
}

float inOut(float t, float rate) {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate);
  return 1.0f - 0.5f * std::pow(2 - t, rate);
}

float sineIn(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float sineOut(float t) {
  return std::sin(t * kPi / 2);
}
float sineInOut(float t) {
  return -0.5f * (std::cos(kPi * t) - 1);
}

float bounceOut(float t) {
  // 7.5625 is 2.75 squared, so this arc reaches 1 at t = 1 / 2.75, where the next arc, with its
  // low point at 0.75, also starts from 1.
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float expoOut(float t) {
  // At t = 1 the power is still 2^-10, which would end the curve near 0.999.
  return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}

}  // namespace eng::ease
