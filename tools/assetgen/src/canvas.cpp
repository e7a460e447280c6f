/*
 * Wraps a cairo image surface and its context, and adds a repeatable random stream. PixelSpace and
 * DesignSpace set the matrix that later coordinates pass through; the shape methods append to the
 * current path, and Fill, FillOutlined or Stroke paint that path and clear it. Text goes through
 * Label, which leaves the current space for upright pixels and puts it back afterwards.
 */
#include "canvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace assetgen {

// Mixes the bytes in one after another, so their order counts, and the 64-bit product wraps by
// design. Unsigned bytes keep characters above 127 from being sign-extended.
Rng::Rng(const std::string& seed) : s_(1469598103934665603ull) {
  for (unsigned char c : seed) s_ = (s_ ^ c) * 1099511628211ull;
}

double Rng::Next() {
  s_ += 0x9E3779B97F4A7C15ull;  // splitmix64
  uint64_t z = s_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
  // stays below 1.
  return static_cast<double>(z >> 11) / 9007199254740992.0;
}

// A squeeze of zero or less becomes 1, as later code divides by it. The context is made from the
// surface, so surface_ must stay declared before cr_.
Canvas::Canvas(int width, int height, double squeeze)
    : w_(width),
      h_(height),
      squeeze_(squeeze > 0 ? squeeze : 1),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  PixelSpace();
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::DesignSpace(Point at, Point scale) {
  DesignSpace(at, scale, at);
}

// For h = 1000, squeeze .5, scale 1, at.y = 0 and pivot.y = 100, the pivot keeps row 400, and a
// point 50 above it lands 100 rows higher, at 300. Neither scale may be zero.
void Canvas::DesignSpace(Point at, Point scale, Point pivot) {
  PixelSpace();
  // The pivot keeps the row it has in the unstretched picture; the rest stretches about it.
  const double pivot_row = h_ / 2.0 - (pivot.y - at.y) / scale.y;
  cairo_translate(cr_, w_ / 2.0, pivot_row * squeeze_);
  cairo_scale(cr_, 1.0 / scale.x, -1.0 / scale.y);
  // Cairo applies the latest transform to a point first: the pivot moves to the origin, then the
  // flip and scale act, then the shift into place.
  cairo_translate(cr_, -at.x, -pivot.y);
}

void Canvas::PixelSpace() {
  cairo_identity_matrix(cr_);
  cairo_scale(cr_, 1, 1 / squeeze_);
}

void Canvas::RoundRect(double x, double y, double w, double h, double r) {
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

// The matrix is restored before painting, so a later outline has an even width instead of being
// stretched with the circle. A zero radius would put the context into an error state.
void Canvas::Ellipse(double cx, double cy, double rx, double ry) {
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr_);
  cairo_restore(cr_);
}

// Two half circles that cairo joins with straight sides; when a and b coincide they make a full
// circle.
void Canvas::Capsule(Point a, Point b, double r) {
  double ang = std::atan2(b.y - a.y, b.x - a.x);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, b.x, b.y, r, ang - M_PI / 2, ang + M_PI / 2);
  cairo_arc(cr_, a.x, a.y, r, ang + M_PI / 2, ang + 3 * M_PI / 2);
  cairo_close_path(cr_);
}

void Canvas::Polygon(std::initializer_list<Point> pts) {
  bool first = true;
  for (const auto& p : pts) {
    if (first)
      cairo_move_to(cr_, p.x, p.y);
    else
      cairo_line_to(cr_, p.x, p.y);
    first = false;
  }
  cairo_close_path(cr_);
}

void Canvas::Fill(const Rgb& c, double alpha) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
  cairo_fill(cr_);
}

void Canvas::FillOutlined(const Rgb& c, double line, double alpha) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
  cairo_fill_preserve(cr_);
  Rgb o = c.Darker(0.4);
  cairo_set_line_width(cr_, line);
  cairo_set_source_rgba(cr_, o.r, o.g, o.b, 0.85 * alpha);
  cairo_stroke(cr_);
}

void Canvas::Stroke(const Rgb& c, double line, double alpha) {
  cairo_set_line_width(cr_, line);
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
  cairo_stroke(cr_);
}

double Canvas::FitText(const std::string& text, double size, double max_width) {
  cairo_select_font_face(cr_, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  for (; size > 6; size -= 1) {
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, text.c_str(), &ext);
    if (ext.x_advance <= max_width) break;
  }
  return size;
}

void Canvas::Label(const std::string& text, double cx, double cy, double size, const Rgb& ink,
                   bool tag) {
  if (std::any_of(text.begin(), text.end(), [](unsigned char ch) { return std::isalpha(ch); }))
    ++words_written_;
  cairo_save(cr_);
  double ux = cx, uy = cy;
  cairo_user_to_device(cr_, &ux, &uy);
  PixelSpace();  // text is always upright, in the pixels as shown
  // PixelSpace will multiply rows by 1 / squeeze, so this divides beforehand: at squeeze .5,
  // device row 300 becomes 150 and is drawn at 300.
  uy *= squeeze_;
  size = FitText(text, size, w_ - 8);
  cairo_font_extents_t fe;
  cairo_font_extents(cr_, &fe);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, text.c_str(), &ext);
  // The height comes from the font and not from the letters, so labels of one size share a
  // baseline whether or not they have descenders.
  double tw = ext.x_advance, th = fe.ascent * 0.78;
  if (tag) {
    double pad = size * 0.35;
    RoundRect(ux - tw / 2 - pad, uy - th / 2 - pad, tw + 2 * pad, th + 2 * pad, size * 0.45);
    cairo_set_source_rgba(cr_, 1, 1, 1, 0.88);
    cairo_fill_preserve(cr_);
    cairo_set_line_width(cr_, 1.5);
    cairo_set_source_rgba(cr_, ink.r, ink.g, ink.b, 0.6);
    cairo_stroke(cr_);
  }
  cairo_move_to(cr_, ux - tw / 2, uy + th / 2);
  cairo_set_source_rgb(cr_, ink.r, ink.g, ink.b);
  cairo_show_text(cr_, text.c_str());
  cairo_restore(cr_);
}

}  // namespace assetgen
