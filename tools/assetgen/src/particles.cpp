/*
 * Turns a particle entry into the text of an XML property list that describes one emitter. Values
 * move through a single map from key to number: it starts with a default for every numeric key, a
 * named preset then overwrites some of them, and the result is written out key by key. The
 * defaults must go in first, because a preset leaves the keys it does not mention untouched. The
 * entry itself supplies just the preset's name and the texture's name; all the numbers live here.
 */
#include "particles.h"

#include <cstdio>
#include <map>

#include "params.h"

namespace assetgen {
namespace {

using Fields = std::map<std::string, double>;

// Every key the engine reads, in the order they are written.
constexpr const char* kKeys[] = {"maxParticles",
                                 "duration",
                                 "emitterType",
                                 "angle",
                                 "angleVariance",
                                 "speed",
                                 "speedVariance",
                                 "gravityx",
                                 "gravityy",
                                 "radialAcceleration",
                                 "radialAccelVariance",
                                 "tangentialAcceleration",
                                 "tangentialAccelVariance",
                                 "particleLifespan",
                                 "particleLifespanVariance",
                                 "startParticleSize",
                                 "startParticleSizeVariance",
                                 "finishParticleSize",
                                 "finishParticleSizeVariance",
                                 "startColorRed",
                                 "startColorGreen",
                                 "startColorBlue",
                                 "startColorAlpha",
                                 "startColorVarianceRed",
                                 "startColorVarianceGreen",
                                 "startColorVarianceBlue",
                                 "startColorVarianceAlpha",
                                 "finishColorRed",
                                 "finishColorGreen",
                                 "finishColorBlue",
                                 "finishColorAlpha",
                                 "finishColorVarianceRed",
                                 "finishColorVarianceGreen",
                                 "finishColorVarianceBlue",
                                 "finishColorVarianceAlpha",
                                 "sourcePositionx",
                                 "sourcePositiony",
                                 "sourcePositionVariancex",
                                 "sourcePositionVariancey",
                                 "rotationStart",
                                 "rotationStartVariance",
                                 "rotationEnd",
                                 "rotationEndVariance",
                                 "maxRadius",
                                 "maxRadiusVariance",
                                 "minRadius",
                                 "minRadiusVariance",
                                 "rotatePerSecond"};

// Keys written as <integer>; a key not listed here comes out as <real>.
constexpr const char* kIntegerKeys[] = {"maxParticles", "emitterType", "blendFuncSource",
                                        "blendFuncDestination"};

// Gives every numeric key a value, so the written file has the full set whichever preset runs. No
// preset touches emitterType, which therefore stays 0, the format's gravity mode, where angle,
// speed and gravity steer the particles and the radius keys play no part.
Fields Defaults() {
  Fields f;
  for (const char* k : kKeys) f[k] = 0;
  f["rotatePerSecondVariance"] = 0;
  f["blendFuncSource"] = 1;  // premultiplied alpha: ONE, ONE_MINUS_SRC_ALPHA
  f["blendFuncDestination"] = 771;
  f["startColorRed"] = f["startColorGreen"] = f["startColorBlue"] = f["startColorAlpha"] = 1;
  // finishColorAlpha is left at 0, so by default a particle fades out completely.
  f["finishColorRed"] = f["finishColorGreen"] = f["finishColorBlue"] = 1;
  return f;
}

// Sets four keys by prefix: "start" gives startColorRed to startColorAlpha. The prefix must be
// "start" or "finish", since operator[] would insert any other as new keys that end up in the
// file. The colour variances are separate and stay as they were.
void Color(Fields& f, const char* which, const Rgb& c, double a) {
  std::string w = which;
  f[w + "ColorRed"] = c.r;
  f[w + "ColorGreen"] = c.g;
  f[w + "ColorBlue"] = c.b;
  f[w + "ColorAlpha"] = a;
}

// Preset emitters; emission rate is maxParticles / particleLifespan.
bool Preset(const std::string& name, Fields& f) {
  // Each branch is one long comma expression over the defaults. A misspelt key does not fail: it
  // adds an extra key to the output and leaves the intended one at its default.
  if (name == "burst") {  // a finished tool: a short star burst in all directions
    // The short duration limits the count more than maxParticles does: 60 / 0.9 is about 67 a
    // second, so 0.25 seconds emit about 17 stars. A variance of 180 either side of angle 0 covers
    // the full circle.
    f["maxParticles"] = 60, f["duration"] = .25, f["angleVariance"] = 180, f["speed"] = 260,
    f["speedVariance"] = 90, f["gravityy"] = -250, f["particleLifespan"] = .9,
    f["particleLifespanVariance"] = .3, f["startParticleSize"] = 22,
    f["startParticleSizeVariance"] = 8, f["finishParticleSize"] = 4, f["rotationEnd"] = 360,
    f["rotationEndVariance"] = 180, f["startColorVarianceRed"] = .2,
    f["startColorVarianceGreen"] = .3;
    Color(f, "start", ColorByName("gold"), 1);
    Color(f, "finish", ColorByName("rose"), 0);
  } else if (name == "celebrate") {  // a finished phase: confetti rising from below the screen
    // At 950 up against a gravity of -700, a piece peaks after about 1.36 seconds, some 645 units
    // up, and spends the rest of its 2.2 seconds falling. 220 / 2.2 is 100 a second, so 1.2
    // seconds release about 120 pieces.
    f["maxParticles"] = 220, f["duration"] = 1.2, f["angle"] = 90, f["angleVariance"] = 25,
    f["speed"] = 950, f["speedVariance"] = 200, f["gravityy"] = -700, f["particleLifespan"] = 2.2,
    f["particleLifespanVariance"] = .5, f["startParticleSize"] = 20,
    f["startParticleSizeVariance"] = 6, f["finishParticleSize"] = 16,
    f["sourcePositionVariancex"] = 320, f["rotationEnd"] = 540, f["rotationEndVariance"] = 360,
    f["startColorVarianceRed"] = .5, f["startColorVarianceGreen"] = .5,
    f["startColorVarianceBlue"] = .5;
    Color(f, "start", ColorByName("pink"), 1);
    Color(f, "finish", ColorByName("gold"), .2);
  } else if (name == "bubbles") {  // soap foam drifting up from the soap
    // A duration of -1 is the format's value for an emitter that runs until it is stopped.
    // Positive gravityy points up here, so the foam speeds up as it rises.
    f["maxParticles"] = 40, f["duration"] = -1, f["angle"] = 90, f["angleVariance"] = 50,
    f["speed"] = 60, f["speedVariance"] = 30, f["gravityy"] = 30, f["particleLifespan"] = 1.4,
    f["particleLifespanVariance"] = .4, f["startParticleSize"] = 18,
    f["startParticleSizeVariance"] = 10, f["finishParticleSize"] = 30,
    f["sourcePositionVariancex"] = 25, f["sourcePositionVariancey"] = 15;
    Color(f, "start", ColorByName("foam"), .9);
    Color(f, "finish", ColorByName("sky"), 0);
  } else if (name == "spray") {  // the shower's water, falling down and to the left
    // Angles run counterclockwise from the right with y up, so 240 at speed 320 starts as roughly
    // (-160, -277), left and down.
    f["maxParticles"] = 160, f["duration"] = -1, f["angle"] = 240, f["angleVariance"] = 12,
    f["speed"] = 320, f["speedVariance"] = 60, f["gravityy"] = -500, f["particleLifespan"] = .5,
    f["particleLifespanVariance"] = .15, f["startParticleSize"] = 12,
    f["startParticleSizeVariance"] = 5, f["finishParticleSize"] = 6,
    f["sourcePositionVariancex"] = 12, f["sourcePositionVariancey"] = 6;
    Color(f, "start", ColorByName("water"), .95);
    Color(f, "finish", ColorByName("sky"), .2);
  } else if (name == "notes") {  // music notes floating up from the player
    // 12 / 2.4 gives a sparse five notes a second. The sideways gravity bends their path, about 43
    // units to the right over a mean lifespan.
    f["maxParticles"] = 12, f["duration"] = -1, f["angle"] = 90, f["angleVariance"] = 30,
    f["speed"] = 70, f["speedVariance"] = 20, f["gravityx"] = 15, f["particleLifespan"] = 2.4,
    f["particleLifespanVariance"] = .5, f["startParticleSize"] = 38,
    f["startParticleSizeVariance"] = 10, f["finishParticleSize"] = 44,
    f["rotationStartVariance"] = 20, f["rotationEndVariance"] = 40, f["startColorVarianceRed"] = .3,
    f["startColorVarianceBlue"] = .3;
    Color(f, "start", ColorByName("magenta"), 1);
    Color(f, "finish", ColorByName("purple"), 0);
  } else if (name == "smoke") {  // incense or lamp smoke: thin, slow, widening
    // The growth from size 10 to 46 while alpha falls from 0.55 to 0 makes the smoke thin out as
    // it widens.
    f["maxParticles"] = 30, f["duration"] = -1, f["angle"] = 90, f["angleVariance"] = 8,
    f["speed"] = 40, f["speedVariance"] = 10, f["gravityx"] = 6, f["particleLifespan"] = 2.5,
    f["particleLifespanVariance"] = .6, f["startParticleSize"] = 10,
    f["startParticleSizeVariance"] = 4, f["finishParticleSize"] = 46,
    f["finishParticleSizeVariance"] = 10;
    Color(f, "start", ColorByName("silver"), .55);
    Color(f, "finish", ColorByName("white"), 0);
  } else if (name == "flowers") {  // petals falling from above the screen
    // The long life is what carries petals down a whole screen: 140 * 7 plus half of 40 * 49 is
    // about 1960 units. Shortening it makes them vanish higher up.
    f["maxParticles"] = 70, f["duration"] = -1, f["angle"] = 270, f["angleVariance"] = 15,
    f["speed"] = 140, f["speedVariance"] = 40, f["gravityy"] = -40, f["particleLifespan"] = 7,
    f["particleLifespanVariance"] = 1, f["startParticleSize"] = 24,
    f["startParticleSizeVariance"] = 8, f["finishParticleSize"] = 22,
    f["sourcePositionVariancex"] = 400, f["rotationEnd"] = 360, f["rotationEndVariance"] = 360,
    f["startColorVarianceGreen"] = .2;
    Color(f, "start", ColorByName("white"), 1);
    Color(f, "finish", ColorByName("white"), .8);
  } else if (name == "pour") {  // a thin falling stream for pouring into the bowl
    // The narrow angle and source variances keep the stream thin; its mean length is 180 * 0.6
    // plus half of 600 * 0.36, about 216 units.
    f["maxParticles"] = 120, f["duration"] = -1, f["angle"] = 270, f["angleVariance"] = 4,
    f["speed"] = 180, f["speedVariance"] = 20, f["gravityy"] = -600, f["particleLifespan"] = .6,
    f["particleLifespanVariance"] = .1, f["startParticleSize"] = 14,
    f["startParticleSizeVariance"] = 4, f["finishParticleSize"] = 10,
    f["sourcePositionVariancex"] = 4;
    Color(f, "start", ColorByName("pink"), 1);
    Color(f, "finish", ColorByName("rose"), .6);
  } else {
    // Nothing has been written to f on this path, so it still holds the defaults.
    return false;
  }
  return true;
}

// Wraps a value in the element its key calls for; the key alone decides, not whether the value is
// whole.
std::string Number(const std::string& key, double v) {
  char buf[64];
  for (const char* k : kIntegerKeys)
    if (key == k) {
      // The cast drops any fraction, so values for these keys should be whole numbers.
      std::snprintf(buf, sizeof buf, "<integer>%d</integer>", static_cast<int>(v));
      return buf;
    }
  // Four decimals are kept: 0.25 becomes 0.2500, and anything finer is rounded away.
  std::snprintf(buf, sizeof buf, "<real>%.4f</real>", v);
  return buf;
}

}  // namespace

std::string ParticlePlist(const Entry& e) {
  Params p(e.params);
  Fields f = Defaults();
  // An unknown preset yields an empty string rather than a partial document, so callers can detect
  // it by testing for empty.
  if (!Preset(p.Str("preset"), f)) return {};
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  // The map iterates in sorted key order, so the output begins with "angle" and does not depend on
  // the order in which presets assign.
  for (const auto& [k, v] : f) out += "  <key>" + k + "</key>\n  " + Number(k, v) + "\n";
  // The texture is text, so it cannot sit in the map of doubles and is added after the numeric
  // keys.
  out += "  <key>textureFileName</key>\n  <string>" + p.Str("texture") + "</string>\n";
  out += "</dict>\n</plist>\n";
  return out;
}

}  // namespace assetgen
