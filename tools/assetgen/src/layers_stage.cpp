// The wedding stage, in the stage node's coordinates (y up, the stage on x = 384): a dais seen a
// little from above with the couple's sofa on it; behind it a backdrop of cloth on two posts that
// stand at the dais's back corners; in front of that the canopy, an arch carried by the posts.
#include <cmath>

#include "layers.h"
#include "scenery.h"
#include "shading.h"
#include "shapes.h"

namespace assetgen {
namespace {

constexpr double kPostLeft = 104, kPostRight = 664;  // where the posts stand
constexpr double kPostFoot = 432, kPostTop = 1070;   // on the dais's back edge
constexpr double kPostWidth = 34;

Rgb Pick(int n, std::initializer_list<const char*> names) {
  return ColorByName(*(names.begin() + static_cast<size_t>(std::max(n, 0)) % names.size()));
}

// Runs `draw` in a space whose y runs down (y = -design y), where the scenery's garlands hang.
void HangingSpace(Canvas& cv, const std::function<void()>& draw) {
  cairo_save(cv.cr());
  cairo_scale(cv.cr(), 1, -1);
  draw();
  cairo_restore(cv.cr());
}

void Backdrop(Canvas& cv, int n) {
  cairo_t* cr = cv.cr();
  const Rgb c =
      Pick(n, {"cream", "#FFF1DC", "#D9CCF0", "#FFD3A8", "#C9D6F0", "#D8EBC0", "#F3DFA2"});
  const double x0 = kPostLeft, x1 = kPostRight, y0 = kPostFoot + 10, y1 = kPostTop - 30;
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  LitFillOutlined(cv, c, 3);
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  switch (n % 3) {
    case 0: {  // pleated cloth: soft folds of light and shade
      const int folds = n % 2 ? 14 : 10;
      for (int i = 0; i < folds; ++i) {
        const double x = x0 + (x1 - x0) * (i + .5) / folds;
        cairo_pattern_t* g = cairo_pattern_create_linear(x - 28, 0, x + 28, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(g, .5, 0, 0, 0, .12);
        cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
        cairo_rectangle(cr, x - 28, y0, 56, y1 - y0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
      }
      break;
    }
    case 1: {  // a panel with a mandala of petals in the middle
      const Rgb ring = Pick(n, {"gold", "rose", "teal", "gold", "purple", "orange"});
      for (int k = 0; k < 3; ++k) {
        const int petals = 12 + 6 * k;
        const double R = 150 - 45 * k;
        for (int i = 0; i < petals; ++i) {
          const double a = 2 * M_PI * i / petals;
          cv.Ellipse(384 + std::cos(a) * R, 760 + std::sin(a) * R, 22 - 4 * k, 22 - 4 * k);
          LitFillOutlined(cv, k % 2 ? c.Lighter(.3) : ring, 1.5);
        }
      }
      cv.Ellipse(384, 760, 50, 50);
      LitFillOutlined(cv, ring, 2);
      break;
    }
    default: {  // a trellis of flowers
      const Rgb bloom = Pick(n, {"rose", "white", "magenta", "saffron", "rose", "white"});
      for (double y = y0 + 40; y < y1; y += 80)
        for (double x = x0 + (static_cast<int>(y / 80) % 2 ? 40 : 80); x < x1; x += 80)
          DrawShape(cv, "flower", bloom, {x - 20, y - 20, 40, 40});
      break;
    }
  }
  cairo_restore(cr);
  for (const double x : {kPostLeft, kPostRight})
    HangingSpace(cv,
                 [&] { Pillar(cv, x, -kPostTop, -kPostFoot, kPostWidth, ColorByName("gold")); });
  HangingSpace(cv, [&] {
    cv.RoundRect(kPostLeft - 30, -kPostTop - 10, kPostRight - kPostLeft + 60, 28, 8);
    LitFillOutlined(cv, ColorByName("gold"), 2.5);
    if (n % 2 == 0) Garland(cv, {kPostLeft, -kPostTop + 30}, {kPostRight, -kPostTop + 30}, 80, 11);
  });
}

void Canopy(Canvas& cv, int n) {
  // kept below y = 880 (on screen, below the settings row that folds out at the end)
  const Rgb c = Pick(n, {"cream", "maroon", "orange", "teal", "purple", "red", "green"});
  const Rgb flowers = Pick(n, {"white", "white", "yellow", "white", "lilac", "white", "yellow"});
  constexpr double kSpring = 700;  // where the arch meets the posts
  const double rx = (kPostRight - kPostLeft) / 2, ry = 160;
  HangingSpace(cv, [&] {
    cairo_t* cr = cv.cr();
    auto arch = [&](double width) {
      cairo_save(cr);
      cairo_translate(cr, 384, -kSpring);
      cairo_scale(cr, rx, ry);
      cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
      cairo_restore(cr);
      cv.Stroke(c.Darker(.35), width + 5);
      cairo_save(cr);
      cairo_translate(cr, 384, -kSpring);
      cairo_scale(cr, rx, ry);
      cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
      cairo_restore(cr);
      cv.Stroke(c, width);
    };
    if (n % 3 == 0) {  // a straight valance with scallops across the posts
      cv.RoundRect(kPostLeft - 24, -860, kPostRight - kPostLeft + 48, 50, 16);
      LitFillOutlined(cv, c, 3);
      for (int i = 0; i < 8; ++i) {
        const double x = kPostLeft + (kPostRight - kPostLeft) * (i + .5) / 8;
        cairo_arc(cr, x, -812, 34, 0, M_PI);
        LitFillOutlined(cv, c.Darker(.12), 2);
      }
    } else {
      arch(30);
      if (n % 3 == 2) Garland(cv, {kPostLeft, -kSpring}, {kPostRight, -kSpring}, 70, 10);
    }
    for (int i = 1; i < 8; ++i) {  // strings of flowers hanging from it
      const double x = kPostLeft + (kPostRight - kPostLeft) * i / 8;
      const double u = (x - 384) / rx;
      const double top = n % 3 == 0 ? 790 : kSpring + ry * std::sqrt(std::max(0.0, 1 - u * u)) - 14;
      for (int k = 0; k < 3 + n % 2; ++k)
        DrawShape(cv, "flower", k % 2 ? flowers : c.Lighter(.25),
                  {x - 13, -top + 8 + k * 30, 26, 26});
    }
    for (const double x : {kPostLeft, kPostRight}) {  // brackets that fix it to the posts
      cv.RoundRect(x - 26, -kSpring - 18, 52, 36, 8);
      LitFillOutlined(cv, ColorByName("gold"), 2);
    }
  });
}

void Platform(Canvas& cv, int n) {
  // design 0: the bare dais and a plain sofa; the others each in their own colour
  cairo_t* cr = cv.cr();
  const Rgb c = Pick(n, {"ivory", "maroon", "gold", "teal", "purple", "orange", "navy", "green",
                         "magenta", "red", "brown"});
  const Rgb dais = n == 0 ? ColorByName("wood") : c.Darker(.15);
  cv.Polygon(
      {{60, 200}, {708, 200}, {kPostRight + 40, kPostFoot - 10}, {kPostLeft - 40, kPostFoot - 10}});
  LitFillOutlined(cv, dais.Lighter(.25), 3);  // the top, going back to the posts
  cv.RoundRect(50, 110, 668, 96, 14);         // the front, above the tools
  LitFillOutlined(cv, dais, 3);
  if (n > 0)
    for (int i = 0; i < 9; ++i) {
      cv.Ellipse(100 + i * 71, 158, 11, 11);
      LitFillOutlined(cv, ColorByName("gold"), 1.5);
    }
  HangingSpace(cv, [&] { GroundShadow(cv, 384, -250, 260, 26, .35); });
  const Rgb cushion = n == 0 ? ColorByName("cream") : c.Lighter(.25);
  switch (n % 3) {  // the sofa's back: round, arched or scalloped
    case 1:
      cairo_move_to(cr, 184, 270);
      cairo_line_to(cr, 184, 340);
      cairo_curve_to(cr, 250, 430, 518, 430, 584, 340);
      cairo_line_to(cr, 584, 270);
      cairo_close_path(cr);
      break;
    case 2:
      cairo_move_to(cr, 184, 270);
      for (int i = 0; i < 4; ++i) cairo_arc_negative(cr, 234 + i * 100, 360, 50, M_PI, 0);
      cairo_line_to(cr, 584, 270);
      cairo_close_path(cr);
      break;
    default:
      cv.RoundRect(184, 270, 400, 150, 70);
  }
  LitFillOutlined(cv, cushion, 3);
  for (const double x : {150.0, 578.0}) {  // arm rests
    cv.RoundRect(x, 230, 40, 120, 18);
    LitFillOutlined(cv, n == 0 ? ColorByName("ivory") : c, 2.5);
  }
  cv.RoundRect(160, 220, 448, 70, 30);  // the seat
  LitFillOutlined(cv, n == 0 ? ColorByName("ivory") : c, 3);
  if (n > 0) {
    const Rgb bloom = Pick(n, {"rose", "rose", "white", "saffron", "yellow", "white", "rose",
                               "white", "yellow", "white", "saffron"});
    for (int i = 0; i < 3; ++i)
      HangingSpace(cv, [&] { DrawShape(cv, "flowers", bloom, {224 + i * 120.0, -400, 84, 84}); });
  }
}

}  // namespace

bool DrawStageLayer(Canvas& cv, const LayerRequest& r) {
  if (r.part == "backdrop")
    Backdrop(cv, r.n);
  else if (r.part == "canopy")
    Canopy(cv, r.n);
  else if (r.part == "platform")
    Platform(cv, r.n);
  else
    return false;
  return true;
}

}  // namespace assetgen
