// Decoded pixels of one picture, RGBA with straight alpha. A picture from a file knows its size
// from the file's header at once; its pixels are decoded on a loader thread (or, for a run
// that draws no frames, on demand), and waited for only when something needs them (the first
// upload, a save). Once a renderer holds them as a texture it lets them go; they are decoded
// again from the file if ever needed.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/math.h"

namespace eng {

// A rectangle of pixels, origin at the top-left corner.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  constexpr bool operator==(const PixelBox&) const = default;
};

// What a picture's alpha says about how it must be drawn.
struct PictureCoverage {
  // The smallest box holding every pixel that is not fully transparent; empty when none is.
  PixelBox shown;
  // Every pixel is fully opaque, so it hides what lies beneath without blending.
  bool opaque = false;
  static PictureCoverage of(const SDL_Surface& rgba);
};

// When a picture from a file decodes: at once on the loader, so a renderer that draws frames
// has the pixels before the scene shows; or only when something asks for them, for a run that
// draws no frames and would otherwise decode pictures nobody looks at.
enum class DecodeWhen { Ahead, OnDemand };

class Picture {
 public:
  // Makes the pixels; on failure returns null with why set. Run on a loader thread.
  using Decoder = std::function<SDL_Surface*(std::string& why)>;

  // Pixels in memory (drawn, read back, made by the program); they stay for the picture's life.
  explicit Picture(SDL_Surface* surface);
  // A picture of a known size whose pixels the decoder makes, on the loader at once (Ahead) or
  // on the first thread that needs them (OnDemand).
  Picture(int width, int height, Decoder decode, DecodeWhen when = DecodeWhen::Ahead);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  Size size() const { return {float(width_), float(height_)}; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels, waiting for the decode if it is still running. A picture whose decode failed
  // shows a placeholder chequer of its size instead (see decodeError).
  SDL_Surface* surface() const;
  const PictureCoverage& coverage() const;
  // Why the decode failed; empty when it did not (waits for the decode, or decodes now).
  std::string decodeError() const;
  // Bumped whenever the pixels change, so a renderer knows to upload again.
  unsigned version() const { return version_; }
  void touch();

  // Frees the pixels of a picture that can decode them again; a renderer calls it once it
  // holds them as a texture.
  void releasePixels();
  bool holdsPixels() const;

 private:
  struct Pixels;
  int width_, height_;
  Decoder decode_;
  std::shared_ptr<Pixels> pixels_;
  unsigned version_ = 0;
};
using PicturePtr = std::shared_ptr<Picture>;

}  // namespace eng
