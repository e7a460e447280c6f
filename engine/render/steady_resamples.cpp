#include "engine/render/steady_resamples.h"

#include <algorithm>
#include <cmath>

#include "engine/render/target_release.h"

namespace eng {

namespace {
// Resamples larger than this are not worth their memory; the largest screen is well within.
constexpr int kMaxSide = 4096;
// What the resamples hold at most, in screens of pixels: the backgrounds of a scene and of the
// one fading into it fit, and a crowd of squeezed pictures is drawn as it is beyond that.
constexpr size_t kMaxScreens = 3;

size_t bytesOf(int width, int height) {
  return size_t(width) * size_t(height) * 4;
}

struct Corners {
  float x0, y0, x1, y1;
  SDL_FPoint uvTopLeft, uvBottomRight;
};

// The rectangle two triangles of one colour make when their sides are upright and their
// picture coordinates run along them (a flip swaps the ends); false for anything else.
bool uprightRectangle(const std::vector<SDL_Vertex>& v, Corners& c) {
  if (v.size() != 6) return false;
  c = {};
  c.x0 = c.x1 = v[0].position.x, c.y0 = c.y1 = v[0].position.y;
  for (const SDL_Vertex& p : v) {
    c.x0 = std::min(c.x0, p.position.x), c.x1 = std::max(c.x1, p.position.x);
    c.y0 = std::min(c.y0, p.position.y), c.y1 = std::max(c.y1, p.position.y);
  }
  bool haveTopLeft = false, haveBottomRight = false;
  for (const SDL_Vertex& p : v) {
    if (p.position.x == c.x0 && p.position.y == c.y0) c.uvTopLeft = p.tex_coord, haveTopLeft = true;
    if (p.position.x == c.x1 && p.position.y == c.y1)
      c.uvBottomRight = p.tex_coord, haveBottomRight = true;
  }
  if (!haveTopLeft || !haveBottomRight) return false;
  return std::all_of(v.begin(), v.end(), [&](const SDL_Vertex& p) {
    const SDL_Color k = v[0].color;
    if (p.color.r != k.r || p.color.g != k.g || p.color.b != k.b || p.color.a != k.a) return false;
    const bool left = p.position.x == c.x0, top = p.position.y == c.y0;
    if (!left && p.position.x != c.x1) return false;
    if (!top && p.position.y != c.y1) return false;
    return p.tex_coord.x == (left ? c.uvTopLeft.x : c.uvBottomRight.x) &&
           p.tex_coord.y == (top ? c.uvTopLeft.y : c.uvBottomRight.y);
  });
}
// Cuts the rectangle to the screen's area, its picture coordinates with it: only what shows is
// kept.
void clip(Corners& c, const SDL_Rect& area) {
  auto cut = [](float& lo, float& hi, float& uvLo, float& uvHi, int from, int length) {
    const float span = hi - lo, uvSpan = uvHi - uvLo;
    const float newLo = std::max(lo, float(from)), newHi = std::min(hi, float(from + length));
    const float uvNewLo = uvLo + uvSpan * (newLo - lo) / span;
    uvHi = uvLo + uvSpan * (newHi - lo) / span, uvLo = uvNewLo;
    lo = newLo, hi = newHi;
  };
  cut(c.x0, c.x1, c.uvTopLeft.x, c.uvBottomRight.x, area.x, area.w);
  cut(c.y0, c.y1, c.uvTopLeft.y, c.uvBottomRight.y, area.y, area.h);
}
}  // namespace

SteadyResamples::~SteadyResamples() {
  for (auto& [key, entry] : entries_) destroy(entry, key);
}

void SteadyResamples::destroy(Entry& entry, const Key& key) {
  if (!entry.texture) return;
  SDL_DestroyTexture(entry.texture);
  entry.texture = nullptr;
  bytes_ -= bytesOf(key.width, key.height);
}

std::optional<SteadyResamples::Key> SteadyResamples::keyFor(SDL_Texture* source, uint64_t upload,
                                                            const std::vector<SDL_Vertex>& quad,
                                                            const SDL_Rect& area, SDL_Rect& to) {
  Corners c;
  if (!uprightRectangle(quad, c)) return std::nullopt;
  clip(c, area);
  const int w = int(std::lround(c.x1 - c.x0)), h = int(std::lround(c.y1 - c.y0));
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return std::nullopt;
  int tw = 0, th = 0;
  SDL_QueryTexture(source, nullptr, nullptr, &tw, &th);
  const float texelsWide = std::fabs(c.uvBottomRight.x - c.uvTopLeft.x) * float(tw);
  const float texelsHigh = std::fabs(c.uvBottomRight.y - c.uvTopLeft.y) * float(th);
  if (std::lround(texelsWide) == w && std::lround(texelsHigh) == h) return std::nullopt;
  // Whole pixels, so the copy is exact; the shift is under half a pixel.
  to = {int(std::lround(c.x0)), int(std::lround(c.y0)), w, h};
  return Key{upload, c.uvTopLeft.x, c.uvTopLeft.y, c.uvBottomRight.x, c.uvBottomRight.y, w, h};
}

bool SteadyResamples::settled(SDL_Texture* source, uint64_t upload,
                              const std::vector<SDL_Vertex>& quad, const SDL_Rect& area) {
  SDL_Rect to{};
  const auto key = keyFor(source, upload, quad, area, to);
  if (!key) return true;
  const auto it = entries_.find(*key);
  return it != entries_.end() && it->second.texture;
}

SDL_Texture* SteadyResamples::replacement(SDL_Texture* source, uint64_t upload,
                                          const std::vector<SDL_Vertex>& quad, const SDL_Rect& area,
                                          SDL_Rect& to) {
  SDL_Rect at{};
  const auto key = keyFor(source, upload, quad, area, at);
  if (!key) return nullptr;
  auto [it, isNew] = entries_.try_emplace(*key);
  Entry& entry = it->second;
  entry.drawn = true;
  if (isNew) return nullptr;  // a draw seen once may be moving: it is drawn as it is
  if (!entry.texture) {
    const size_t bytes = bytesOf(at.w, at.h), screen = bytesOf(area.w, area.h);
    if (bytes_ + bytes > kMaxScreens * screen) return nullptr;
    if (madeThisFrame_ > 0 && madeThisFrame_ + bytes > screen) return nullptr;
    entry.texture = resample(source, *key);
    if (!entry.texture) return nullptr;
    bytes_ += bytes, madeThisFrame_ += bytes;
  }
  to = at;
  return entry.texture;
}

SDL_Texture* SteadyResamples::resample(SDL_Texture* source, const Key& key) {
  SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     key.width, key.height);
  if (!t) return nullptr;
  SDL_Texture* bound = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, t);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
  SDL_RenderClear(sdl_);
  const float w = float(key.width), h = float(key.height);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex tl{{0, 0}, white, {key.u0, key.v0}}, tr{{w, 0}, white, {key.u1, key.v0}},
      br{{w, h}, white, {key.u1, key.v1}}, bl{{0, h}, white, {key.u0, key.v1}};
  const SDL_Vertex quad[6]{tl, tr, br, tl, br, bl};
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(source, &mode);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);  // the premultiplied pixels as they are
  SDL_RenderGeometry(sdl_, source, quad, 6, nullptr, 0);
  SDL_SetTextureBlendMode(source, mode);
  detachBoundTarget(sdl_);  // drawn once: deleting it later must free it
  SDL_SetRenderTarget(sdl_, bound);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

void SteadyResamples::endFrame() {
  madeThisFrame_ = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    if (entry.drawn) {
      entry.drawn = false;
      ++it;
      continue;
    }
    destroy(entry, it->first);
    it = entries_.erase(it);
  }
}

}  // namespace eng
