/*
 * Colours shapes as if lit from the top of the picture, and adds the shadows they cast. The lit
 * fills and the gloss work on the path already laid on the canvas, whose extents place the light;
 * the lit fill leaves that path in place so an outline can follow, while the gloss uses it up. The
 * drop shadow instead takes a drawing callback, captures its result off screen, blurs its alpha
 * and paints the shadow beneath the art.
 */
#include "shading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen {
namespace {

// One pass of a box blur along rows (`step` 1) or columns (`step` the stride) of an alpha plane.
void BoxBlur(std::vector<double>& a, int count, int length, int stride, int step, int radius) {
  // Results gather here first, because the running sum still has to read unblurred values from the
  // plane.
  std::vector<double> line(static_cast<size_t>(length));
  for (int i = 0; i < count; ++i) {
    const int base = i * stride;
    double sum = 0;
    // Positions past either end repeat the edge value, so the window holds 2 * radius + 1 samples
    // everywhere. With radius 1, the row 0 0 9 0 0 becomes 0 3 3 3 0.
    for (int k = -radius; k <= radius; ++k)
      sum += a[static_cast<size_t>(base + std::clamp(k, 0, length - 1) * step)];
    for (int j = 0; j < length; ++j) {
      line[static_cast<size_t>(j)] = sum / (2 * radius + 1);
      // Slides the window by one, adding the sample that enters and dropping the one that leaves,
      // so the cost per pixel doesn't grow with the radius.
      sum += a[static_cast<size_t>(base + std::min(j + radius + 1, length - 1) * step)] -
             a[static_cast<size_t>(base + std::max(j - radius, 0) * step)];
    }
    for (int j = 0; j < length; ++j)
      a[static_cast<size_t>(base + j * step)] = line[static_cast<size_t>(j)];
  }
}

}  // namespace

// Picks a width from the canvas's shorter side, then converts it to the current space's units so
// it looks the same under any scale. A side of 90 gives 2, which is returned as .2 when the space
// is scaled up tenfold. The absolute value covers a mirrored x axis.
double OutlineWidth(const Canvas& cv) {
  const double shown = std::min(cv.width(), cv.height());
  double w = std::clamp(shown / 45, 1.2, 4.0), unused = 0;
  cairo_device_to_user_distance(cv.cr(), &w, &unused);
  return std::abs(w);
}

void LitFillPreserve(Canvas& cv, const Rgb& c, double alpha) {
  cairo_t* cr = cv.cr();
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // "Above" is the top of the picture, whichever way the current space's y runs.
  double top_x = 0, top_y = y0, foot_x = 0, foot_y = y1;
  cairo_user_to_device(cr, &top_x, &top_y);
  cairo_user_to_device(cr, &foot_x, &foot_y);
  // After the swap `y0` is the edge nearer the top of the picture, so the light stop lands there
  // even in a y-up space such as the seated figure's.
  if (top_y > foot_y) std::swap(y0, y1);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  const Rgb hi = c.Lighter(.28), lo = c.Darker(.12);
  cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, .45, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, alpha);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

// A `line` of 0 or less asks for the canvas's standard outline width.
void LitFillOutlined(Canvas& cv, const Rgb& c, double line, double alpha) {
  LitFillPreserve(cv, c, alpha);
  cv.Stroke(c.Darker(.42), line > 0 ? line : OutlineWidth(cv), .85 * alpha);
}

// `x0` and `x1` place the light across the shape, which the caller must already have laid as a
// path. The highlight sits at .3, left of the middle, and the right edge is darkest.
void CylinderFillOutlined(Canvas& cv, double x0, double x1, const Rgb& c, double line) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Rgb hi = c.Lighter(.35), lo = c.Darker(.3);
  cairo_pattern_add_color_stop_rgb(g, 0, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, .3, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, .75, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cv.cr(), g);
  cairo_fill_preserve(cv.cr());
  cairo_pattern_destroy(g);
  cv.Stroke(c.Darker(.45), line, .8);
}

void Gloss(Canvas& cv, double strength) {
  cairo_t* cr = cv.cr();
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_save(cr);
  // The clip keeps the highlight inside the shape: its ellipse starts slightly above the top edge,
  // at -.02 of the height, and ends at .42, just before the gradient fades out at .45.
  cairo_clip(cr);
  double top_x = 0, top_y = y0, foot_x = 0, foot_y = y1;
  cairo_user_to_device(cr, &top_x, &top_y);
  cairo_user_to_device(cr, &foot_x, &foot_y);
  const double top = top_y < foot_y ? y0 : y1, h = y1 - y0;
  const double towards = top_y < foot_y ? 1 : -1;  // from the top into the shape
  cv.Ellipse((x0 + x1) / 2, top + towards * h * .2, (x1 - x0) * .42, h * .22);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + towards * h * .45);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, strength);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  cairo_new_path(cr);
}

// A unit circle is stretched to the two radii, which turns the round gradient into an elliptical
// one. Both radii must be non-zero, since cairo rejects a scale of zero, and no path should be
// open, as the arc would join onto it.
void GroundShadow(Canvas& cv, double cx, double cy, double rx, double ry, double alpha) {
  cairo_t* cr = cv.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, .12, .06, .04, alpha);
  cairo_pattern_add_color_stop_rgba(g, .6, .12, .06, .04, alpha * .6);
  cairo_pattern_add_color_stop_rgba(g, 1, .12, .06, .04, 0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void WithDropShadow(Canvas& cv, const std::function<void()>& draw, double dx, double dy,
                    double blur, double alpha) {
  cairo_t* cr = cv.cr();
  const int w = cv.pixel_width(), h = cv.pixel_height();
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The drawing, in the file's pixels.
  cairo_surface_t* art = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* a = cairo_create(art);
  cairo_set_line_join(a, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(a, CAIRO_LINE_CAP_ROUND);
  // Redirects what `draw` paints on the canvas into a temporary layer, so the shadow can go down
  // before the art does.
  cairo_push_group(cr);
  draw();
  cairo_pattern_t* drawn = cairo_pop_group(cr);
  cairo_set_matrix(a, &m);  // the group's pattern is placed for the canvas's space
  cairo_set_source(a, drawn);
  cairo_paint(a);
  cairo_pattern_destroy(drawn);
  cairo_destroy(a);
  // Cairo must finish any pending drawing before the pixels are read directly.
  cairo_surface_flush(art);
  // Its alpha, blurred three times (close to a gaussian), as a dark translucent shadow.
  const int stride = cairo_image_surface_get_stride(art);
  // Rows are stepped by the surface's stride, and the fourth byte of a pixel is its alpha on a
  // little-endian machine.
  const uint8_t* px = cairo_image_surface_get_data(art);
  std::vector<double> plane(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) plane[static_cast<size_t>(y) * w + x] = px[y * stride + x * 4 + 3];
  // A blur of 8 gives radius 4; a blur of 0 still softens by the minimum radius of 1.
  const int radius = std::max(1, static_cast<int>(std::lround(blur / 2)));
  for (int pass = 0; pass < 3; ++pass) {
    // Rows first, then columns: the plane is packed with no padding, so neighbours in a column are
    // `w` apart.
    BoxBlur(plane, h, w, w, 1, radius);
    BoxBlur(plane, w, h, 1, w, radius);
  }
  cairo_surface_t* shadow = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  uint8_t* sp = cairo_image_surface_get_data(shadow);
  const int sstride = cairo_image_surface_get_stride(shadow);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto v =
          static_cast<uint32_t>(std::lround(plane[static_cast<size_t>(y) * w + x] * alpha));
      // Colour channels are scaled by the alpha, as ARGB32 expects: v = 51 gives 8, 4 and 3.
      // `alpha` must stay within 0 to 1 so that v fits its eight bits.
      const uint32_t r = v * 40 / 255, g = v * 20 / 255, b = v * 18 / 255;  // premultiplied
      *reinterpret_cast<uint32_t*>(sp + y * sstride + x * 4) = v << 24 | r << 16 | g << 8 | b;
    }
  cairo_surface_mark_dirty(shadow);
  cairo_save(cr);
  // In device space `dx` and `dy` are file pixels, with positive `dy` downwards, whatever
  // transform the caller has set. Only the shadow is offset; the art goes back exactly where it
  // was drawn.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, shadow, dx, dy);
  cairo_paint(cr);
  cairo_set_source_surface(cr, art, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_set_matrix(cr, &m);
  cairo_surface_destroy(shadow);
  cairo_surface_destroy(art);
}

}  // namespace assetgen
