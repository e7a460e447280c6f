/*
 * Paints the parts of a backdrop straight onto the canvas, with nothing retained between calls
 * beyond the cairo context's own state. A piece is built back to front: its ground shadow if it
 * has one, then the body, then trim that hides the joints, so the order of drawing within a
 * function matters as much as the coordinates. The usual step is to lay a path and hand it to a
 * fill that colours it, either the vertical gradient here or the lit fills of shading.h. Clips and
 * transforms sit between cairo_save and cairo_restore so they don't leak into the next piece.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "shading.h"
#include "shapes.h"

namespace assetgen {
namespace {

// Fills the path the caller has already laid and uses it up. `y0` and `y1` only place the colours
// `a` and `b`; the path alone decides what is covered.
void VerticalGradient(Canvas& cv, double y0, double y1, const Rgb& a, const Rgb& b) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cv.cr(), g);
  cairo_fill(cv.cr());
  cairo_pattern_destroy(g);
}

void Marigold(Canvas& cv, double x, double y, double r, bool yellow) {
  const Rgb c = ColorByName(yellow ? "yellow" : "orange");
  cv.Ellipse(x, y, r, r);
  LitFillPreserve(cv, c);
  cv.Stroke(c.Darker(.35), std::max(1.0, r * .18), .8);
  // ruffled petals: a darker ring and a light centre
  cv.Ellipse(x, y, r * .6, r * .6);
  cv.Stroke(c.Darker(.2), std::max(.8, r * .15), .6);
  cv.Ellipse(x - r * .2, y - r * .25, r * .3, r * .22);
  cv.Fill(c.Lighter(.5), .7);
}

// The stem is at (x, y) and the tip `len` away along `angle`, in radians. With y down a positive
// angle turns clockwise, so M_PI / 2 hangs the leaf straight down.
void Leaf(Canvas& cv, double x, double y, double len, double angle) {
  cairo_t* cr = cv.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * .3, -len * .28, len * .75, -len * .2, len, 0);
  cairo_curve_to(cr, len * .75, len * .2, len * .3, len * .28, 0, 0);
  LitFillOutlined(cv, ColorByName("leaf"), std::max(1.0, len * .05));
  cairo_restore(cr);
}

}  // namespace

// Covers the canvas's full width from its top edge, so a caller wanting a smaller wall clips
// first, as the video-call window does. `motif` 0 gives flowers and any other value the trellis.
// The half-transparent dado goes over the motif, which still shows through it faintly.
void Wall(Canvas& cv, const Rgb& top, const Rgb& bottom, double foot, int motif) {
  const double w = cv.width();
  cairo_rectangle(cv.cr(), 0, 0, w, foot);
  VerticalGradient(cv, 0, foot, top, bottom);
  const Rgb ink = bottom.Darker(.25);
  for (double y = 50; y < foot - 20; y += 92)
    for (double x = std::fmod(y, 184) < 1 ? 46 : 92; x < w; x += 92) {
      if (motif == 0) {  // small four-petal flowers, as on a printed wallpaper
        for (int i = 0; i < 4; ++i) {
          const double a = M_PI / 2 * i;
          // Petal centres lie 7 from the middle, so neighbours are about 9.9 apart; with a radius
          // of 5 they just meet.
          cv.Ellipse(x + std::cos(a) * 7, y + std::sin(a) * 7, 5, 5);
          cv.Fill(ink, .18);
        }
      } else {  // a diamond trellis
        cv.Polygon({{x, y - 14}, {x + 10, y}, {x, y + 14}, {x - 10, y}});
        cv.Stroke(ink, 2, .2);
      }
    }
  // dado: a darker band along the wall's foot
  cairo_rectangle(cv.cr(), 0, foot - 70, w, 70);
  cv.Fill(bottom.Darker(.12), .5);
  cairo_move_to(cv.cr(), 0, foot - 70);
  cairo_line_to(cv.cr(), w, foot - 70);
  cv.Stroke(ColorByName("gold"), 4, .7);
}

void Floor(Canvas& cv, const Rgb& c, double horizon, bool planks) {
  cairo_t* cr = cv.cr();
  const double w = cv.width(), h = cv.height();
  cairo_rectangle(cr, 0, horizon, w, h - horizon);
  VerticalGradient(cv, horizon, h, c.Darker(.18), c.Lighter(.12));
  // The meeting point lies above the horizon, not on it, so the lines are still apart where the
  // floor begins.
  const double vx = w / 2, vy = horizon - (h - horizon) * 1.6;  // where the lines meet
  // Lines start well outside the canvas at the bottom because they close in on the way up. Spacing
  // of w / 10 at the bottom is about .062 w at the horizon, so lines out to i = 8 still come into
  // view there; stopping at 5 would leave the upper corners bare.
  for (int i = -12; i <= 12; ++i) {
    const double xb = vx + i * w / 10;
    // The fraction of the bottom spacing left at the horizon: 1.6 / 2.6, about .62, whatever the
    // canvas size. It needs `horizon` above the canvas's bottom edge, or this divides zero by
    // zero.
    const double t = (horizon - vy) / (h - vy);
    cairo_move_to(cr, vx + (xb - vx) * t, horizon);
    cairo_line_to(cr, xb, h);
  }
  cv.Stroke(c.Darker(.3), 2, .35);
  if (!planks) {
    // rows get closer towards the horizon
    for (double k = 1; k < 9; ++k) {
      // `k` is a double so that k / 9 keeps its fraction. The power bunches the rows at the far
      // end: the first lies about .03 of the way down and the eighth about .83.
      const double y = horizon + (h - horizon) * std::pow(k / 9, 1.6);
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, w, y);
    }
    cv.Stroke(c.Darker(.3), 2, .3);
  }
  // a soft sheen in the middle of the floor
  cv.Ellipse(w / 2, horizon + (h - horizon) * .45, w * .32, (h - horizon) * .3);
  cv.Fill(ColorByName("white"), .06);
  // Straddles the horizon and comes last, covering the seam with the wall and the upper ends of
  // the floor lines.
  cairo_rectangle(cr, 0, horizon - 6, w, 12);
  LitFillOutlined(cv, c.Darker(.35), 1.5);
}

void ArchedWindow(Canvas& cv, double cx, double sill, double width, double height, const Rgb& frame,
                  const Rgb& sky) {
  cairo_t* cr = cv.cr();
  // `spring` is the height where the straight sides turn into the half circle. With width 200,
  // height 300 and sill 500, r is 100, the spring is at 300 and the crown at 200, so `height`
  // should be at least half of `width`.
  const double r = width / 2, spring = sill - height + r;
  // Lays the arch outline without painting it. A negative inset grows it sideways and upwards but
  // leaves the bottom on the sill.
  auto opening = [&](double inset) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - r + inset, sill);
    cairo_line_to(cr, cx - r + inset, spring);
    cairo_arc(cr, cx, spring, r - inset, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + r - inset, sill);
    cairo_close_path(cr);
  };
  // The frame is a solid, larger arch; the sky painted over its middle leaves a band 14 wide
  // showing.
  opening(-14);
  LitFillOutlined(cv, frame, 2.5);
  opening(0);
  cairo_save(cr);
  // The path is preserved because the gradient fill on the next line still needs it. The clip then
  // trims the trees, whose ellipses reach past the sill and the sides.
  cairo_clip_preserve(cr);
  VerticalGradient(cv, sill - height, sill, sky.Lighter(.4), sky);
  // distant trees and a dome, far away behind the window
  for (int i = 0; i < 5; ++i) {
    cv.Ellipse(cx - r + width * (i + .5) / 5, sill - 10, width * .16, height * .14);
    cv.Fill(ColorByName("leaf").Lighter(.3), .75);
  }
  cairo_restore(cr);
  // the lattice in the crown of the arch
  cairo_save(cr);
  opening(0);
  cairo_clip(cr);
  // Each step adds a crossing pair of slanted bars, half a radius wide and as tall as the crown.
  // The last pairs run past the right side and rely on the clip.
  for (double d = -r; d < r; d += r / 4) {
    cairo_move_to(cr, cx + d, spring - r);
    cairo_line_to(cr, cx + d + r * .5, spring);
    cairo_move_to(cr, cx + d + r * .5, spring - r);
    cairo_line_to(cr, cx + d, spring);
  }
  cv.Stroke(frame, 3);
  cairo_move_to(cr, cx - r, spring);
  cairo_line_to(cr, cx + r, spring);
  cairo_move_to(cr, cx, spring);
  cairo_line_to(cr, cx, sill);
  cv.Stroke(frame, 6);
  cairo_restore(cr);
  // Drawn after the clip is lifted, since the ledge reaches 24 beyond the opening on both sides,
  // 10 further than the frame.
  cv.RoundRect(cx - r - 24, sill - 4, width + 48, 18, 5);
  LitFillOutlined(cv, frame.Lighter(.1), 2);
}

void Pillar(Canvas& cv, double cx, double top, double foot, double width, const Rgb& c) {
  GroundShadow(cv, cx + width * .2, foot, width * .9, width * .16, .3);
  cv.RoundRect(cx - width * .66, foot - width * .5, width * 1.32, width * .5, 4);
  LitFillOutlined(cv, c.Darker(.08), 2);
  // The shaft runs into its neighbours so no gap shows. For width 100, top 100 and foot 600 it
  // spans 155 to 555, while the base begins at 550 and the gold band, drawn later, covers 130 to
  // 158. The pillar must be taller than it is wide.
  cairo_rectangle(cv.cr(), cx - width / 2, top + width * .55, width, foot - top - width);
  CylinderFillOutlined(cv, cx - width / 2, cx + width / 2, c, 2);
  for (double y = top + width * .9; y < foot - width * .6; y += width * .55) {
    cairo_move_to(cv.cr(), cx - width / 2, y);
    cairo_line_to(cv.cr(), cx + width / 2, y);
  }
  cv.Stroke(c.Darker(.2), 1.5, .25);
  cv.RoundRect(cx - width * .72, top, width * 1.44, width * .32, 5);
  LitFillOutlined(cv, c.Lighter(.1), 2);
  cv.RoundRect(cx - width * .6, top + width * .3, width * 1.2, width * .28, 4);
  LitFillOutlined(cv, ColorByName("gold"), 2);
}

// `x_inner` may lie on either side of `x_outer`: horizontal positions are measured from the outer
// edge towards the inner one, so swapping sides mirrors the curtain.
void Drape(Canvas& cv, double x_outer, double x_inner, double top, double foot, const Rgb& c) {
  cairo_t* cr = cv.cr();
  const double tie = top + (foot - top) * .55;
  const double waist = x_outer + (x_inner - x_outer) * .25;
  cairo_move_to(cr, x_outer, top);
  cairo_line_to(cr, x_inner, top);
  cairo_curve_to(cr, x_inner, top + (tie - top) * .6, waist, tie - 40, waist, tie);
  cairo_curve_to(cr, waist, tie + 40, x_outer + (x_inner - x_outer) * .45, foot - 60,
                 x_outer + (x_inner - x_outer) * .5, foot);
  cairo_line_to(cr, x_outer, foot);
  cairo_close_path(cr);
  // A copy of the outline is kept so the folds can be clipped to the same shape after it has been
  // painted; it is freed once they are drawn.
  cairo_path_t* outline = cairo_copy_path(cr);
  LitFillOutlined(cv, c, 2.5);
  // folds: darker and lighter stripes fanning out from the tie
  cairo_save(cr);
  cairo_append_path(cr, outline);
  cairo_clip(cr);
  const int folds = 5;
  for (int i = 0; i < folds; ++i) {
    const double t = (i + .5) / folds;
    // A fold keeps its share `t` of the cloth at the rod and at the tie. With edges at 0 and 200
    // the waist is at 50, so the middle fold goes from 100 at the rod to 25 at the tie and 50 at
    // the hem.
    const double xt = x_outer + (x_inner - x_outer) * t, xf = x_outer + (waist - x_outer) * t;
    cairo_move_to(cr, xt, top);
    cairo_curve_to(cr, xt, top + 80, xf, tie - 30, xf, tie);
    cairo_line_to(cr, x_outer + (x_inner - x_outer) * t * .5, foot);
    // The width is signed when the curtain is mirrored, hence the absolute value.
    cv.Stroke(i % 2 ? c.Lighter(.25) : c.Darker(.25), std::abs(x_inner - x_outer) * .07, .5);
  }
  cairo_restore(cr);
  cairo_path_destroy(outline);
  cv.Ellipse(waist, tie, 16, 10);
  LitFillOutlined(cv, ColorByName("gold"), 2);
  for (int k = 0; k < 2; ++k) {
    cv.Capsule({waist + (k ? 6 : -6), tie}, {waist + (k ? 12 : -10), tie + 46}, 4);
    LitFillOutlined(cv, ColorByName("gold"), 1.2);
  }
}

void Garland(Canvas& cv, Point a, Point b, double sag, double bead) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  // Flowers sit 1.45 radii apart, less than a diameter, so they overlap into a rope: a length of
  // 300 with bead 10 gives n = 20, or 21 flowers. The minimum of 4 also keeps `t` from dividing by
  // zero when the ends coincide.
  const int n = std::max(4, static_cast<int>(len / (bead * 1.45)));
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    // The term 4t(1 - t) is 0 at both ends and 1 halfway, so the string hangs exactly `sag` below
    // the straight line at its middle.
    const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t + sag * 4 * t * (1 - t);
    // Leaves come at i = 3, 9, 15 and so on, leaning right and left in turn, and before their
    // flower so that it hides the stem.
    if (i % 6 == 3) Leaf(cv, x, y + bead * .5, bead * 1.8, i % 12 == 3 ? .9 : 2.2);
    Marigold(cv, x, y, bead, (i / 3) % 2 == 1);
  }
  for (const Point& end : {a, b}) {
    // The strand and its tassel reach 9.9 beads below the end point, room a caller has to allow
    // for. The gold knob comes last, over the string's end flower.
    for (int k = 1; k <= 5; ++k) Marigold(cv, end.x, end.y + k * bead * 1.5, bead * .9, k % 2);
    cv.Ellipse(end.x, end.y + 9 * bead, bead * .5, bead * .9);  // a tassel
    LitFillOutlined(cv, ColorByName("red"), 1.2);
    cv.Ellipse(end.x, end.y, bead * 1.2, bead * 1.2);
    LitFillOutlined(cv, ColorByName("gold"), 1.5);
  }
}

void Toran(Canvas& cv, double x0, double x1, double beam, double length, int count) {
  cv.RoundRect(x0 - 10, beam - 12, x1 - x0 + 20, 24, 6);
  LitFillOutlined(cv, ColorByName("maroon"), 2);
  const double bead = 11;
  for (int i = 0; i < count; ++i) {
    // Strands hang at the middle of equal slots: four between 0 and 400 fall at 50, 150, 250 and
    // 350. A count of 0 leaves just the beam.
    const double x = x0 + (x1 - x0) * (i + .5) / count;
    const double l = length * (i % 2 ? .7 : 1);
    for (double y = beam + 16; y < beam + l; y += bead * 1.5)
      Marigold(cv, x, y, bead, static_cast<int>((y - beam) / (bead * 1.5)) % 2);
    Leaf(cv, x, beam + l + 4, 26, M_PI / 2);
  }
}

void SideTable(Canvas& cv, double cx, double top, double width, double height, const Rgb& c) {
  const double foot = top + height;
  // Painted from the floor up, so the table top hides the upper end of the leg.
  GroundShadow(cv, cx, foot, width * .55, width * .09, .35);
  cv.RoundRect(cx - width * .07, top + 8, width * .14, height - 8, 4);
  LitFillOutlined(cv, c.Darker(.2), 2);
  cv.Ellipse(cx, foot - 4, width * .3, width * .06);
  LitFillOutlined(cv, c.Darker(.15), 2);
  // the round top seen a little from above, with its thickness below
  cv.Ellipse(cx, top + 9, width / 2, width * .12);
  LitFillOutlined(cv, c.Darker(.25), 2);
  cv.Ellipse(cx, top, width / 2, width * .12);
  LitFillOutlined(cv, c, 2);
  cv.Ellipse(cx - width * .12, top - width * .03, width * .22, width * .04);
  cv.Fill(ColorByName("white"), .25);
}

void PottedPlant(Canvas& cv, double x, double foot, double height) {
  const double pot = height * .32;
  GroundShadow(cv, x, foot, height * .32, height * .06);
  // Both leaves end .2 of the height above the floor, below the pot's rim at .32, so the pot drawn
  // afterwards hides their lower ends.
  DrawShape(cv, "leaf", ColorByName("leaf"),
            {x - height * .4, foot - height, height * .45, height * .8});
  DrawShape(cv, "leaf", ColorByName("green"),
            {x - height * .05, foot - height * 1.02, height * .45, height * .82});
  cv.Polygon({{x - pot * .7, foot - pot},
              {x + pot * .7, foot - pot},
              {x + pot * .52, foot},
              {x - pot * .52, foot}});
  LitFillOutlined(cv, ColorByName("#C0623A"), 2);
}

void NightSky(Canvas& cv, double foot, const std::string& seed) {
  const double w = cv.width();
  cairo_rectangle(cv.cr(), 0, 0, w, foot);
  VerticalGradient(cv, 0, foot, ColorByName("#141B44"), ColorByName("#4A3A86"));
  Rng rng(seed);
  for (int i = 0; i < 110; ++i) {
    // A star draws x, y, radius and then opacity from the generator; changing that order or adding
    // a draw alters the sky a given seed produces.
    const double x = rng.Range(0, w), y = rng.Range(0, foot * .9), r = rng.Range(.8, 2.6);
    cv.Ellipse(x, y, r, r);
    cv.Fill(ColorByName("white"), rng.Range(.35, .95));
  }
  const double mx = w * .66, my = foot * .2, mr = 46;
  cv.Ellipse(mx, my, mr * 2.2, mr * 2.2);
  cv.Fill(ColorByName("#FFF3C4"), .08);
  // The group confines the clearing to the moon. Done directly on the canvas, it would erase the
  // sky behind the bite as well.
  cairo_push_group(cv.cr());  // a crescent: a disc with a bite taken out of it
  cv.Ellipse(mx, my, mr, mr);
  LitFillPreserve(cv, ColorByName("#FFF3C4"));
  // The lit fill leaves the disc as the current path; it is dropped so that only the bite is
  // cleared.
  cairo_new_path(cv.cr());
  cairo_set_operator(cv.cr(), CAIRO_OPERATOR_CLEAR);
  // The bite is shifted right and up, which leaves the crescent thickest at its lower left.
  cv.Ellipse(mx + mr * .4, my - mr * .2, mr * .85, mr * .85);
  cairo_fill(cv.cr());
  cairo_set_operator(cv.cr(), CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cv.cr());
  cairo_paint(cv.cr());
}

void Parapet(Canvas& cv, double top, double foot, const Rgb& c) {
  const double w = cv.width();
  // The wall starts 14 below `top` because the coping, 22 deep and drawn last, covers the join.
  cairo_rectangle(cv.cr(), 0, top + 14, w, foot - top - 14);
  VerticalGradient(cv, top, foot, c, c.Darker(.25));
  for (double x = 40; x < w; x += 160) {  // recessed panels
    cv.RoundRect(x, top + 32, 120, foot - top - 50, 8);
    cv.Fill(c.Darker(.15), .6);
    cv.RoundRect(x, top + 32, 120, foot - top - 50, 8);
    cv.Stroke(c.Lighter(.2), 2, .6);
  }
  // Wider than the canvas by 10 at each side, which puts the rounded ends out of view.
  cv.RoundRect(-10, top, w + 20, 22, 6);
  LitFillOutlined(cv, c.Lighter(.2), 2);
}

}  // namespace assetgen
