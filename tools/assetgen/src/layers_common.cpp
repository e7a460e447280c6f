#include <algorithm>
#include <cmath>

#include "layers.h"
#include "painters.h"
#include "shapes.h"

namespace assetgen {

void Silhouette(Canvas& cv, const ShapeFn& shape, const Rgb& fill, double line) {
  Rgb o = fill.Darker(0.4);
  shape(cv, [&] { cv.Stroke(o, 2 * line, 0.85); });
  shape(cv, [&] { cv.Fill(fill); });
}

void UprightShape(Canvas& cv, const std::string& shape, const Rgb& c, Point centre, double size,
                  int variant) {
  cairo_t* cr = cv.cr();
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_scale(cr, 1, -1);
  DrawShape(cv, shape, c, {-size / 2, -size / 2, size, size}, variant);
  cairo_restore(cr);
}

void InsideShape(Canvas& cv, const ShapeFn& shape, const std::function<void()>& draw) {
  cairo_t* cr = cv.cr();
  cairo_push_group(cr);
  draw();
  cairo_pattern_t* content = cairo_pop_group(cr);
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  shape(cv, [&] { cv.Fill({1, 1, 1}); });
  cairo_pattern_t* mask = cairo_pop_group(cr);
  cairo_set_source(cr, content);  // group patterns carry the matrix they were drawn with
  cairo_mask(cr, mask);
  cairo_pattern_destroy(mask);
  cairo_pattern_destroy(content);
}

void DrawMehndi(Canvas& cv, const MehndiLayout& L, int n, const Rgb& ink) {
  cairo_t* cr = cv.cr();
  int style = (n - 1) % 5;
  bool dense = n > 5;
  double lw = dense ? 3.5 : 4.5;
  auto stroke = [&](double w) { cv.Stroke(ink, w); };
  for (const auto& c : L.centres) {
    double R = L.radius;
    switch (style) {
      case 0:  // mandala: rings and petals
        for (int k = 1; k <= (dense ? 4 : 3); ++k) {
          cv.Ellipse(c.x, c.y, R * k / 4, R * k / 4);
          stroke(lw);
        }
        for (int i = 0; i < 12; ++i) {
          double a = 2 * M_PI * i / 12;
          cv.Ellipse(c.x + std::cos(a) * R * .95, c.y + std::sin(a) * R * .95, R * .12, R * .12);
          cv.Fill(ink);
        }
        break;
      case 1:  // vines: spirals around the centre
        for (int i = 0; i < 3; ++i) {
          cairo_new_path(cr);
          for (double t = 0; t < 4 * M_PI; t += .1) {
            double r = R * .1 + R * .2 * t / M_PI, a = t + i * 2 * M_PI / 3;
            double x = c.x + std::cos(a) * r * .7, y = c.y + std::sin(a) * r * .7;
            if (t == 0)
              cairo_move_to(cr, x, y);
            else
              cairo_line_to(cr, x, y);
          }
          stroke(lw);
        }
        break;
      case 2:  // lattice
        for (double d = -R; d <= R; d += R / (dense ? 4 : 3)) {
          cairo_move_to(cr, c.x + d - R, c.y - R);
          cairo_line_to(cr, c.x + d + R, c.y + R);
          cairo_move_to(cr, c.x + d + R, c.y - R);
          cairo_line_to(cr, c.x + d - R, c.y + R);
        }
        stroke(lw * .7);
        cv.Ellipse(c.x, c.y, R * .35, R * .35);
        cv.Fill(ink);
        break;
      case 3:  // paisleys
        for (int i = 0; i < (dense ? 6 : 4); ++i) {
          double a = 2 * M_PI * i / (dense ? 6 : 4);
          double x = c.x + std::cos(a) * R * .55, y = c.y + std::sin(a) * R * .55;
          cv.Ellipse(x, y, R * .28, R * .18);
          stroke(lw);
          cv.Ellipse(x, y, R * .08, R * .08);
          cv.Fill(ink);
        }
        break;
      default:  // flower with a dotted border
        for (int i = 0; i < 8; ++i) {
          double a = 2 * M_PI * i / 8;
          cv.Ellipse(c.x + std::cos(a) * R * .4, c.y + std::sin(a) * R * .4, R * .22, R * .22);
          stroke(lw);
        }
        for (int i = 0; i < 24; ++i) {
          double a = 2 * M_PI * i / 24;
          cv.Ellipse(c.x + std::cos(a) * R, c.y + std::sin(a) * R, lw * .9, lw * .9);
          cv.Fill(ink);
        }
        break;
    }
  }
  for (const auto& [base, tip] : L.digits) {
    double dx = tip.x - base.x, dy = tip.y - base.y, len = std::hypot(dx, dy);
    double ux = dx / len, uy = dy / len, px = -uy * L.band * 1.3, py = ux * L.band * 1.3;
    int bands = dense ? 3 : 2;
    for (int k = 1; k <= bands; ++k) {
      double t = .25 + .5 * k / (bands + 1);
      double x = base.x + dx * t, y = base.y + dy * t;
      cairo_move_to(cr, x - px, y - py);
      cairo_line_to(cr, x + px, y + py);
      stroke(lw * (style == 2 ? .8 : 1.1));
    }
    cv.Ellipse(tip.x - ux * L.band * .3, tip.y - uy * L.band * .3, L.band * .9, L.band * .9);
    cv.Fill(ink);  // the classic filled tip
    if (style == 1 || style == 4) {
      for (double t = .2; t < .8; t += .12) {
        cv.Ellipse(base.x + dx * t + px * .5, base.y + dy * t + py * .5, lw * .7, lw * .7);
        cv.Fill(ink);
      }
    }
  }
}

void PaintLayer(const Entry&, const Params& p, Canvas& cv) {
  struct Row {
    const char* geom;
    bool (*draw)(Canvas&, const LayerRequest&);
  };
  static const Row kGeoms[] = {
      {"hands", DrawHandsLayer},     {"feet", DrawFeetLayer},
      {"bride", DrawBrideFaceLayer}, {"bride-body", DrawBrideBodyLayer},
      {"groom", DrawGroomLayer},     {"haldi", DrawHaldiLayer},
      {"jar", DrawJarLayer},         {"card", DrawCardLayer},
      {"stage", DrawStageLayer},     {"mandap", DrawMandapLayer},
      {"gajra", DrawGajraLayer},     {"ganpati", DrawGanpatiLayer},
  };
  double w = cv.width(), h = cv.height();
  if (p.Has("card")) {  // a thumbnail: the layer, zoomed by `scale`, on a rounded card
    cv.RoundRect(2, 2, w - 4, h - 4, std::min(w, h) * .16);
    cv.FillOutlined(p.Color("card", "cream"), 3);
    cv.RoundRect(4, 4, w - 8, h - 8, std::min(w, h) * .15);
    cairo_clip(cv.cr());
  }
  const Point at = p.Pt("at", {w / 2, h / 2});
  cv.DesignSpace(at, p.Pt("scale", {1, 1}), p.Pt("squeeze-about", at));
  std::string geom = p.Str("geom");
  for (const std::string& part : {p.Str("under"), p.Str("part")}) {
    if (part.empty()) continue;
    LayerRequest r{part, p.Int("n"), &p};
    for (const auto& g : kGeoms)
      if (geom == g.geom && g.draw(cv, r)) break;
  }
  cv.PixelSpace();
  cairo_reset_clip(cv.cr());
  if (p.Has("label"))
    cv.Label(p.Str("label"), w * p.Num("label-x", .5), h * p.Num("label-y", .88),
             p.Num("label-size", 20), ColorByName("charcoal"), true);
}

}  // namespace assetgen
