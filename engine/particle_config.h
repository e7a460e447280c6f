// A particle emitter's description, read from the widely used emitter file: an Apple XML
// property list of numbers (sizes in design units, angles in degrees, colours 0–1, times in
// seconds, −1 duration for an emitter that never stops) and a texture by file name or embedded
// as base64 of a (usually gzip-compressed) PNG.
#pragma once

#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/renderer.h"

namespace eng {

// A value and how far a particle's own value may stray from it either way.
struct Spread {
  float value = 0, variance = 0;
};

struct ColorF {
  float r = 0, g = 0, b = 0, a = 0;
};

struct ParticleConfig {
  enum class Mode { Gravity, Radial };
  Mode mode = Mode::Gravity;
  int maxParticles = 0;
  float duration = -1;     // seconds of emission; −1: for ever
  float emissionRate = 0;  // particles a second
  Spread life, angle;
  Vec2 sourcePosition, sourceVariance;
  Spread startSize, finishSize;  // a finish size of −1 keeps the start size
  Spread startSpin, finishSpin;  // degrees
  ColorF startColor, startColorVariance, finishColor, finishColorVariance;
  // Gravity mode.
  Vec2 gravity;
  Spread speed, radialAccel, tangentialAccel;
  // Radial mode.
  Spread startRadius, finishRadius, spinPerSecond;

  BlendFunc blend = kBlendNormal;  // already adapted to premultiplied pixels
  PicturePtr texture;              // null when the texture could not be read
  std::string textureName;

  // Null when the file is missing or cannot be read as a description; either, or a texture
  // that cannot be read, puts the file on the missing-asset list.
  static std::optional<ParticleConfig> load(const std::string& file);
  // From the text of a description; textures are looked up among the assets.
  static std::optional<ParticleConfig> parse(const std::string& xml, const std::string& name);
};

}  // namespace eng
