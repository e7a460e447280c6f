// A cairo drawing surface with the pack's flat style: rounded shapes, soft darker outlines,
// short labels. Coordinates are pixels (y down) unless a design space is set (y up); line
// widths are in the current space's units, so a zoomed thumbnail keeps its proportions.
//
// A picture the game shows squeezed to `squeeze` in height (the wide layout's layer) is drawn
// stretched by 1 / squeeze, so that what is drawn round shows round: painters see a canvas
// `squeeze` times as tall as the file, in the proportions the player sees.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "params.h"

namespace assetgen {

// Deterministic random numbers, seeded from a name so every file draws the same each run.
class Rng {
 public:
  explicit Rng(const std::string& seed);
  explicit Rng(uint64_t seed) : s_(seed) {}
  double Next();  // [0, 1)
  double Range(double a, double b) { return a + (b - a) * Next(); }

 private:
  uint64_t s_;
};

class Canvas {
 public:
  Canvas(int width, int height, double squeeze = 1);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  // The drawing space's size: the file's width and its height as shown (times the squeeze).
  double width() const { return w_; }
  double height() const { return h_ * squeeze_; }
  // The file's size in pixels.
  int pixel_width() const { return w_; }
  int pixel_height() const { return h_; }
  double squeeze() const { return squeeze_; }

  // Maps design coordinates (y up) so that design point `at` lands on the picture's centre;
  // `scale` is the scale the sprite is shown at, so shapes keep their on-screen size. A squeezed
  // picture stretches about design point `pivot` (default `at`): pictures stacked in a scene
  // that stretch about one shared point still line up with each other.
  void DesignSpace(Point at, Point scale = {1, 1});
  void DesignSpace(Point at, Point scale, Point pivot);
  void PixelSpace();

  void RoundRect(double x, double y, double w, double h, double r);
  void Ellipse(double cx, double cy, double rx, double ry);
  void Capsule(Point a, Point b, double r);
  void Polygon(std::initializer_list<Point> pts);

  void Fill(const Rgb& c, double alpha = 1);
  // Fills the current path and draws its soft outline in a darker shade of the fill.
  void FillOutlined(const Rgb& c, double line = 3, double alpha = 1);
  void Stroke(const Rgb& c, double line, double alpha = 1);

  // A short text centred on (cx, cy) in the current space, bold, in a rounded tag when `tag`.
  void Label(const std::string& text, double cx, double cy, double size, const Rgb& ink,
             bool tag = false);
  // How many labels holding a letter were drawn: the pack's pictures carry no words but the
  // game's own titles.
  int words_written() const { return words_written_; }
  // Shrinks the text size until it fits `max_width`.
  double FitText(const std::string& text, double size, double max_width);

 private:
  int w_, h_;
  double squeeze_;
  int words_written_ = 0;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace assetgen
