#include "engine/render/steady_run.h"

#include <algorithm>
#include <cstring>

#include "engine/render/target_release.h"

namespace eng {

namespace {
// A copy of the picture costs about one opaque screen of fill: a run is cached only when
// drawing it covers clearly more than that.
constexpr float kScreensWorthCaching = 1.5f;

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
         std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
}
}  // namespace

bool ScreenDraw::sameAs(const ScreenDraw& other) const {
  return upload == other.upload && mode == other.mode &&
         std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), other.vertices.end(),
                    sameVertex);
}

SteadyRun::~SteadyRun() {
  dropPicture();
}

void SteadyRun::setEnabled(bool on) {
  settle();
  enabled_ = on;
  if (!on) dropPicture(), last_.clear(), nowCount_ = 0, heldLastFrame_ = 0;
}

void SteadyRun::record(const ScreenDraw& draw) {
  if (nowCount_ == now_.size()) now_.emplace_back();
  now_[nowCount_++] = draw;  // the slot's vertices keep their memory from frame to frame
}

bool SteadyRun::hold(const ScreenDraw& draw) {
  if (!enabled_ || !recording_) return false;
  const size_t i = nowCount_;
  const bool same = holding_ && i < last_.size() && draw.sameAs(last_[i]);
  if (!same) settle();
  record(draw);  // held, or kept to compare the next frame with
  return same;
}

void SteadyRun::close() {
  settle();
  recording_ = false;
}

bool SteadyRun::worthCaching(size_t count) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  float covered = 0;
  for (size_t i = 0; i < count; ++i) covered += now_[i].pixels;
  return count >= 2 && covered >= kScreensWorthCaching * float(w) * float(h);
}

bool SteadyRun::preparePicture() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  if (picture_ && (w != pictureW_ || h != pictureH_)) dropPicture();
  if (picture_) return true;
  picture_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!picture_) return false;
  SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  pictureW_ = w, pictureH_ = h, cached_ = 0;
  return true;
}

void SteadyRun::dropPicture() {
  cached_ = 0;
  if (!picture_) return;
  SDL_Texture* bound = SDL_GetRenderTarget(sdl_);
  if (SDL_SetRenderTarget(sdl_, picture_) == 0) detachBoundTarget(sdl_);
  SDL_SetRenderTarget(sdl_, bound == picture_ ? nullptr : bound);
  SDL_DestroyTexture(picture_);
  picture_ = nullptr;
}

// Brings the picture to this frame's first draws, up to `count` and only as far as they look
// as they will from now on (a draw whose resample is still to be made stays out); returns the
// first one drawn into it, or the first it held when none was.
size_t SteadyRun::refreshPicture(size_t count) {
  const size_t from = cached_ > count ? 0 : cached_;
  size_t to = from;
  while (to < count && painter_.settled(now_[to])) ++to;
  if (from == cached_ && to == from) return from;
  painter_.bind(picture_);
  if (from == 0) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);  // as the frame clears the screen
    SDL_RenderClear(sdl_);
  }
  for (size_t i = from; i < to; ++i) painter_.draw(now_[i]);
  cached_ = to;
  return from;
}

void SteadyRun::settle() {
  if (!holding_) return;
  holding_ = false;
  const size_t held = nowCount_;
  // Draws held for the first time are drawn as they are for one more frame, so the frame a
  // scene steadies (when its resamples are made) does not build the picture as well.
  const size_t steady = std::min(held, heldLastFrame_);
  heldLastFrame_ = held;
  bool cache = worthCaching(steady) && preparePicture();
  const size_t from = cache ? refreshPicture(steady) : 0;
  cache = cache && cached_ > 0;
  if (!cache) dropPicture();
  if (held == 0) return;
  painter_.bind(nullptr);
  if (cache) {
    for (size_t i = 0; i < from; ++i) painter_.skip(now_[i]);
    SDL_RenderCopy(sdl_, picture_, nullptr, nullptr);
  }
  for (size_t i = cache ? cached_ : 0; i < held; ++i) painter_.draw(now_[i]);
  painter_.restore();
}

void SteadyRun::endFrame() {
  settle();
  recording_ = false;
  std::swap(last_, now_);
  last_.resize(nowCount_);
  nowCount_ = 0;
}

void SteadyRun::beginFrame() {
  holding_ = recording_ = enabled_;
}

}  // namespace eng
