/*
 * Draws plain or textured triangles with SDL, onto the window or onto canvases, and reads both
 * back as pictures. A draw finds or uploads its texture, turns its vertices into target pixels and
 * stops if they miss the target. Canvas draws are painted at once; screen draws are offered to the
 * steady run, which may hold them and call back into paint later, so code that replaces a texture
 * or reads the screen settles the run first. The target stack decides transform, area and binding,
 * and code that binds something else briefly puts its top back. Screen draws belong between
 * beginFrame and endFrame.
 */
#include "engine/render/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/target_release.h"

namespace eng {

namespace {
// Owns its target texture and shares the device, so a canvas may outlive the renderer that made
// it. The owner number tells a renderer whether the canvas is one of its own.
class SdlCanvas final : public Canvas {
 public:
  SdlCanvas(std::shared_ptr<SdlDevice> device, SDL_Texture* texture, int w, int h, uint64_t owner)
      : device_(std::move(device)), texture_(texture), w_(w), h_(h), owner_(owner) {}
  ~SdlCanvas() override {
    // Made the target once more so the frame buffer holding it lets go of its pixels.
    SDL_Renderer* sdl = device_->renderer();
    // Remembered because a canvas can be destroyed while another target is in use; that target is
    // bound again below.
    SDL_Texture* bound = SDL_GetRenderTarget(sdl);
    if (SDL_SetRenderTarget(sdl, texture_) == 0) detachBoundTarget(sdl);
    // If this very texture was bound, the screen takes its place, since the texture is about to be
    // destroyed.
    SDL_SetRenderTarget(sdl, bound == texture_ ? nullptr : bound);
    SDL_DestroyTexture(texture_);
  }
  int width() const override { return w_; }
  int height() const override { return h_; }
  uint64_t rendererId() const override { return owner_; }
  SDL_Texture* texture() const { return texture_; }

 private:
  std::shared_ptr<SdlDevice> device_;  // the texture dies before its SDL renderer
  SDL_Texture* texture_;
  int w_, h_;
  uint64_t owner_;
};

// No default case, so a compiler can warn about a new factor left out; the return after the switch
// only serves values outside the enum.
SDL_BlendFactor toSdl(BlendFactor f) {
  switch (f) {
    case BlendFactor::Zero:
      return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One:
      return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SrcColor:
      return SDL_BLENDFACTOR_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha:
      return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha:
      return SDL_BLENDFACTOR_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case BlendFactor::DstColor:
      return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::OneMinusDstColor:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
  }
  return SDL_BLENDFACTOR_ONE;
}

// The same factors for colour and alpha, as OpenGL's single-pair blend function does.
SDL_BlendMode toSdl(BlendFunc b) {
  if (b == kBlendReplace) return SDL_BLENDMODE_NONE;  // no blending at all: the cheapest fill
  const SDL_BlendFactor s = toSdl(b.src), d = toSdl(b.dst);
  return SDL_ComposeCustomBlendMode(s, d, SDL_BLENDOPERATION_ADD, s, d, SDL_BLENDOPERATION_ADD);
}

// The format pictures are uploaded in: the one SDL's own premultiply works on.
constexpr Uint32 kUploadFormat = SDL_PIXELFORMAT_ARGB8888;

// Rows converted and premultiplied at a time on their way into a texture: a large picture
// never stands in memory twice over while it is uploaded.
constexpr int kUploadBandRows = 64;

// Fills a texture of the picture's size with its straight-alpha pixels, premultiplied.
bool uploadPremultiplied(SDL_Surface* source, SDL_Texture* texture) {
  // The band is tightly packed at 4 bytes a pixel, while the source keeps its own pitch, which may
  // include padding at the end of its rows.
  const int w = source->w, pitch = w * 4;
  std::vector<Uint32> band(size_t(w) * size_t(std::min(source->h, kUploadBandRows)));
  if (SDL_LockSurface(source) != 0) return false;
  bool ok = true;
  for (int y = 0; ok && y < source->h; y += kUploadBandRows) {
    // The last band may be shorter: 150 rows go up as 64, 64 and 22.
    const int rows = std::min(kUploadBandRows, source->h - y);
    const auto* from = static_cast<const uint8_t*>(source->pixels) + size_t(y) * source->pitch;
    ok = SDL_ConvertPixels(w, rows, source->format->format, from, source->pitch, kUploadFormat,
                           band.data(), pitch) == 0;
    if (ok && SDL_PremultiplyAlpha(w, rows, kUploadFormat, band.data(), pitch, kUploadFormat,
                                   band.data(), pitch) != 0)
      logf(LogLevel::Warn, "render", "cannot premultiply a picture: %s", SDL_GetError());
    const SDL_Rect rect{0, y, w, rows};
    // Skipped when the conversion failed, and the loop then ends, so a false result can leave the
    // texture partly filled.
    ok = ok && SDL_UpdateTexture(texture, &rect, band.data(), pitch) == 0;
  }
  SDL_UnlockSurface(source);
  return ok;
}

// Turns premultiplied RGBA bytes back into straight alpha, in place. Half of alpha is added to
// round to nearest: a byte of 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap at 255
// catches colour larger than its alpha, such as 200 at alpha 100, which would give 510. Alpha must
// be the fourth byte of each pixel.
void unpremultiply(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* px = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
    for (int x = 0; x < s->w; ++x, px += 4) {
      const unsigned a = px[3];
      if (a == 0) {
        px[0] = px[1] = px[2] = 0;
        continue;
      }
      for (int c = 0; c < 3; ++c) px[c] = uint8_t(std::min(255u, (px[c] * 255u + a / 2) / a));
    }
  }
}

// The run's picture keeps no alpha a later draw could read as the screen's own.
bool readsScreenAlpha(BlendFunc b) {
  auto reads = [](BlendFactor f) {
    return f == BlendFactor::DstAlpha || f == BlendFactor::OneMinusDstAlpha;
  };
  return reads(b.src) || reads(b.dst);
}

// Area of the draw's bounding box inside the target, an upper estimate for shapes that don't fill
// their box. A box from -10 to 110 by 0 to 50 on a 100 × 100 area counts 100 × 50 = 5000. Negative
// sides become 0, so two misses can't multiply into a positive area.
float coveredPixels(float x0, float y0, float x1, float y1, const SDL_Rect& area) {
  const float w = std::min(x1, float(area.x + area.w)) - std::max(x0, float(area.x));
  const float h = std::min(y1, float(area.y + area.h)) - std::max(y0, float(area.y));
  return std::max(w, 0.0f) * std::max(h, 0.0f);
}

// The number is compared before the cast: only a canvas carrying this renderer's id is taken to be
// an SdlCanvas. Others give null, which callers must handle.
SDL_Texture* canvasTexture(const Canvas& c, uint64_t rendererId) {
  if (c.rendererId() != rendererId) return nullptr;
  return static_cast<const SdlCanvas&>(c).texture();
}
}  // namespace

// The steady run draws through these callbacks, which capture this, so the renderer must stay at
// one address. Restore goes back to the top of the target stack rather than to the screen, because
// the run can be settled while a canvas is the target, for instance when a picture drawn there is
// uploaded again.
SdlRenderer::SdlRenderer(std::shared_ptr<SdlDevice> device)
    : device_(std::move(device)),
      sdl_(device_->renderer()),
      resamples_(sdl_),
      run_(sdl_,
           {.draw =
                [this](const ScreenDraw& d) {
                  paint(d.texture, d.upload, d.mode, d.vertices, true);
                },
            .skip = [this](const ScreenDraw& d) { touchResample(d); },
            .settled = [this](const ScreenDraw& d) { return resampleSettled(d); },
            .bind = [this](SDL_Texture* t) { bindAsScreen(t); },
            .restore = [this] { bind(targets_.empty() ? nullptr : targets_.back().texture); }}) {}

// Cached textures go first, while the device is still held. Members are then destroyed in reverse
// order, so the run and the resamples free their textures before device_ lets go of the SDL
// renderer.
SdlRenderer::~SdlRenderer() {
  for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
  SDL_SetRenderTarget(sdl_, nullptr);
}

// Asked for on each use and not stored, so a resized window or a newly set area takes effect at
// the next draw.
SDL_Rect SdlRenderer::screenArea() const {
  if (const auto& area = device_->screenArea()) return *area;
  SDL_Rect whole{};
  SDL_GetRendererOutputSize(sdl_, &whole.w, &whole.h);
  return whole;
}

// Scales design units to the area and turns y over, since design y grows upwards and pixel y
// downwards. With a 960 × 540 design on a 1920 × 1080 area at the origin, both scales are 2: (0,
// 0) lands at (0, 1080) and (960, 540) at (1920, 0). A design side of 0 falls back to a scale of 1
// instead of dividing by it.
Affine SdlRenderer::screenTransform() const {
  const SDL_Rect area = screenArea();
  const Size design = engine().view().designSize();
  const float sx = design.width > 0 ? area.w / design.width : 1;
  const float sy = design.height > 0 ? area.h / design.height : 1;
  return {sx, 0, 0, -sy, float(area.x), float(area.y + area.h)};
}

Affine SdlRenderer::toPixels() const {
  return targets_.empty() ? screenTransform() : targets_.back().worldToPixels;
}

SDL_Rect SdlRenderer::targetArea() const {
  if (targets_.empty()) return screenArea();
  return {0, 0, targets_.back().width, targets_.back().height};
}

// The comparisons are strict, so a rectangle that merely touches the target's edge doesn't count
// as shown. The answer depends on the target pushed at the time of the call.
bool SdlRenderer::shows(const Rect& world) const {
  const Rect px = toPixels().apply(world);
  const SDL_Rect area = targetArea();
  return px.maxX() > area.x && px.maxY() > area.y && px.minX() < area.x + area.w &&
         px.minY() < area.y + area.h;
}

// On the screen the viewport is the whole window, asked afresh because SDL misses some size
// changes (full screen without a window manager); nothing draws outside the game's area, so
// what hangs over the design's edges stays out of the bars beside it.
void SdlRenderer::bind(SDL_Texture* target) {
  if (target) {
    SDL_SetRenderTarget(sdl_, target);
    return;
  }
  bindAsScreen(nullptr);
}

// The target is set first because viewport and clip apply to whatever is bound. The steady run's
// picture gets the same clip as the window, so draws land on the same pixels in both.
void SdlRenderer::bindAsScreen(SDL_Texture* texture) {
  SDL_SetRenderTarget(sdl_, texture);
  SDL_RenderSetViewport(sdl_, nullptr);
  const SDL_Rect area = screenArea();
  SDL_RenderSetClipRect(sdl_, device_->screenArea() ? &area : nullptr);
}

void SdlRenderer::beginFrame() {
  // Pictures let go since the last frame (a replaced scene's) give back their textures before
  // this frame uploads the next scene's, so the two never stand together.
  dropTexturesOfGonePictures();
  // Targets left pushed by an earlier frame are forgotten, so the frame starts on the screen.
  targets_.clear();
  bind(nullptr);
  clearPending_ = true;
  run_.beginFrame();
}

// Needs the screen to be bound already. SDL's clear ignores the clip rectangle, so the bars beside
// the game's area turn black too.
void SdlRenderer::clearScreenIfPending() {
  if (!clearPending_) return;
  clearPending_ = false;
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
}

// The order matters. The clear comes first, so a frame without screen draws still ends black. The
// run then paints what it held, which marks the resamples in use, before the unmarked ones are
// dropped. Textures of gone pictures go last, because held draws refer to them by bare pointer.
void SdlRenderer::endFrame() {
  clearScreenIfPending();
  run_.endFrame();
  resamples_.endFrame();
  dropTexturesOfGonePictures();
}

void SdlRenderer::dropTexturesOfGonePictures() {
  std::erase_if(textures_, [](auto& entry) {
    if (!entry.second.owner.expired()) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

// The cache is keyed by address, and a new picture can be given the address of a freed one;
// comparing the owner tells them apart.
bool SdlRenderer::holds(const Cached& c, const PicturePtr& picture) {
  return c.texture && c.owner.lock() == picture && c.version == picture->version();
}

// Uploads ahead of the first draw and returns the bytes sent, 4 per pixel, so 256 × 256 gives
// 262144. It returns 0 when nothing was uploaded, whether the texture was current, the pixels
// weren't there or the upload failed.
size_t SdlRenderer::prepare(const PicturePtr& picture) {
  if (!picture->holdsPixels()) return 0;  // still decoding, or uploaded and let go
  const auto it = textures_.find(picture.get());
  if (it != textures_.end() && holds(it->second, picture)) return 0;
  if (!textureFor(picture)) return 0;
  return size_t(picture->width()) * size_t(picture->height()) * 4;
}

// Returns the cached texture while it is current, and otherwise replaces it from the picture's
// surface. Null means no pixels yet or a failed upload; as a null texture never counts as held,
// the next call tries again.
SDL_Texture* SdlRenderer::textureFor(const PicturePtr& picture) {
  Cached& c = textures_[picture.get()];
  if (holds(c, picture)) return c.texture;
  if (c.texture) run_.settle();  // a held draw may still use the old texture
  if (c.texture) SDL_DestroyTexture(c.texture), c.texture = nullptr;
  SDL_Surface* pixels = picture->surface();
  if (!pixels) return nullptr;
  c.texture =
      SDL_CreateTexture(sdl_, kUploadFormat, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
  if (c.texture && !uploadPremultiplied(pixels, c.texture))
    SDL_DestroyTexture(c.texture), c.texture = nullptr;
  if (c.texture) {
    SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
    // Let go only after a successful upload, since a retry needs the pixels.
    picture->releasePixels();
  }
  c.owner = picture;
  c.version = picture->version();
  // Counting starts at 1, which leaves 0 to mean no cached picture. The steady run and the
  // resamples compare this number, so new contents are noticed even if SDL hands out the same
  // texture address again.
  c.upload = ++uploads_;
  return c.texture;
}

SDL_Texture* SdlRenderer::textureFor(const TextureRef& ref) {
  if (ref.picture && *ref.picture) return textureFor(*ref.picture);
  if (ref.canvas) return canvasTexture(*ref.canvas, id());
  return nullptr;
}

// Vertices come in world units, three to a triangle, and are transformed here so that later steps
// work in target pixels alone.
void SdlRenderer::drawTriangles(const TextureRef& ref, std::span<const Vertex> vertices,
                                BlendFunc blend) {
  const bool textured = ref.picture || ref.canvas;
  SDL_Texture* texture = textureFor(ref);
  // A picture or canvas without a texture draws nothing, rather than showing as plain coloured
  // triangles.
  if (textured && !texture) return;
  if (texture && !targets_.empty() && targets_.back().texture == texture) return;  // into itself

  const Affine toPixels = this->toPixels();
  scratch_.resize(vertices.size());
  // Starting from the infinities lets an empty vertex list fail the area test below, so it returns
  // before painting.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    const Vec2 p = toPixels.apply(v.position);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    scratch_[i] =
        SDL_Vertex{{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
  }
  const SDL_Rect area = targetArea();
  if (x1 <= area.x || y1 <= area.y || x0 >= area.x + area.w || y0 >= area.y + area.h) return;
  const uint64_t upload = ref.picture && *ref.picture ? textures_[ref.picture->get()].upload : 0;
  const SDL_BlendMode mode = toSdl(blend);
  if (!targets_.empty()) {
    paint(texture, upload, mode, scratch_, false);
    return;
  }
  // Done before the run is offered the draw, because settling it may paint on the screen straight
  // away.
  clearScreenIfPending();
  // A canvas can change its contents while its upload number stays 0, so the run couldn't tell two
  // frames apart. Closing paints what is held, and later draws of the frame go straight to the
  // screen.
  if (ref.canvas || readsScreenAlpha(blend)) {
    run_.close();
  } else {
    screenDraw_.texture = texture, screenDraw_.upload = upload, screenDraw_.mode = mode;
    screenDraw_.vertices = scratch_;
    screenDraw_.pixels = coveredPixels(x0, y0, x1, y1, area);
    // True means the run will paint it later. On false, earlier held draws are already on the
    // screen, so painting now keeps the order.
    if (run_.hold(screenDraw_)) return;
  }
  paint(texture, upload, mode, scratch_, true);
}

bool SdlRenderer::resampleSettled(const ScreenDraw& d) {
  return d.upload == 0 || resamples_.settled(d.texture, d.upload, d.vertices, screenArea());
}

// Called for draws already contained in the run's picture. The lookup's result is unused; it marks
// the resample as drawn, or endFrame would drop it.
void SdlRenderer::touchResample(const ScreenDraw& d) {
  if (d.upload == 0) return;
  SDL_Rect unused{};
  resamples_.replacement(d.texture, d.upload, d.vertices, screenArea(), unused);
}

void SdlRenderer::paint(SDL_Texture* texture, uint64_t upload, SDL_BlendMode mode,
                        const std::vector<SDL_Vertex>& vertices, bool screen) {
  // A picture held steady on the screen is copied from its resample at the size it shows.
  SDL_Rect steadyAt{};
  SDL_Texture* steady = screen && upload != 0 ? resamples_.replacement(texture, upload, vertices,
                                                                       screenArea(), steadyAt)
                                              : nullptr;
  if (steady) texture = steady;
  // Set for each draw, because the blend mode stays with the texture, which other draws may use
  // with another mode.
  const int set =
      texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(sdl_, mode);
  if (set != 0) {
    if (!warnedBlend_)
      logf(LogLevel::Warn, "render", "blend mode %d not supported here, drawn as plain alpha",
           int(mode));
    warnedBlend_ = true;
    texture ? SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND)
            : SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  }
  if (steady) {
    // A replacement exists only for six vertices of one colour, so the first speaks for all. A
    // plain copy has no vertex colours, so the tint goes in through the texture's colour and alpha
    // modulation.
    const SDL_Color k = vertices[0].color;
    SDL_SetTextureColorMod(steady, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(steady, k.a);
    SDL_RenderCopy(sdl_, steady, nullptr, &steadyAt);
    return;
  }
  SDL_RenderGeometry(sdl_, texture, vertices.data(), int(vertices.size()), nullptr, 0);
}

// Sizes below 1 are raised to 1. Null is returned, after a log line, when SDL can't make the
// texture.
std::unique_ptr<Canvas> SdlRenderer::createCanvas(int width, int height) {
  width = std::max(width, 1), height = std::max(height, 1);
  SDL_Texture* t =
      SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) {
    logf(LogLevel::Error, "render", "cannot make a %dx%d canvas: %s", width, height,
         SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  auto canvas = std::make_unique<SdlCanvas>(device_, t, width, height, id());
  // A new target texture has undefined contents until it is cleared.
  clear(*canvas, Color4{});
  return canvas;
}

// Targets nest, and drawing goes to the last one pushed. The stack keeps a bare texture pointer,
// so the canvas must stay alive until it is popped.
void SdlRenderer::pushTarget(Canvas& canvas, const Affine& worldToPixels) {
  SDL_Texture* t = canvasTexture(canvas, id());
  if (!t) return;
  targets_.push_back({t, worldToPixels, canvas.width(), canvas.height()});
  bind(t);
}

void SdlRenderer::popTarget() {
  if (targets_.empty()) return;
  targets_.pop_back();
  bind(targets_.empty() ? nullptr : targets_.back().texture);
}

// Works on any canvas of this renderer, pushed or not, and leaves the target stack as it was. The
// colour is premultiplied to match what canvases hold.
void SdlRenderer::clear(Canvas& canvas, Color4 color) {
  SDL_Texture* t = canvasTexture(canvas, id());
  if (!t) return;
  bind(t);
  const Color4 c = premultiplied({color.r, color.g, color.b}, color.a);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(sdl_);
  bind(targets_.empty() ? nullptr : targets_.back().texture);
}

// Reads whatever is bound, so callers bind first and pass that target's size. Drawn pixels are
// premultiplied and are turned back to straight alpha for the picture.
PicturePtr SdlRenderer::readBound(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    logf(LogLevel::Error, "render", "cannot read pixels back: %s", SDL_GetError());
    SDL_FreeSurface(s);
    return nullptr;
  }
  unpremultiply(s);
  return std::make_shared<Picture>(s);
}

// Another renderer's canvas gives a blank picture of its size, while a failed read gives null.
PicturePtr SdlRenderer::read(Canvas& canvas) {
  SDL_Texture* t = canvasTexture(canvas, id());
  if (!t) return blankPicture(canvas.width(), canvas.height());
  bind(t);
  PicturePtr p = readBound(canvas.width(), canvas.height());
  bind(targets_.empty() ? nullptr : targets_.back().texture);
  return p;
}

// Held draws aren't on the screen yet, so the run is settled before reading. The picture covers
// the whole output, including bars around the game's area.
PicturePtr SdlRenderer::readScreen() {
  run_.settle();
  bind(nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  PicturePtr p = readBound(w, h);
  bind(targets_.empty() ? nullptr : targets_.back().texture);
  return p;
}

// Settling first puts the held draws into SDL's queue, so the flush sends them too.
void SdlRenderer::flush() {
  run_.settle();
  SDL_RenderFlush(sdl_);
}

}  // namespace eng
