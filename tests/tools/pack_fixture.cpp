/*
 * Loads the pack's manifest once per process and decodes its pictures for pixel checks. Picture
 * turns a file into a 32-bit surface that it owns and frees; a file that fails to decode leaves
 * the surface null, so callers must check ok() before sampling. AlphaAt and ColourAt map a design
 * point to a pixel, and points outside read as zero.
 */
#include "pack_fixture.h"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>

namespace assetgen::testing {

const Pack& ProjectPack() {
  static const Pack pack = [] {
    Pack p;
    p.manifest = LoadManifestDir(ASSETGEN_MANIFEST_DIR);
    p.dir = ASSETGEN_PACK_DIR;
    return p;
  }();
  return pack;
}

Picture::Picture(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return;
  // A fixed R, G, B, A byte order lets the samplers index channels directly, whatever format the
  // file decoded to.
  surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
}

Picture::~Picture() {
  if (surface_) SDL_FreeSurface(surface_);
}

int Picture::AlphaPixel(int px, int py) const {
  if (px < 0 || py < 0 || px >= surface_->w || py >= surface_->h) return 0;
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + py * surface_->pitch;
  return row[px * 4 + 3];
}

std::array<int, 3> Picture::PremultipliedPixel(int px, int py) const {
  if (px < 0 || py < 0 || px >= surface_->w || py >= surface_->h) return {0, 0, 0};
  const auto* p = static_cast<const uint8_t*>(surface_->pixels) + py * surface_->pitch + px * 4;
  return {p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255};
}

int Picture::AlphaAt(double x, double y, double at_x, double at_y) const {
  // Design y runs up while rows run down, hence the flip. For a 100x50 picture at (200, 300),
  // point (200, 325) gives px 50, py 0. Flooring keeps -0.5 outside as -1, where a bare cast would
  // give 0.
  int px = static_cast<int>(std::floor(x - at_x + surface_->w / 2.0));
  int py = static_cast<int>(std::floor(surface_->h / 2.0 - (y - at_y)));
  return AlphaPixel(px, py);
}

std::array<int, 4> Picture::ColourAt(double x, double y, double at_x, double at_y) const {
  int px = static_cast<int>(std::floor(x - at_x + surface_->w / 2.0));
  int py = static_cast<int>(std::floor(surface_->h / 2.0 - (y - at_y)));
  if (px < 0 || py < 0 || px >= surface_->w || py >= surface_->h) return {0, 0, 0, 0};
  const auto* p = static_cast<const uint8_t*>(surface_->pixels) + py * surface_->pitch + px * 4;
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace assetgen::testing
