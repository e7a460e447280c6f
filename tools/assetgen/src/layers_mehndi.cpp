// The bride's hands and feet for the mehndi stages: skin, dust, cream, designs and their red
// forms, all from one outline so that every layer covers exactly the hand or the foot.
#include <cmath>

#include "layers.h"

namespace assetgen {
namespace {

// The hand stage shows both palms side by side, thumbs outward; the right hand mirrors the left
// about x = 380.5. The outline covers all 31 sample points of the stage with room to spare.
constexpr double kHandMirror = 761;
// The feet point down toward the player, the legs reaching above the screen; the right foot
// mirrors the left about x = 380. The outline covers all 49 sample points.
constexpr double kFootMirror = 760;

Point M(Point p, double axis, bool right) {
  return right ? Point{axis - p.x, p.y} : p;
}

void HandPieces(Canvas& cv, const PieceFn& use) {
  for (bool right : {false, true}) {
    auto m = [&](double x, double y) { return M({x, y}, kHandMirror, right); };
    double px = right ? kHandMirror - 360 : 65;
    cv.RoundRect(px, 300, 295, 300, 60);  // palm
    use();
    // wrist and forearm, down to the hand picture's lower edge (y = 117) and no further
    cv.RoundRect(right ? kHandMirror - 330 : 110, 118, 220, 212, 30);
    use();
    cv.Capsule(m(115, 470), m(40, 565), 30);  // thumb
    use();
    cv.Capsule(m(115, 585), m(105, 662), 24);
    use();
    cv.Capsule(m(175, 590), m(172, 708), 25);
    use();
    cv.Capsule(m(245, 590), m(245, 696), 24);
    use();
    cv.Capsule(m(318, 580), m(326, 650), 21);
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
                          {113, 605, 105, 668},
                          {174, 610, 172, 714},
                          {245, 610, 245, 702},
                          {320, 595, 326, 656}};
  return {{{212, 450}, {kHandMirror - 212, 450}}, 95, MirroredDigits(d, kHandMirror), 22};
}

void FootPieces(Canvas& cv, const PieceFn& use) {
  for (bool right : {false, true}) {
    auto m = [&](double x, double y) { return M({x, y}, kFootMirror, right); };
    cv.Capsule(m(225, 820), m(232, 1340), 72);  // ankle and leg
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
  return {{{215, 540}, {kFootMirror - 215, 540}}, 85, MirroredDigits(d, kFootMirror), 18};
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

bool DrawLimbLayer(Canvas& cv, const LayerRequest& r, const ShapeFn& shape,
                   const MehndiLayout& layout, Point lo, Point hi) {
  if (r.part == "skin") {
    Silhouette(cv, shape, ColorByName("skin"));
    for (const auto& [base, tip] : layout.digits) {  // nails
      double dx = tip.x - base.x, dy = tip.y - base.y, len = std::hypot(dx, dy);
      cv.Ellipse(tip.x - dx / len * layout.band * .35, tip.y - dy / len * layout.band * .35,
                 layout.band * .5, layout.band * .6);
      cv.Fill(ColorByName("blush"), .9);
    }
  } else if (r.part == "dust") {
    Dust(cv, shape, lo, hi);
  } else if (r.part == "cream") {
    Cream(cv, shape, lo, hi);
  } else if (r.part == "design" || r.part == "red") {
    InsideShape(cv, shape, [&] {
      DrawMehndi(cv, layout, r.n, ColorByName(r.part == "red" ? "hennared" : "henna"));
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
  return DrawLimbLayer(cv, r, HandPieces, HandLayout(), {0, 110}, {kHandMirror, 760});
}

bool DrawFeetLayer(Canvas& cv, const LayerRequest& r) {
  return DrawLimbLayer(cv, r, FootPieces, FootLayout(), {80, 250}, {kFootMirror - 80, 1340});
}

}  // namespace assetgen
