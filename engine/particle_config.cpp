/*
 * Turns a property list into a ParticleConfig in two stages: the dictionary is flattened to a map
 * of strings, then each setting is looked up by key and converted, with a fallback where it is
 * absent. The texture comes from embedded base64 data, unpacked and decoded in memory, or else
 * from the assets by name. Loading by file wraps the parsing and reports what went wrong to the
 * assets. Both need the running engine, for its assets and its log.
 */
#include "engine/particle_config.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <pugixml.hpp>
#include <vector>

#include "engine/engine.h"
#include "engine/picture_file.h"

namespace eng {

namespace {
using Values = std::map<std::string, std::string>;

// Descriptions with an embedded texture run to a few hundred kilobytes.
constexpr size_t kMaxDescriptionBytes = 16u << 20;
// Far more than any burst needs, and few enough to move and draw every frame.
constexpr int kMaxParticles = 10000;

// The top dictionary of a property list: each <key> followed by its value element.
std::optional<Values> readDictionary(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_string(xml.c_str())) return std::nullopt;
  pugi::xml_node dict = doc.child("plist").child("dict");
  // Malformed XML or a missing dictionary gives null, but an empty dictionary still counts and
  // yields an emitter with no particles.
  if (!dict) return std::nullopt;
  Values v;
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    pugi::xml_node value = key.next_sibling();
    if (!value) break;
    const std::string type = value.name();
    // Booleans are empty elements whose name is the value, so they become "1" or "0" for number()
    // to read. A repeated key keeps its last value.
    v[key.text().get()] = type == "true" ? "1" : type == "false" ? "0" : value.text().get();
  }
  return v;
}

float number(const Values& v, const std::string& key, float fallback = 0) {
  auto it = v.find(key);
  if (it == v.end()) return fallback;
  char* end = nullptr;
  const float f = std::strtof(it->second.c_str(), &end);
  // strtof leaves end at the start when it finds no number, which tells unreadable text from a
  // real 0. Trailing text is ignored: "12px" gives 12.
  return end == it->second.c_str() ? fallback : f;
}

Spread spread(const Values& v, const std::string& key, const std::string& variance) {
  return {number(v, key), number(v, variance)};
}

ColorF color(const Values& v, const std::string& prefix) {
  return {number(v, prefix + "Red"), number(v, prefix + "Green"), number(v, prefix + "Blue"),
          number(v, prefix + "Alpha")};
}

std::vector<uint8_t> fromBase64(const std::string& text) {
  auto digit = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::vector<uint8_t> out;
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    const int d = digit(c);
    if (d < 0) continue;  // line breaks, padding
    // Each character adds six bits, and a byte leaves from the top once eight are waiting. "TW" is
    // 19 and 22: 19 * 64 + 22 = 1238 in 12 bits, and 1238 >> 4 = 77, the letter M, with four bits
    // left over. Older bits shifted out of the unsigned are bytes already written.
    bits = (bits << 6) | unsigned(d);
    count += 6;
    if (count >= 8) count -= 8, out.push_back(uint8_t(bits >> count));
  }
  return out;
}

// Embedded textures are usually gzip- or zlib-compressed; plain image bytes pass through. What
// inflates beyond a picture file's limit is no picture, however it goes on.
std::vector<uint8_t> inflated(const std::vector<uint8_t>& in) {
  z_stream z{};
  // 15 is zlib's largest window; adding 32 makes it recognise a gzip or zlib header by itself.
  if (inflateInit2(&z, 15 + 32) != Z_OK) return in;
  // The extra 1024 keeps the buffer from being empty for empty input; 1000 bytes start with 5024.
  std::vector<uint8_t> out(std::min(in.size() * 4 + 1024, kMaxPictureFileBytes));
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = uInt(in.size());
  int rc = Z_OK;
  while (rc == Z_OK) {
    if (z.total_out == out.size()) {
      // Stopping here leaves rc at Z_OK, so the result counts as failed below.
      if (out.size() >= kMaxPictureFileBytes) break;
      out.resize(std::min(out.size() * 2, kMaxPictureFileBytes));
    }
    // Set again on every pass, because resizing may have moved the buffer.
    z.next_out = out.data() + z.total_out;
    z.avail_out = uInt(out.size() - z.total_out);
    rc = inflate(&z, Z_NO_FLUSH);
  }
  // Only a complete stream counts. Plain image bytes fail at the header and truncated data stops
  // with an error; both return the input untouched.
  const bool ok = rc == Z_STREAM_END;
  out.resize(z.total_out);
  inflateEnd(&z);
  return ok ? out : in;
}

PicturePtr embeddedPicture(const std::string& base64) {
  const std::vector<uint8_t> bytes = inflated(fromBase64(base64));
  std::string why;
  // The reason for a failure is dropped here; a null picture lets parse try the texture's file
  // name instead.
  return decodePicture({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, why);
}

// Our pixels are premultiplied, so a description written for straight alpha (source factor
// SRC_ALPHA) needs ONE in its place to give the same picture.
BlendFunc adaptedBlend(const Values& v) {
  // Every GL blend factor lies in 0 … 0xFFFF; whatever lies outside is no factor either.
  auto factor = [&](const char* key, float fallback) {
    // The bounds sit one step outside the valid range, so a wild value stays invalid instead of
    // becoming a factor: 70000 turns into 65536, not 65535.
    return blendFactorFromGl(clampToInt(number(v, key, fallback), -1, 0x10000));
  };
  const auto src = factor("blendFuncSource", 1);
  const auto dst = factor("blendFuncDestination", 0x303);
  // A number that names no known factor falls back to One for the source and OneMinusSrcAlpha for
  // the destination.
  BlendFunc b{src.value_or(BlendFactor::One), dst.value_or(BlendFactor::OneMinusSrcAlpha)};
  if (b.src == BlendFactor::SrcAlpha) b.src = BlendFactor::One;
  return b;
}
}  // namespace

std::optional<ParticleConfig> ParticleConfig::parse(const std::string& xml,
                                                    const std::string& name) {
  const auto found = readDictionary(xml);
  if (!found) return std::nullopt;
  const Values& v = *found;
  ParticleConfig c;
  // Anything but exactly 1, a missing key included, means gravity mode.
  c.mode = number(v, "emitterType") == 1 ? Mode::Radial : Mode::Gravity;
  const float wanted = number(v, "maxParticles");
  // Negative and NaN counts become 0. The uncapped number is kept in wanted for the warning.
  c.maxParticles = clampToInt(wanted, 0, kMaxParticles);
  if (wanted > kMaxParticles)
    logf(LogLevel::Warn, "particles", "%s asks for %g particles; capped at %d", name.c_str(),
         double(wanted), kMaxParticles);
  c.duration = number(v, "duration", -1);
  c.life = spread(v, "particleLifespan", "particleLifespanVariance");
  // Without a rate of its own, the emitter replaces particles as fast as they expire: 100
  // particles living 2 seconds give 50 a second. The capped count is used, and a life of zero or
  // less gives rate 0 instead of a division by zero.
  c.emissionRate = v.count("emissionRate") ? number(v, "emissionRate")
                   : c.life.value > 0      ? c.maxParticles / c.life.value
                                           : 0;
  c.angle = spread(v, "angle", "angleVariance");
  c.sourcePosition = {number(v, "sourcePositionx"), number(v, "sourcePositiony")};
  c.sourceVariance = {number(v, "sourcePositionVariancex"), number(v, "sourcePositionVariancey")};
  c.startSize = spread(v, "startParticleSize", "startParticleSizeVariance");
  c.finishSize = spread(v, "finishParticleSize", "finishParticleSizeVariance");
  c.startSpin = spread(v, "rotationStart", "rotationStartVariance");
  c.finishSpin = spread(v, "rotationEnd", "rotationEndVariance");
  c.startColor = color(v, "startColor");
  c.startColorVariance = color(v, "startColorVariance");
  c.finishColor = color(v, "finishColor");
  c.finishColorVariance = color(v, "finishColorVariance");
  c.gravity = {number(v, "gravityx"), number(v, "gravityy")};
  c.speed = spread(v, "speed", "speedVariance");
  c.radialAccel = spread(v, "radialAcceleration", "radialAccelVariance");
  c.tangentialAccel = spread(v, "tangentialAcceleration", "tangentialAccelVariance");
  // Radial particles start at the key named max and finish at the one named min.
  c.startRadius = spread(v, "maxRadius", "maxRadiusVariance");
  c.finishRadius = spread(v, "minRadius", "minRadiusVariance");
  c.spinPerSecond = spread(v, "rotatePerSecond", "rotatePerSecondVariance");
  c.blend = adaptedBlend(v);

  if (auto it = v.find("textureFileName"); it != v.end()) c.textureName = it->second;
  if (auto it = v.find("textureImageData"); it != v.end() && !it->second.empty())
    c.texture = embeddedPicture(it->second);
  // Embedded data wins; the name is tried only when that data is absent or could not be decoded.
  if (!c.texture && !c.textureName.empty()) c.texture = engine().assets().picture(c.textureName);
  if (!c.texture && c.textureName.empty())
    logf(LogLevel::Warn, "particles", "%s has no texture", name.c_str());
  return c;
}

std::optional<ParticleConfig> ParticleConfig::load(const std::string& file) {
  auto& assets = engine().assets();
  std::string why;
  const auto text = assets.read(file, kMaxDescriptionBytes, why);
  auto c = text ? parse(*text, file) : std::nullopt;
  if (text && !c)
    why = "not a particle description";
  else if (c && !c->texture && c->textureName.empty())
    why = "it has no texture that can be read";
  // An emitter whose texture is missing is reported yet still returned, so callers must expect a
  // null texture.
  if (!why.empty()) assets.reportMissing(file, "particle description", why);
  return c;
}

}  // namespace eng
