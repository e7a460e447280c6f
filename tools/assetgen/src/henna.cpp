#include "henna.h"

#include <cmath>

namespace assetgen {
namespace {

// What the pattern is drawn with: the paste itself, or a thin offset sheen over it.
struct Ink {
  Canvas& cv;
  Rgb c;
  double width = 1, alpha = 1, fill_alpha = 1;
  void Stroke(double w) const { cv.Stroke(c, w * width, alpha); }
  void Fill() const { cv.Fill(c, alpha * fill_alpha); }
};

// A teardrop from `r0` to its tip at `r1` along the local +y axis rotated by `a`.
void Petal(cairo_t* cr, double a, double r0, double r1, double half) {
  const double ca = std::cos(a), sa = std::sin(a);
  auto p = [&](double x, double y) { return Point{x * ca - y * sa, x * sa + y * ca}; };
  Point b = p(0, r0), t = p(0, r1), c1 = p(half * 1.6, r0 + (r1 - r0) * .35),
        c2 = p(-half * 1.6, r0 + (r1 - r0) * .35);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, b.x, b.y);
  cairo_curve_to(cr, c1.x, c1.y, p(half * .5, r1 * .95).x, p(half * .5, r1 * .95).y, t.x, t.y);
  cairo_curve_to(cr, p(-half * .5, r1 * .95).x, p(-half * .5, r1 * .95).y, c2.x, c2.y, b.x, b.y);
  cairo_close_path(cr);
}

void Ring(Canvas& cv, double r) {
  cairo_new_sub_path(cv.cr());
  cairo_arc(cv.cr(), 0, 0, r, 0, 2 * M_PI);
}

void DotRing(const Ink& ink, double r, int count, double dot, double phase = 0) {
  for (int i = 0; i < count; ++i) {
    double a = phase + 2 * M_PI * i / count;
    ink.cv.Ellipse(std::cos(a) * r, std::sin(a) * r, dot, dot);
    ink.Fill();
  }
}

// Half circles standing outward on a circle of radius r.
void Scallops(const Ink& ink, double r, int count, double lw) {
  cairo_t* cr = ink.cv.cr();
  const double half = M_PI / count;
  for (int i = 0; i < count; ++i) {
    double a = 2 * M_PI * i / count;
    double bump = r * std::sin(half);
    cairo_new_sub_path(cr);
    cairo_arc(cr, std::cos(a) * r, std::sin(a) * r, bump, a - M_PI / 2, a + M_PI / 2);
  }
  ink.Stroke(lw);
}

// A paisley (keri) of length `s` whose curled tip points along +y.
void PaisleyPath(cairo_t* cr, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, -s * .5);
  cairo_curve_to(cr, s * .55, -s * .5, s * .5, s * .15, s * .12, s * .42);
  cairo_curve_to(cr, -s * .02, s * .52, -s * .15, s * .45, -s * .05, s * .35);
  cairo_curve_to(cr, -s * .5, s * .2, -s * .55, -s * .5, 0, -s * .5);
  cairo_close_path(cr);
}

void Mandala(const Ink& ink, double R, double lw, bool dense) {
  Canvas& cv = ink.cv;
  cv.Ellipse(0, 0, R * .1, R * .1);
  ink.Fill();
  Ring(cv, R * .2);
  ink.Stroke(lw);
  for (int i = 0; i < 8; ++i) Petal(cv.cr(), 2 * M_PI * i / 8, R * .22, R * .52, R * .09);
  ink.Stroke(lw);
  for (int i = 0; i < 8; ++i) Petal(cv.cr(), 2 * M_PI * i / 8, R * .28, R * .42, R * .03);
  ink.Fill();
  Ring(cv, R * .56);
  ink.Stroke(lw);
  Scallops(ink, R * .56, 16, lw);
  DotRing(ink, R * .76, 16, lw * .8, M_PI / 16);
  Ring(cv, R * .86);
  ink.Stroke(lw * .7);
  if (dense) {
    for (int i = 0; i < 24; ++i) Petal(cv.cr(), 2 * M_PI * i / 24, R * .88, R * 1.05, R * .035);
    ink.Stroke(lw * .8);
    DotRing(ink, R * 1.12, 24, lw * .7);
  }
}

void Paisley(const Ink& ink, double R, double lw, bool dense) {
  Canvas& cv = ink.cv;
  cairo_t* cr = cv.cr();
  cairo_save(cr);
  cairo_rotate(cr, -.5);
  for (double k : {1.0, .72, .46}) {
    PaisleyPath(cr, R * 1.5 * k);
    ink.Stroke(lw * (k == 1.0 ? 1.2 : .9));
  }
  PaisleyPath(cr, R * 1.5 * .22);
  ink.Fill();
  for (int i = 0; i < 12; ++i) {  // teeth along the outer paisley
    double t = i / 12.0, a = 2 * M_PI * t;
    cairo_move_to(cr, std::cos(a) * R * .62, std::sin(a) * R * .55 - R * .1);
    cairo_line_to(cr, std::cos(a) * R * .78, std::sin(a) * R * .7 - R * .1);
  }
  ink.Stroke(lw * .7);
  if (dense) {
    for (int i = -3; i <= 3; ++i) {  // hatching between the outer two outlines
      cairo_move_to(cr, i * R * .12, -R * .58);
      cairo_line_to(cr, i * R * .12 + R * .05, -R * .45);
    }
    ink.Stroke(lw * .6);
  }
  cairo_restore(cr);
  // a curling vine with leaves beside it
  cairo_move_to(cr, R * .6, -R * .9);
  cairo_curve_to(cr, R * 1.0, -R * .3, R * .9, R * .4, R * .55, R * .8);
  ink.Stroke(lw * .8);
  const int leaves = dense ? 5 : 3;
  for (int i = 1; i <= leaves; ++i) {
    double t = i / (leaves + 1.0), u = 1 - t;
    double x = R * (u * u * u * .6 + 3 * u * u * t * 1.0 + 3 * u * t * t * .9 + t * t * t * .55);
    double y = R * (u * u * u * -.9 + 3 * u * u * t * -.3 + 3 * u * t * t * .4 + t * t * t * .8);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    Petal(cr, i % 2 ? -2.2 : -.9, 0, R * .22, R * .05);
    ink.Fill();
    cairo_restore(cr);
  }
  DotRing(ink, R * 1.05, dense ? 20 : 12, lw * .7);
}

void Lattice(const Ink& ink, double R, double lw, bool dense) {
  Canvas& cv = ink.cv;
  cairo_t* cr = cv.cr();
  const double step = R / (dense ? 3.5 : 2.5);
  cairo_save(cr);
  Ring(cv, R * .8);
  cairo_clip(cr);
  for (double d = -2 * R; d <= 2 * R; d += step) {
    cairo_move_to(cr, d - R, -R);
    cairo_line_to(cr, d + R, R);
    cairo_move_to(cr, d + R, -R);
    cairo_line_to(cr, d - R, R);
  }
  ink.Stroke(lw * .7);
  for (double x = -R; x <= R; x += step)
    for (double y = -R; y <= R; y += step) {
      cv.Ellipse(x + step / 2, y, lw * .9, lw * .9);  // a dot in every diamond
      ink.Fill();
    }
  cairo_restore(cr);
  Ring(cv, R * .8);
  ink.Stroke(lw * 1.2);
  Scallops(ink, R * .8, 18, lw);
  DotRing(ink, R * 1.02, 18, lw * .8, M_PI / 18);
}

void Vine(const Ink& ink, double R, double lw, bool dense) {
  Canvas& cv = ink.cv;
  cairo_t* cr = cv.cr();
  // the stem runs from the wrist side (-y) toward the fingers (+y), swaying
  auto at = [&](double t) {
    return Point{std::sin(t * 3 * M_PI) * R * .35, -R * 1.3 + t * R * 2.4};
  };
  cairo_move_to(cr, at(0).x, at(0).y);
  for (double t = .02; t <= 1.001; t += .02) cairo_line_to(cr, at(t).x, at(t).y);
  ink.Stroke(lw * 1.1);
  const int leaves = dense ? 9 : 6;
  for (int i = 1; i <= leaves; ++i) {
    double t = i / (leaves + 1.0);
    Point p = at(t);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    Petal(cr, (i % 2 ? 1.1 : -1.1), 0, R * .32, R * .07);
    ink.Stroke(lw * .8);
    Petal(cr, (i % 2 ? 1.1 : -1.1), R * .06, R * .24, R * .02);
    ink.Fill();
    cairo_restore(cr);
  }
  for (double t : {.2, .55, .9}) {  // small flowers of dots along the stem
    Point p = at(t);
    cairo_save(cr);
    cairo_translate(cr, p.x + R * .3, p.y);
    DotRing(ink, R * .09, 5, lw * .9);
    cv.Ellipse(0, 0, lw, lw);
    ink.Fill();
    cairo_restore(cr);
  }
}

void Lotus(const Ink& ink, double R, double lw, bool dense) {
  Canvas& cv = ink.cv;
  cairo_t* cr = cv.cr();
  for (int i = -2; i <= 2; ++i) Petal(cr, i * .42, R * .0, R * (.85 - std::abs(i) * .1), R * .16);
  ink.Stroke(lw);
  for (int i = -1; i <= 1; ++i) Petal(cr, i * .4, R * .05, R * .55, R * .08);
  ink.Stroke(lw * .8);
  Petal(cr, 0, R * .1, R * .4, R * .03);
  ink.Fill();
  cairo_move_to(cr, -R * .75, -R * .05);  // the water it floats on
  cairo_curve_to(cr, -R * .3, -R * .3, R * .3, -R * .3, R * .75, -R * .05);
  ink.Stroke(lw * 1.1);
  for (int k = 0; k < (dense ? 3 : 2); ++k) {
    cairo_move_to(cr, -R * .6, -R * (.3 + .14 * k));
    for (int i = 0; i < 6; ++i)
      cairo_rel_curve_to(cr, R * .1, -R * .08, R * .1, R * .08, R * .2, 0);
    ink.Stroke(lw * .6);
  }
  for (int i = 0; i <= 10; ++i) {  // an arc of dots over the flower
    double a = M_PI * (.1 + .08 * i);
    cv.Ellipse(std::cos(a) * R * 1.02, std::sin(a) * R * 1.02, lw * .9, lw * .9);
    ink.Fill();
  }
}

// Caps over the fingertips, bands at the joints, dots along dense digits.
void Digits(const Ink& ink, const MehndiLayout& L, double lw, int style, bool dense) {
  Canvas& cv = ink.cv;
  cairo_t* cr = cv.cr();
  for (const auto& [base, tip] : L.digits) {
    double dx = tip.x - base.x, dy = tip.y - base.y, len = std::hypot(dx, dy);
    double ux = dx / len, uy = dy / len, px = -uy * L.band * 1.3, py = ux * L.band * 1.3;
    auto at = [&](double t) { return Point{base.x + dx * t, base.y + dy * t}; };
    cv.Capsule(at(.86), at(1.2), L.band * 1.1);  // the cap, cut off by the finger's outline
    ink.Fill();
    Point j = at(.55);
    for (double o : {-.05, .05}) {
      Point q = at(.55 + o);
      cairo_move_to(cr, q.x - px, q.y - py);
      cairo_line_to(cr, q.x + px, q.y + py);
    }
    ink.Stroke(lw * .8);
    if (style == 1 || style == 4) {  // dots between the joint's two lines
      cv.Ellipse(j.x, j.y, lw * .7, lw * .7);
      ink.Fill();
    } else {
      cv.Ellipse(j.x, j.y, L.band * .3, L.band * .3);
      ink.Stroke(lw * .6);
    }
    {  // a small stem with a pair of leaves between the joints
      Point a = at(.12), b = at(.36);
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, b.x, b.y);
      ink.Stroke(lw * .6);
      Point m = at(.26);
      const double ang = std::atan2(uy, ux) - M_PI / 2;
      cairo_save(cr);
      cairo_translate(cr, m.x, m.y);
      Petal(cr, ang + .8, 0, L.band * .6, L.band * .12);
      Petal(cr, ang - .8, 0, L.band * .6, L.band * .12);
      ink.Fill();
      cairo_restore(cr);
    }
    if (dense) {  // a second pair of lines and a row of dots below the joint
      for (double t : {.4, .44}) {
        Point q = at(t);
        cairo_move_to(cr, q.x - px, q.y - py);
        cairo_line_to(cr, q.x + px, q.y + py);
      }
      ink.Stroke(lw * .6);
      for (double t = .7; t < .84; t += .07) {
        cv.Ellipse(at(t).x, at(t).y, lw * .6, lw * .6);
        ink.Fill();
      }
    }
  }
  // the band along the bases of the four fingers (or toes) of each limb
  for (size_t first = 0; first + 5 <= L.digits.size(); first += 5) {
    for (size_t k = 1; k + 1 < 5; ++k) {
      Point a = L.digits[first + k].first, b = L.digits[first + k + 1].first;
      Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
      cairo_new_sub_path(cr);  // a scallop from base to base
      cairo_arc(cr, mid.x, mid.y, std::hypot(b.x - a.x, b.y - a.y) / 2, 0, 2 * M_PI);
    }
    ink.Stroke(lw * .8);
    for (size_t k = 1; k < 5; ++k) {
      Point a = L.digits[first + k].first;
      cv.Ellipse(a.x, a.y, lw * 1.3, lw * 1.3);
      ink.Fill();
    }
  }
}

void Cuffs(const Ink& ink, const MehndiLayout& L, double lw, bool dense) {
  Canvas& cv = ink.cv;
  cairo_t* cr = cv.cr();
  for (size_t i = 0; i < L.cuffs.size(); ++i) {
    auto [a, b] = L.cuffs[i];
    Point c = L.centres[std::min(i, L.centres.size() - 1)];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    double nx = -dy / len, ny = dx / len;
    if ((c.x - a.x) * nx + (c.y - a.y) * ny < 0) nx = -nx, ny = -ny;  // toward the motif
    const double gap = lw * 3.5;
    for (double o : {0.0, gap}) {
      cairo_move_to(cr, a.x + nx * o, a.y + ny * o);
      cairo_line_to(cr, b.x + nx * o, b.y + ny * o);
    }
    ink.Stroke(lw);
    const int count = static_cast<int>(len / (lw * 7));
    double ang = std::atan2(ny, nx);
    for (int k = 0; k < count; ++k) {  // scallops hanging toward the motif, a dot in each
      double t = (k + .5) / count, r = len / count / 2;
      double x = a.x + dx * t + nx * gap, y = a.y + dy * t + ny * gap;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r, ang - M_PI / 2, ang + M_PI / 2);
      ink.Stroke(lw * .8);
      cv.Ellipse(x + nx * r * .45, y + ny * r * .45, lw * .6, lw * .6);
      ink.Fill();
    }
    if (dense) {
      cairo_move_to(cr, a.x - nx * gap, a.y - ny * gap);  // a zigzag below the band
      for (int k = 0; k <= count * 2; ++k) {
        double t = k / (count * 2.0), o = k % 2 ? -gap * 2 : -gap;
        cairo_line_to(cr, a.x + dx * t + nx * o, a.y + dy * t + ny * o);
      }
      ink.Stroke(lw * .7);
    }
  }
}

using Motif = void (*)(const Ink&, double radius, double line, bool dense);
constexpr Motif kMotifs[] = {Mandala, Paisley, Lattice, Vine, Lotus};

void Pattern(const Ink& ink, const MehndiLayout& L, int n) {
  const int style = (n - 1) % 5;  // one of kMotifs
  const bool dense = n > 5;
  const double lw = dense ? 3.4 : 4.2;
  cairo_t* cr = ink.cv.cr();
  for (size_t limb = 0; limb < L.centres.size(); ++limb) {
    // the motif's +y points from the palm toward the four fingers' bases
    const Point c = L.centres[limb];
    Point toward{0, 0};
    for (size_t i = limb * 5 + 1; i < limb * 5 + 5 && i < L.digits.size(); ++i)
      toward = {toward.x + L.digits[i].first.x - c.x, toward.y + L.digits[i].first.y - c.y};
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, std::atan2(toward.y, toward.x) - M_PI / 2);
    kMotifs[style](ink, L.radius, lw, dense);
    if (dense) DotRing(ink, L.radius * 1.2, 30, lw * .55);  // fine dots round the motif
    cairo_restore(cr);
  }
  Digits(ink, L, lw, style, dense);
  Cuffs(ink, L, lw, dense);
}

}  // namespace

void DrawHenna(Canvas& cv, const MehndiLayout& layout, int n, HennaForm form) {
  cairo_t* cr = cv.cr();
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  Pattern(Ink{cv, {1, 1, 1}}, layout, n);
  cairo_pattern_t* mask = cairo_pop_group(cr);

  cairo_push_group(cr);
  const bool wet = form == HennaForm::kWet;
  Rgb base = ColorByName(wet ? "henna" : "hennared");
  cairo_set_source_rgb(cr, base.r, base.g, base.b);
  cairo_mask(cr, mask);
  // Whatever follows only tints what the mask covered.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  if (wet) {  // the raised paste catches the light along its upper left
    cairo_save(cr);
    cairo_translate(cr, -1.2, 1.2);
    Pattern(Ink{cv, base.Lighter(.45), .35, .75, .5}, layout, n);
    cairo_restore(cr);
  } else {  // the dried stain is mottled, from deep red to orange
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    Rng rng("stain" + std::to_string(n));
    const int blobs = static_cast<int>((x1 - x0) * (y1 - y0) / 60);
    for (int i = 0; i < blobs; ++i) {
      cv.Ellipse(rng.Range(x0, x1), rng.Range(y0, y1), rng.Range(2, 5), rng.Range(2, 5));
      cv.Fill(ColorByName(i % 3 ? "maroon" : "orange"), rng.Range(.1, .3));
    }
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_pattern_destroy(mask);
}

}  // namespace assetgen
