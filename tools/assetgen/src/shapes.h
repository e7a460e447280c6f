// A small library of flat object drawings (soap, shower, diya, garland …) that item thumbnails,
// tools and props are built from. Each draws into a pixel box.
#pragma once

#include <string>

#include "canvas.h"

namespace assetgen {

struct Box {
  double x, y, w, h;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  double m() const { return w < h ? w : h; }
};

// Draws `shape` in colour `c`; returns false for an unknown shape (nothing drawn).
bool DrawShape(Canvas& cv, const std::string& shape, const Rgb& c, const Box& b, int variant = 0);

}  // namespace assetgen
