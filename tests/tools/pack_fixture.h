// The project's pack as the build generated it, and pictures sampled where scenes show them.
#pragma once

#include <SDL.h>

#include <array>
#include <string>

#include "manifest.h"

namespace assetgen::testing {

struct Pack {
  Manifest manifest;
  std::string dir;
};

const Pack& ProjectPack();

// A decoded picture as 32-bit RGBA, sampled in design coordinates around where it is shown.
class Picture {
 public:
  explicit Picture(const std::string& path);
  ~Picture();
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // Alpha (0..255) at design point (x, y) of a picture centred on `at`; 0 outside the picture.
  int AlphaAt(double x, double y, double at_x, double at_y) const;
  // The colour (red, green, blue, alpha; 0..255, not premultiplied) there; zero outside.
  std::array<int, 4> ColourAt(double x, double y, double at_x, double at_y) const;
  int AlphaPixel(int px, int py) const;
  // The pixel's colour scaled by its alpha, red, green, blue (0..255); black outside.
  std::array<int, 3> PremultipliedPixel(int px, int py) const;

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace assetgen::testing
