// The bride's hands and feet for the mehndi stages: skin, dust, cream, designs and their red
// forms, all from one outline so that every layer covers exactly the hand or the foot.
#include <cmath>

#include "henna.h"
#include "layers.h"

namespace assetgen {
namespace {

// The hand stage shows both palms side by side, thumbs outward; the right hand mirrors the left
// about x = 380.5. The outline covers all 31 sample points of the stage with room to spare.
constexpr double kHandMirror = 761;
// The feet point down toward the player and the hem of her lehenga covers the legs above
// kHemY; the right foot mirrors the left about x = 380. The outline covers all 49 sample points.
constexpr double kFootMirror = 760;
constexpr double kHemY = 935;

Point M(Point p, double axis, bool right) {
  return right ? Point{axis - p.x, p.y} : p;
}

// The palm is a little lower than the fingers' bases, so the fingers show long and slim.
void HandPieces(Canvas& cv, const PieceFn& use) {
  for (bool right : {false, true}) {
    auto m = [&](double x, double y) { return M({x, y}, kHandMirror, right); };
    cairo_t* cr = cv.cr();
    const Point a = m(92, 300), b = m(56, 440), c = m(74, 545), d = m(130, 568), e = m(300, 566),
                f = m(352, 540), g = m(358, 420), h = m(334, 300);
    cairo_move_to(cr, a.x, a.y);  // palm, wider across the knuckles than at the wrist
    cairo_curve_to(cr, b.x, b.y, b.x, b.y, c.x, c.y);
    cairo_curve_to(cr, m(84, 566).x, m(84, 566).y, d.x, d.y, d.x, d.y);
    cairo_line_to(cr, e.x, e.y);
    cairo_curve_to(cr, m(340, 566).x, m(340, 566).y, f.x, f.y, f.x, f.y);
    cairo_curve_to(cr, g.x, g.y, g.x, g.y, h.x, h.y);
    cairo_close_path(cr);
    use();
    // wrist and forearm, down to the hand picture's lower edge (y = 117) and no further
    cv.Polygon({m(96, 332), m(112, 118), m(330, 118), m(338, 332)});
    use();
    cv.Capsule(m(115, 470), m(40, 565), 30);  // thumb
    use();
    cv.Capsule(m(113, 545), m(104, 668), 26);
    use();
    cv.Capsule(m(174, 545), m(172, 712), 27);
    use();
    cv.Capsule(m(245, 545), m(245, 700), 26);
    use();
    cv.Capsule(m(318, 540), m(328, 650), 22);
    use();
  }
}

// Each digit's base and tip on the left limb, mirrored for the right one.
std::vector<std::pair<Point, Point>> MirroredDigits(const double (&d)[5][4], double mirror) {
  std::vector<std::pair<Point, Point>> digits;
  for (bool right : {false, true})
    for (auto& f : d)
      digits.push_back({M({f[0], f[1]}, mirror, right), M({f[2], f[3]}, mirror, right)});
  return digits;
}

MehndiLayout HandLayout() {
  const double d[5][4] = {{100, 490, 45, 560},
                          {112, 575, 104, 668},
                          {174, 580, 172, 712},
                          {245, 580, 245, 700},
                          {320, 570, 328, 650}};
  return {{{212, 450}, {kHandMirror - 212, 450}},
          112,
          MirroredDigits(d, kHandMirror),
          22,
          {{{116, 318}, {324, 318}}, {{kHandMirror - 324, 318}, {kHandMirror - 116, 318}}}};
}

void FootPieces(Canvas& cv, const PieceFn& use) {
  for (bool right : {false, true}) {
    auto m = [&](double x, double y) { return M({x, y}, kFootMirror, right); };
    cv.Capsule(m(225, 820), m(228, 850), 72);  // ankle, then the leg straight up into the hem
    use();
    cv.Polygon({m(156, 850), m(300, 850), m(304, kHemY), m(152, kHemY)});
    use();
    cv.Ellipse(m(215, 0).x, 600, 110, 240);  // heel to midfoot
    use();
    cv.Ellipse(m(215, 0).x, 430, 120, 95);  // forefoot
    use();
    const double toes[5][5] = {{300, 400, 305, 297, 30},
                               {245, 390, 233, 312, 22},
                               {195, 390, 175, 330, 20},
                               {155, 400, 135, 355, 18},
                               {125, 420, 110, 390, 16}};
    for (auto& t : toes) {
      cv.Capsule(m(t[0], t[1]), m(t[2], t[3]), t[4]);
      use();
    }
  }
}

MehndiLayout FootLayout() {
  const double d[5][4] = {{300, 380, 305, 300},
                          {243, 375, 234, 315},
                          {190, 375, 176, 333},
                          {152, 390, 137, 358},
                          {124, 412, 111, 392}};
  return {{{215, 540}, {kFootMirror - 215, 540}},
          85,
          MirroredDigits(d, kFootMirror),
          18,
          {{{160, 790}, {292, 790}}, {{kFootMirror - 292, 790}, {kFootMirror - 160, 790}}}};
}

void Dust(Canvas& cv, const ShapeFn& shape, Point lo, Point hi) {
  InsideShape(cv, shape, [&] {
    Rng rng("dust");
    for (int i = 0; i < 260; ++i) {
      cv.Ellipse(rng.Range(lo.x, hi.x), rng.Range(lo.y, hi.y), rng.Range(6, 22), rng.Range(5, 16));
      cv.Fill(ColorByName(i % 3 ? "brown" : "olive"), rng.Range(.25, .55));
    }
  });
}

void Cream(Canvas& cv, const ShapeFn& shape, Point lo, Point hi) {
  InsideShape(cv, shape, [&] {
    cairo_rectangle(cv.cr(), lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    cv.Fill(ColorByName("mint"), .92);
    for (double y = lo.y; y < hi.y; y += 46) {
      cairo_move_to(cv.cr(), lo.x, y);
      for (double x = lo.x; x < hi.x; x += 40) cairo_line_to(cv.cr(), x, y + 10 * std::sin(x / 30));
      cv.Stroke(ColorByName("white"), 5, .5);
    }
  });
}

// Light on the middle of the palm or sole, creases across the digits and glossy toenails.
void SkinDetail(Canvas& cv, const ShapeFn& shape, const MehndiLayout& layout, bool nails) {
  const Rgb skin = ColorByName("skin");
  InsideShape(cv, shape, [&] {
    for (const Point& c : layout.centres) {
      cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, layout.radius * 1.8);
      Rgb hi = skin.Lighter(.3);
      cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, .55);
      cairo_pattern_add_color_stop_rgba(g, 1, hi.r, hi.g, hi.b, 0);
      cairo_set_source(cv.cr(), g);
      cairo_paint(cv.cr());
      cairo_pattern_destroy(g);
    }
    for (const auto& [base, tip] : layout.digits) {
      double dx = tip.x - base.x, dy = tip.y - base.y, len = std::hypot(dx, dy);
      double px = -dy / len * layout.band * .7, py = dx / len * layout.band * .7;
      for (double t : {.45, .7}) {
        double x = base.x + dx * t, y = base.y + dy * t;
        cairo_move_to(cv.cr(), x - px, y - py);
        cairo_curve_to(cv.cr(), x - px * .3 + dx / len * 4, y - py * .3 + dy / len * 4,
                       x + px * .3 + dx / len * 4, y + py * .3 + dy / len * 4, x + px, y + py);
      }
      cv.Stroke(skin.Darker(.3), 2.5, .6);
    }
  });
  if (!nails) return;  // the palms face up: no nails show
  for (const auto& [base, tip] : layout.digits) {
    double dx = tip.x - base.x, dy = tip.y - base.y, len = std::hypot(dx, dy);
    // the nail sits at the very end of the toe, past the layout's tip
    double x = tip.x + dx / len * layout.band * .75, y = tip.y + dy / len * layout.band * .75;
    cairo_save(cv.cr());
    cairo_translate(cv.cr(), x, y);
    cairo_rotate(cv.cr(), std::atan2(dy, dx));
    cv.Ellipse(0, 0, layout.band * .28, layout.band * .32);
    cv.FillOutlined(ColorByName("blush"), 1.5);
    cv.Ellipse(layout.band * .1, layout.band * .1, layout.band * .14, layout.band * .08);
    cv.Fill(ColorByName("white"), .7);
    cairo_restore(cv.cr());
  }
}

// The hem of her lehenga across both legs, with a gold border; the legs go in under it.
void LehengaHem(Canvas& cv, const ShapeFn& legs) {
  cairo_t* cr = cv.cr();
  const Rgb red = ColorByName("red"), gold = ColorByName("gold");
  InsideShape(cv, legs, [&] {  // its shadow on the legs
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, kHemY - 40, 0, kHemY);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, .25);
    cairo_rectangle(cr, 0, kHemY - 40, kFootMirror, 40);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
  });
  // the skirt falls to a scalloped hem just above the ankles, inside the picture's sides
  constexpr double kLeft = 94, kRight = kFootMirror - 94;
  auto skirt = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, kLeft + 14, 1400);
    cairo_curve_to(cr, kLeft + 6, 1200, kLeft, 1050, kLeft, kHemY + 14);
    const int bumps = 12;
    for (int i = 0; i < bumps; ++i) {
      double x0 = kLeft + (kRight - kLeft) * i / bumps,
             x1 = kLeft + (kRight - kLeft) * (i + 1) / bumps;
      cairo_curve_to(cr, x0 + 6, kHemY - 6, x1 - 6, kHemY - 6, x1, kHemY + 14);
    }
    cairo_curve_to(cr, kRight, 1050, kRight - 6, 1200, kRight - 14, 1400);
    cairo_close_path(cr);
  };
  skirt();
  cv.FillOutlined(red, 4);
  skirt();
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, kHemY, kFootMirror, 56);  // the border
  cv.Fill(gold);
  for (double x = kLeft + 4; x < kRight; x += 34) {
    cv.Polygon({{x, kHemY + 33}, {x + 12, kHemY + 48}, {x + 24, kHemY + 33}, {x + 12, kHemY + 18}});
    cv.Fill(ColorByName("maroon"), .8);
  }
  cairo_move_to(cr, 0, kHemY + 56);
  cairo_line_to(cr, kFootMirror, kHemY + 56);
  cv.Stroke(gold.Darker(.3), 3);
  Rng rng("hem");
  for (int i = 0; i < 40; ++i) {
    cv.Ellipse(rng.Range(kLeft, kRight), rng.Range(kHemY + 75, 1330), 5, 5);
    cv.Fill(gold.Lighter(.2));
  }
  cairo_restore(cr);
}

bool DrawLimbLayer(Canvas& cv, const LayerRequest& r, const ShapeFn& shape,
                   const MehndiLayout& layout, Point lo, Point hi, bool feet) {
  if (r.part == "skin") {
    Silhouette(cv, shape, ColorByName("skin"));
    SkinDetail(cv, shape, layout, feet);
    if (feet) LehengaHem(cv, shape);
  } else if (r.part == "dust") {
    Dust(cv, shape, lo, hi);
  } else if (r.part == "cream") {
    Cream(cv, shape, lo, hi);
  } else if (r.part == "design" || r.part == "red") {
    InsideShape(cv, shape, [&] {
      DrawHenna(cv, layout, r.n, r.part == "red" ? HennaForm::kDried : HennaForm::kWet);
    });
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool DrawHandsLayer(Canvas& cv, const LayerRequest& r) {
  if (r.part == "bangles") {
    for (bool right : {false, true}) {
      double cx = right ? kHandMirror - 220 : 220;
      for (int i = 0; i < 4; ++i) {
        cv.Ellipse(cx, 195 + 20 * i, 122, 12);
        cv.Stroke(ColorByName(i % 2 ? "gold" : "red"), 9);
      }
    }
    return true;
  }
  return DrawLimbLayer(cv, r, HandPieces, HandLayout(), {0, 110}, {kHandMirror, 760}, false);
}

bool DrawFeetLayer(Canvas& cv, const LayerRequest& r) {
  return DrawLimbLayer(cv, r, FootPieces, FootLayout(), {80, 250}, {kFootMirror - 80, kHemY}, true);
}

}  // namespace assetgen
