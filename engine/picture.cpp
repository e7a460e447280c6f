#include "engine/picture.h"

#include <algorithm>

#include "engine/loader.h"
#include "engine/picture_file.h"

namespace eng {

// What the loader hands over: the pixels (null while decoding, or after they were let go) and
// their coverage, guarded because the decode finishes on another thread.
struct Picture::Pixels {
  mutable std::mutex mutex;
  mutable std::condition_variable done;
  bool decoding = false;
  SDL_Surface* surface = nullptr;
  PictureCoverage coverage;
  bool coverageKnown = false;
  bool decodedOnce = false;  // so why is known, even after the pixels were let go
  std::string why;

  ~Pixels() { SDL_FreeSurface(surface); }

  // Stores a finished decode (a placeholder where it failed).
  void finish(SDL_Surface* decoded, std::string error, int w, int h) {
    if (!decoded) decoded = placeholderSurface(w, h);
    const PictureCoverage c = decoded ? PictureCoverage::of(*decoded) : PictureCoverage{};
    std::lock_guard lock(mutex);
    SDL_FreeSurface(surface);
    surface = decoded;
    coverage = c;
    coverageKnown = true;
    why = std::move(error);
    decodedOnce = true;
    decoding = false;
    done.notify_all();
  }
};

PictureCoverage PictureCoverage::of(const SDL_Surface& s) {
  int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
  bool opaque = true;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s.pixels) + size_t(y) * s.pitch;
    int first = -1, last = -1;
    for (int x = 0; x < s.w; ++x) {
      const uint8_t a = row[4 * x + 3];  // RGBA32: alpha is the fourth byte
      if (a != 255) opaque = false;
      if (a == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    x0 = std::min(x0, first), x1 = std::max(x1, last);
    y0 = std::min(y0, y), y1 = y;
  }
  if (x1 < 0) return {{}, false};
  return {{x0, y0, x1 - x0 + 1, y1 - y0 + 1}, opaque && s.w > 0 && s.h > 0};
}

Picture::Picture(SDL_Surface* surface)
    : width_(surface->w), height_(surface->h), pixels_(std::make_shared<Pixels>()) {
  pixels_->surface = surface;
}

Picture::Picture(int width, int height, Decoder decode, DecodeWhen when)
    : width_(width),
      height_(height),
      decode_(std::move(decode)),
      pixels_(std::make_shared<Pixels>()) {
  if (when == DecodeWhen::OnDemand) return;  // surface() decodes what it does not hold
  pixels_->decoding = true;
  runOnLoader([pixels = pixels_, decode = decode_, width, height] {
    std::string why;
    SDL_Surface* s = decode(why);
    pixels->finish(s, std::move(why), width, height);
  });
}

Picture::~Picture() = default;

SDL_Surface* Picture::surface() const {
  std::unique_lock lock(pixels_->mutex);
  pixels_->done.wait(lock, [this] { return !pixels_->decoding; });
  if (pixels_->surface || !decode_) return pixels_->surface;
  lock.unlock();  // let go before: decode again, here, what was released
  std::string why;
  SDL_Surface* s = decode_(why);
  pixels_->finish(s, std::move(why), width_, height_);
  return pixels_->surface;
}

const PictureCoverage& Picture::coverage() const {
  {
    std::unique_lock lock(pixels_->mutex);
    pixels_->done.wait(lock, [this] { return !pixels_->decoding; });
    if (pixels_->coverageKnown) return pixels_->coverage;
  }
  SDL_Surface* s = surface();
  std::lock_guard lock(pixels_->mutex);
  if (!pixels_->coverageKnown && s) pixels_->coverage = PictureCoverage::of(*s);
  pixels_->coverageKnown = true;
  return pixels_->coverage;
}

std::string Picture::decodeError() const {
  {
    std::unique_lock lock(pixels_->mutex);
    pixels_->done.wait(lock, [this] { return !pixels_->decoding; });
    if (pixels_->decodedOnce || !decode_) return pixels_->why;
  }
  surface();  // a picture decoding on demand has not been asked yet
  std::lock_guard lock(pixels_->mutex);
  return pixels_->why;
}

void Picture::touch() {
  ++version_;
  std::lock_guard lock(pixels_->mutex);
  pixels_->coverageKnown = false;
}

void Picture::releasePixels() {
  if (!decode_) return;
  std::unique_lock lock(pixels_->mutex);
  pixels_->done.wait(lock, [this] { return !pixels_->decoding; });
  SDL_FreeSurface(pixels_->surface);
  pixels_->surface = nullptr;
}

bool Picture::holdsPixels() const {
  std::lock_guard lock(pixels_->mutex);
  return pixels_->surface != nullptr;
}

}  // namespace eng
