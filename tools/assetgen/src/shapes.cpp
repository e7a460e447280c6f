/*
 * Draws small pictures by name: DrawShape looks the name up in a table of drawing functions and
 * runs the one it finds with the caller's canvas, colour, box and variant. Positions are mostly
 * fractions of the box, so a picture scales with it, while many corner radii and line widths are
 * fixed numbers. Each function paints back to front, and later parts cover the joins and ends of
 * earlier ones. Teardrop and Petals serve several entries; Teardrop only lays a path, while Petals
 * also paints. Angles follow cairo with y pointing down, so pi to 2 pi is the upper half of a
 * circle.
 */
#include "shapes.h"

#include <cmath>
#include <functional>
#include <map>

namespace assetgen {
namespace {

using Fn = std::function<void(Canvas&, const Rgb&, const Box&, int)>;

// A point at the top, round at the bottom; `belly` is how far down it is widest, `swell` how far
// out the lower curve reaches (as fractions of the box).
void Teardrop(Canvas& cv, const Box& b, double belly, double swell) {
  // Only the path is built here; the caller has to fill it afterwards, as "drop" and "fire" do
  // with different colours and settings.
  cairo_t* cr = cv.cr();
  cairo_move_to(cr, b.cx(), b.y + b.h * .05);
  // The control points pull the curve without lying on it: with belly .6 and swell .8 the right
  // side reaches only about .78 of the width. The last control point is level with the end point,
  // so the curve arrives flat at the bottom.
  cairo_curve_to(cr, b.x + b.w * .95, b.y + b.h * belly, b.x + b.w * swell, b.y + b.h * .95, b.cx(),
                 b.y + b.h * .95);
  // This is the mirror image of the first curve, going back up to the tip. Its controls must stay
  // at 1 minus the first curve's x fractions (.05 for .95), or the drop leans.
  cairo_curve_to(cr, b.x + b.w * (1 - swell), b.y + b.h * .95, b.x + b.w * .05, b.y + b.h * belly,
                 b.cx(), b.y + b.h * .05);
}

// Petal centres lie .55 r out and petals are .45 r in radius, so the flower reaches exactly r.
// Five petals have centres about .65 r apart, less than their .9 r diameter, and so overlap. The
// "flower" entry passes 5 + v % 3 as n: variant 4 gives 6 petals, and a negative variant can give
// 3 or 4.
void Petals(Canvas& cv, double cx, double cy, double r, const Rgb& c, int n) {
  for (int i = 0; i < n; ++i) {
    double a = 2 * M_PI * i / n;
    cv.Ellipse(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.45, r * 0.45);
    cv.FillOutlined(c, 2);
  }
  // The petals stop .1 r short of the middle; this centre goes on last to cover that hole and the
  // petals' inner outlines.
  cv.Ellipse(cx, cy, r * 0.35, r * 0.35);
  cv.FillOutlined(ColorByName("gold"), 2);
}

// The table is built on the first call and then shared, unchanged, until the program ends, so the
// returned reference stays valid. Names must be unique, since a map keeps only one entry per key.
// The lambdas capture nothing, so a drawing depends on its arguments alone.
const std::map<std::string, Fn>& Library() {
  static const std::map<std::string, Fn> lib{
      {"soap",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .25, b.w * .8, b.h * .5, b.m() * .2);
         cv.FillOutlined(c);
         // The three suds sit at .3, .5 and .7 across, centred just above the bar's top edge at
         // .25 so that they straddle it.
         for (int i = 0; i < 3; ++i) {
           cv.Ellipse(b.x + b.w * (.3 + .2 * i), b.y + b.h * .22, b.m() * .09, b.m() * .09);
           cv.FillOutlined(ColorByName("foam"), 1.5);
         }
       }},
      {"shower",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Capsule({b.x + b.w * .35, b.y + b.h * .3}, {b.x + b.w * .85, b.y + b.h * .9},
                    b.m() * .08);
         cv.FillOutlined(c);
         // The head follows the handle so that it covers the handle's upper end.
         cv.Ellipse(b.x + b.w * .28, b.y + b.h * .2, b.m() * .22, b.m() * .14);
         cv.FillOutlined(c.Lighter(.2));
         // Each jet ends .1 of the width left of where it starts, so all four slant the same way;
         // the first runs from .12 to .02.
         for (int i = 0; i < 4; ++i) {
           cv.Capsule({b.x + b.w * (.12 + .08 * i), b.y + b.h * .32},
                      {b.x + b.w * (.02 + .08 * i), b.y + b.h * .5}, 2.5);
           cv.Fill(ColorByName("water"));
         }
       }},
      {"towel",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .2, b.w * .8, b.h * .6, b.m() * .12);
         cv.FillOutlined(c);
         // The stripes fall at .35, .5 and .65 down, which cuts the towel, from .2 to .8, into
         // four equal bands.
         for (int i = 1; i < 4; ++i) {
           cairo_move_to(cv.cr(), b.x + b.w * .1, b.y + b.h * (.2 + .15 * i));
           cairo_line_to(cv.cr(), b.x + b.w * .9, b.y + b.h * (.2 + .15 * i));
           cv.Stroke(c.Lighter(.5), 3);
         }
       }},
      {"tube",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         // The tube is drawn level around the origin and turned by the matrix, so its cap ends up
         // at the lower left. The save and restore pair keeps the turn from reaching whatever is
         // drawn next.
         cairo_save(cr);
         cairo_translate(cr, b.cx(), b.cy());
         cairo_rotate(cr, -M_PI / 4);
         double L = b.m() * .9, W = b.m() * .32;
         cv.RoundRect(-L * .35, -W / 2, L * .75, W, W * .2);
         cv.FillOutlined(c);
         // The cap ends at -.34 L, just past the body's start at -.35 L, so the two parts touch.
         cv.RoundRect(-L * .52, -W * .22, L * .18, W * .44, 3);
         cv.FillOutlined(ColorByName("white"));
         cairo_restore(cr);
       }},
      {"cone",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Polygon({{b.x + b.w * .95, b.y + b.h * .15},
                     {b.x + b.w * .75, b.y + b.h * .02},
                     {b.x + b.w * .04, b.y + b.h * .94}});
         cv.FillOutlined(c);
         // The ellipse is centred near the middle of the polygon's short side, (.85, .085), and so
         // reads as the open end of the cone.
         cv.Ellipse(b.x + b.w * .85, b.y + b.h * .08, b.m() * .1, b.m() * .07);
         cv.FillOutlined(c.Lighter(.4), 2);
       }},
      {"bubble",
       [](Canvas& cv, const Rgb&, const Box& b, int) {
         // The caller's colour is ignored here; a bubble has the same foam fill whatever colour is
         // asked for.
         cv.Ellipse(b.cx(), b.cy(), b.w * .45, b.h * .45);
         cv.FillOutlined(ColorByName("foam"), 2, .8);
         cv.Ellipse(b.x + b.w * .35, b.y + b.h * .33, b.w * .1, b.h * .08);
         cv.Fill(ColorByName("white"));
       }},
      {"drop",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         Teardrop(cv, b, .6, .8);
         cv.FillOutlined(c, 2, .9);
       }},
      {"bowl",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         cairo_move_to(cr, b.x + b.w * .05, b.y + b.h * .4);
         // Both controls lie at the very bottom of the box, but the curve gets only three quarters
         // of the way to them: from .4 it sinks to .85.
         cairo_curve_to(cr, b.x + b.w * .1, b.y + b.h * 1.0, b.x + b.w * .9, b.y + b.h * 1.0,
                        b.x + b.w * .95, b.y + b.h * .4);
         cairo_close_path(cr);
         cv.FillOutlined(c);
         // The rim spans .05 to .95, the same points where the bowl's curve starts and ends. Move
         // one and the other has to follow.
         cv.Ellipse(b.cx(), b.y + b.h * .4, b.w * .45, b.h * .1);
         cv.FillOutlined(c.Lighter(.3));
       }},
      {"plate",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.w * .46, b.h * .3);
         cv.FillOutlined(c);
         cv.Ellipse(b.cx(), b.cy(), b.w * .3, b.h * .18);
         cv.FillOutlined(c.Lighter(.3));
       }},
      {"leaf",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         cairo_move_to(cr, b.x + b.w * .1, b.y + b.h * .95);
         cairo_curve_to(cr, b.x, b.y + b.h * .3, b.x + b.w * .5, b.y, b.x + b.w * .9,
                        b.y + b.h * .05);
         cairo_curve_to(cr, b.x + b.w * 1.0, b.y + b.h * .5, b.x + b.w * .6, b.y + b.h * .95,
                        b.x + b.w * .1, b.y + b.h * .95);
         cv.FillOutlined(c);
         // The vein starts at the stalk, where both edges meet, and stops a little short of the
         // tip at (.9, .05).
         cairo_move_to(cr, b.x + b.w * .1, b.y + b.h * .95);
         cairo_line_to(cr, b.x + b.w * .85, b.y + b.h * .1);
         cv.Stroke(c.Darker(.3), 2);
       }},
      {"sponge",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .05, b.y + b.h * .15, b.w * .9, b.h * .7, b.m() * .25);
         cv.FillOutlined(c);
         // The generator is made here from a constant string, so neither the caller nor the
         // variant has a say in where the pores go. The ranges keep them well inside the sponge's
         // edges.
         Rng r("sponge");
         for (int i = 0; i < 9; ++i) {
           cv.Ellipse(b.x + b.w * r.Range(.2, .8), b.y + b.h * r.Range(.3, .7), 4, 3);
           cv.Fill(c.Darker(.2));
         }
       }},
      // Variant 1 stands on its bowl, as a spoon left in a pot does.
      {"spoon",
       [](Canvas& cv, const Rgb& c, const Box& b, int variant) {
         cairo_t* cr = cv.cr();
         cairo_save(cr);
         // The two calls together map y to 2 * cy - y, a flip about the box's middle. With a
         // middle of 50, the bowl at 20 lands at 80. The translation must come first: the other
         // way round the spoon would be moved out of its box.
         if (variant == 1) {
           cairo_translate(cr, 0, 2 * b.cy());
           cairo_scale(cr, 1, -1);
         }
         cv.Capsule({b.x + b.w * .5, b.y + b.h * .35}, {b.x + b.w * .5, b.y + b.h * .95},
                    b.m() * .06);
         cv.FillOutlined(c);
         cv.Ellipse(b.x + b.w * .5, b.y + b.h * .2, b.w * .28, b.h * .18);
         cv.FillOutlined(c);
         cairo_restore(cr);
       }},
      // A shelf seen a little from above; what stands on it rests on its top, 30 to 55 % down.
      {"stand",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // The legs go first because the front board, down to .67, hides their upper ends, which
         // start at .55.
         for (double x : {.12, .8}) {
           cv.RoundRect(b.x + b.w * x, b.y + b.h * .55, b.w * .08, b.h * .43, 3);
           cv.FillOutlined(c.Darker(.2), 2);
         }
         cv.RoundRect(b.x, b.y + b.h * .42, b.w, b.h * .25, 4);
         cv.FillOutlined(c, 3);
         // The top surface covers .28 to .48 and overlaps the front board's upper edge at .42, so
         // it has to be painted after it.
         cv.RoundRect(b.x + b.w * .03, b.y + b.h * .28, b.w * .94, b.h * .2, 6);
         cv.FillOutlined(c.Lighter(.25), 3);
       }},
      {"bottle",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .2, b.y + b.h * .3, b.w * .6, b.h * .65, b.m() * .15);
         cv.FillOutlined(c);
         // The neck reaches down to .34 while the body begins at .3; the overlap joins them.
         cv.RoundRect(b.x + b.w * .38, b.y + b.h * .08, b.w * .24, b.h * .26, 4);
         cv.FillOutlined(c.Lighter(.3));
       }},
      {"diya",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         cairo_move_to(cr, b.x + b.w * .05, b.y + b.h * .6);
         cairo_curve_to(cr, b.x + b.w * .2, b.y + b.h * .98, b.x + b.w * .8, b.y + b.h * .98,
                        b.x + b.w * .95, b.y + b.h * .6);
         cairo_close_path(cr);
         cv.FillOutlined(c);
         // The flame is two mirrored curves from the tip to a base at .58, just above the lamp's
         // straight rim at .6. It is saffron whatever colour the lamp has.
         cairo_move_to(cr, b.cx(), b.y + b.h * .1);
         cairo_curve_to(cr, b.x + b.w * .68, b.y + b.h * .35, b.x + b.w * .6, b.y + b.h * .58,
                        b.cx(), b.y + b.h * .58);
         cairo_curve_to(cr, b.x + b.w * .4, b.y + b.h * .58, b.x + b.w * .32, b.y + b.h * .35,
                        b.cx(), b.y + b.h * .1);
         cv.FillOutlined(ColorByName("saffron"), 2);
       }},
      {"incense",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // three sticks whose tips sit near the top, where the smoke rises
         for (int i = 0; i < 3; ++i) {
           // Each stick stands in the middle of its third of the width: 1/6, 1/2 and 5/6.
           double x = b.x + b.w * (i + .5) / 3;
           cv.Capsule({x, b.y + b.h * .06}, {x, b.y + b.h * .8}, 3);
           cv.FillOutlined(ColorByName("brown"), 1.5);
           cv.Ellipse(x, b.y + b.h * .06, 3.5, 3.5);
           cv.Fill(ColorByName("orange"));
         }
         // The holder starts at .78 and the sticks end at .8, so painting it last hides their
         // lower ends.
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .78, b.w * .8, b.h * .2, 6);
         cv.FillOutlined(c);
       }},
      {"kalash",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.y + b.h * .65, b.w * .38, b.h * .3);
         cv.FillOutlined(c);
         cv.RoundRect(b.x + b.w * .3, b.y + b.h * .3, b.w * .4, b.h * .12, 5);
         cv.FillOutlined(c.Lighter(.2));
         // The angles go from 1.1 pi to 1.9 pi in steps of .2 pi, where the sine is negative, so
         // the leaves fan out above the neck. The brown ellipse comes after them and covers their
         // inner parts.
         for (int i = 0; i < 5; ++i) {
           double a = M_PI * (1.1 + .2 * i);
           cv.Ellipse(b.cx() + std::cos(a) * b.w * .22, b.y + b.h * .28 + std::sin(a) * b.h * .14,
                      b.w * .1, b.h * .05);
           cv.FillOutlined(ColorByName("leaf"), 1.5);
         }
         cv.Ellipse(b.cx(), b.y + b.h * .17, b.w * .14, b.h * .12);
         cv.FillOutlined(ColorByName("brown"));
       }},
      {"banana",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         for (int i = 0; i < 3; ++i) {
           cairo_t* cr = cv.cr();
           // The offsets are -.15, 0 and .15 of the width. Each fruit is filled and outlined
           // before the next, so the one to the right overlaps its neighbour with a visible edge.
           double dx = (i - 1) * b.w * .15;
           cairo_move_to(cr, b.x + b.w * .2 + dx, b.y + b.h * .15);
           cairo_curve_to(cr, b.x + b.w * .05 + dx, b.y + b.h * .8, b.x + b.w * .7 + dx,
                          b.y + b.h * 1.0, b.x + b.w * .9 + dx, b.y + b.h * .7);
           cairo_curve_to(cr, b.x + b.w * .6 + dx, b.y + b.h * .8, b.x + b.w * .3 + dx,
                          b.y + b.h * .6, b.x + b.w * .3 + dx, b.y + b.h * .15);
           cairo_close_path(cr);
           cv.FillOutlined(c, 2);
         }
       }},
      {"ladoo",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // The upper ball comes last in the list so that it lies over the two below it.
         const double pos[][2] = {{.3, .65}, {.7, .65}, {.5, .35}};
         for (auto& p : pos) {
           cv.Ellipse(b.x + b.w * p[0], b.y + b.h * p[1], b.m() * .22, b.m() * .22);
           cv.FillOutlined(c);
         }
       }},
      {"flower", [](Canvas& cv, const Rgb& c, const Box& b,
                    int v) { Petals(cv, b.cx(), b.cy(), b.m() * .45, c, 5 + v % 3); }},
      {"flowers",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         Petals(cv, b.x + b.w * .3, b.y + b.h * .6, b.m() * .25, c, 5);
         Petals(cv, b.x + b.w * .7, b.y + b.h * .6, b.m() * .25, c.Lighter(.3), 6);
         // This flower is painted last to sit in front of the lower two, and it stays saffron
         // whatever colour is passed.
         Petals(cv, b.x + b.w * .5, b.y + b.h * .32, b.m() * .27, ColorByName("saffron"), 7);
       }},
      {"garland",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // Thirteen beads run from right to left through the lowest point, since the sine is
         // positive between 0 and pi. At i = 6 the bead is at .85 down. Even beads are white, so
         // both ends match.
         for (int i = 0; i <= 12; ++i) {
           double a = M_PI * i / 12;
           double x = b.cx() + std::cos(a) * b.w * .4, y = b.y + b.h * .15 + std::sin(a) * b.h * .7;
           cv.Ellipse(x, y, b.m() * .07, b.m() * .07);
           cv.FillOutlined(i % 2 ? c : ColorByName("white"), 1.5);
         }
       }},
      {"heart",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         cairo_move_to(cr, b.cx(), b.y + b.h * .92);
         // The control point lies outside the box to give the lobe its fullness, but the curve
         // itself turns back at about .14 of the width. The second curve mirrors this one and
         // closes at the lower tip.
         cairo_curve_to(cr, b.x - b.w * .1, b.y + b.h * .5, b.x + b.w * .15, b.y, b.cx(),
                        b.y + b.h * .28);
         cairo_curve_to(cr, b.x + b.w * .85, b.y, b.x + b.w * 1.1, b.y + b.h * .5, b.cx(),
                        b.y + b.h * .92);
         cv.FillOutlined(c);
       }},
      {"candle",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .35, b.y + b.h * .35, b.w * .3, b.h * .6, 5);
         cv.FillOutlined(c);
         // The flame's lower end, at .36, just overlaps the candle's top at .35.
         cv.Ellipse(b.cx(), b.y + b.h * .22, b.w * .09, b.h * .14);
         cv.FillOutlined(ColorByName("saffron"), 2);
       }},
      {"food",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.y + b.h * .6, b.w * .45, b.h * .3);
         cv.FillOutlined(ColorByName("white"));
         // Only this helping takes the caller's colour; the plate and the other helping keep
         // theirs.
         cv.Ellipse(b.x + b.w * .38, b.y + b.h * .52, b.w * .16, b.h * .12);
         cv.FillOutlined(c);
         cv.Ellipse(b.x + b.w * .62, b.y + b.h * .55, b.w * .14, b.h * .1);
         cv.FillOutlined(ColorByName("green"));
       }},
      {"music",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .25, b.w * .8, b.h * .6, 10);
         cv.FillOutlined(c);
         cv.Ellipse(b.x + b.w * .35, b.y + b.h * .55, b.m() * .16, b.m() * .16);
         cv.FillOutlined(c.Darker(.4));
         cv.Ellipse(b.x + b.w * .68, b.y + b.h * .55, b.m() * .1, b.m() * .1);
         cv.FillOutlined(c.Darker(.4));
         cv.Capsule({b.x + b.w * .25, b.y + b.h * .25}, {b.x + b.w * .6, b.y + b.h * .08}, 2);
         cv.Fill(c.Darker(.4));
       }},
      {"note",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.x + b.w * .35, b.y + b.h * .75, b.w * .22, b.h * .16);
         cv.Fill(c);
         // The stem starts at .5 and the head reaches .57, so they overlap. All three parts are
         // filled in one colour with no outline, which lets them merge into a single silhouette.
         cv.RoundRect(b.x + b.w * .5, b.y + b.h * .12, b.w * .1, b.h * .64, 2);
         cv.Fill(c);
         cv.Polygon({{b.x + b.w * .55, b.y + b.h * .12},
                     {b.x + b.w * .9, b.y + b.h * .3},
                     {b.x + b.w * .55, b.y + b.h * .32}});
         cv.Fill(c);
       }},
      {"carpet",
       [](Canvas& cv, const Rgb& c, const Box& b, int v) {
         cv.RoundRect(b.x + b.w * .05, b.y + b.h * .2, b.w * .9, b.h * .6, 6);
         cv.FillOutlined(c);
         cv.RoundRect(b.x + b.w * .15, b.y + b.h * .3, b.w * .7, b.h * .4, 4);
         // Odd variants get a gold border and even ones a white border; the fill colour is the
         // same for both.
         cv.Stroke(ColorByName(v % 2 ? "gold" : "white"), 3);
       }},
      {"star",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         for (int i = 0; i < 10; ++i) {
           // Ten points 36 degrees apart start straight up and alternate between the outer radius,
           // .48, and the inner one, .2. An even count is needed for tips and notches to alternate
           // all the way round.
           double a = -M_PI / 2 + M_PI * i / 5, r = (i % 2 ? .2 : .48) * b.m();
           double x = b.cx() + std::cos(a) * r, y = b.cy() + std::sin(a) * r;
           if (i == 0)
             cairo_move_to(cr, x, y);
           else
             cairo_line_to(cr, x, y);
         }
         cairo_close_path(cr);
         cv.FillOutlined(c);
       }},
      {"ring",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy() + b.h * .08, b.m() * .3, b.m() * .3);
         cv.Stroke(c, b.m() * .08);
         // The stone is painted after the band so that it covers the band's upper part.
         cv.Ellipse(b.cx(), b.cy() - b.h * .24, b.m() * .1, b.m() * .1);
         cv.FillOutlined(ColorByName("red"), 2);
       }},
      {"necklace",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // Going from pi down to 0 passes through pi / 2, the lower half, so the chain hangs. A
         // plain cairo_arc with these angles would go over the top instead.
         cairo_arc_negative(cv.cr(), b.cx(), b.y + b.h * .2, b.w * .38, M_PI, 0);
         cv.Stroke(c, 4);
         for (int i = 0; i <= 8; ++i) {
           double a = M_PI * i / 8;
           // Both axes use the width for the radius, as the arc does; using the height for y would
           // take the beads off the chain in a box that is not square.
           cv.Ellipse(b.cx() + std::cos(a) * b.w * .38, b.y + b.h * .2 + std::sin(a) * b.w * .38,
                      b.m() * .05, b.m() * .05);
           cv.FillOutlined(c, 1.5);
         }
         cv.Ellipse(b.cx(), b.y + b.h * .2 + b.w * .45, b.m() * .09, b.m() * .11);
         cv.FillOutlined(ColorByName("red"), 2);
       }},
      {"earring",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         for (int s = -1; s <= 1; s += 2) {
           double x = b.cx() + s * b.w * .2;
           cv.Ellipse(x, b.y + b.h * .25, b.m() * .06, b.m() * .06);
           cv.FillOutlined(c, 1.5);
           // The path starts exactly where the arc does, so no extra line joins them. Closing it
           // then draws the flat upper edge of the half disc.
           cairo_move_to(cv.cr(), x - b.m() * .14, b.y + b.h * .45);
           cairo_arc_negative(cv.cr(), x, b.y + b.h * .45, b.m() * .14, M_PI, 0);
           cairo_close_path(cv.cr());
           cv.FillOutlined(c);
         }
       }},
      {"dot",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.m() * .3, b.m() * .3);
         cv.FillOutlined(c);
       }},
      {"lips",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.w * .4, b.h * .18);
         cv.FillOutlined(c);
         // The lips span .1 to .9, so the line between them stops just inside both corners.
         cairo_move_to(cv.cr(), b.x + b.w * .12, b.cy());
         cairo_line_to(cv.cr(), b.x + b.w * .88, b.cy());
         cv.Stroke(c.Darker(.4), 2);
       }},
      {"eye",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.w * .42, b.h * .22);
         cv.FillOutlined(ColorByName("white"));
         // Iris and pupil share the white's centre and shrink in turn, so this order is what keeps
         // each of them visible.
         cv.Ellipse(b.cx(), b.cy(), b.m() * .18, b.m() * .18);
         cv.FillOutlined(c);
         cv.Ellipse(b.cx(), b.cy(), b.m() * .07, b.m() * .07);
         cv.Fill(ColorByName("black"));
       }},
      {"lashes",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_arc(cv.cr(), b.cx(), b.y + b.h * .75, b.w * .38, M_PI, 2 * M_PI);
         cv.Stroke(c, 4);
         // The range leaves out both ends of the lid, where a lash would lie level. Each lash
         // continues the radius outwards by a fixed 14 units; at i = 4 it points straight up.
         for (int i = 1; i < 8; ++i) {
           double a = M_PI + M_PI * i / 8;
           double x = b.cx() + std::cos(a) * b.w * .38,
                  y = b.y + b.h * .75 + std::sin(a) * b.w * .38;
           cairo_move_to(cv.cr(), x, y);
           cairo_line_to(cv.cr(), x + std::cos(a) * 14, y + std::sin(a) * 14);
           cv.Stroke(c, 3);
         }
       }},
      {"brow",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_arc(cv.cr(), b.cx(), b.y + b.h * .8, b.w * .4, M_PI * 1.05, M_PI * 1.95);
         cv.Stroke(c, b.m() * .12);
       }},
      {"palette",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.w * .44, b.h * .34);
         cv.FillOutlined(ColorByName("cream"));
         const char* cols[] = {"rose", "sky", "gold", "purple"};
         // The dabs stand .15 apart, from .28 to .73, with the second and fourth raised a little.
         // The first shows the caller's colour.
         for (int i = 0; i < 4; ++i) {
           cv.Ellipse(b.x + b.w * (.28 + .15 * i), b.cy() - b.h * .06 * (i % 2), b.m() * .08,
                      b.m() * .08);
           cv.FillOutlined(i == 0 ? c : ColorByName(cols[i]), 1.5);
         }
       }},
      {"hair",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.y + b.h * .42, b.w * .36, b.h * .36);
         cv.FillOutlined(c);
         cv.Capsule({b.cx() + b.w * .2, b.y + b.h * .5}, {b.cx() + b.w * .25, b.y + b.h * .92},
                    b.m() * .1);
         cv.FillOutlined(c);
         // The face goes on last, over the hair, and leaves hair showing above and at the sides.
         cv.Ellipse(b.cx(), b.y + b.h * .5, b.w * .24, b.h * .26);
         cv.FillOutlined(ColorByName("skin"));
       }},
      {"dress",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Polygon({{b.x + b.w * .38, b.y + b.h * .08},
                     {b.x + b.w * .62, b.y + b.h * .08},
                     {b.x + b.w * .66, b.y + b.h * .4},
                     {b.x + b.w * .92, b.y + b.h * .95},
                     {b.x + b.w * .08, b.y + b.h * .95},
                     {b.x + b.w * .34, b.y + b.h * .4}});
         cv.FillOutlined(c);
       }},
      {"turban",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.y + b.h * .55, b.w * .42, b.h * .32);
         cv.FillOutlined(c);
         cv.Ellipse(b.cx(), b.y + b.h * .35, b.m() * .09, b.m() * .12);
         cv.FillOutlined(ColorByName("gold"), 2);
       }},
      {"bun",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.m() * .4, b.m() * .36);
         cv.FillOutlined(c);
         // The angles are in radians and span about 240 degrees, so the arc stays open and reads
         // as a coil.
         cairo_arc(cv.cr(), b.cx(), b.cy(), b.m() * .22, 0.3, 4.5);
         cv.Stroke(c.Lighter(.3), 3);
       }},
      {"hand",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // an index finger whose tip is the picture's top-left corner
         cv.Capsule({b.x + b.w * .1, b.y + b.h * .08}, {b.x + b.w * .45, b.y + b.h * .5},
                    b.m() * .1);
         cv.FillOutlined(c);
         // The palm covers the root of the finger, which runs on to .5 while the palm begins at
         // .4.
         cv.RoundRect(b.x + b.w * .35, b.y + b.h * .4, b.w * .55, b.h * .55, b.m() * .2);
         cv.FillOutlined(c);
       }},
      {"finger",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // a hand with the index finger up; the fingertip is near the top-left
         cv.Capsule({b.x + b.w * .25, b.y + b.h * .12}, {b.x + b.w * .3, b.y + b.h * .55},
                    b.w * .11);
         cv.FillOutlined(c);
         cv.RoundRect(b.x + b.w * .18, b.y + b.h * .45, b.w * .62, b.h * .5, b.w * .2);
         cv.FillOutlined(c);
         // The red spot must follow the finger, as it sits on the fingertip. Its radius comes from
         // the width alone, like the finger's thickness, so the two keep their proportion.
         cv.Ellipse(b.x + b.w * .25, b.y + b.h * .1, b.w * .06, b.w * .06);
         cv.Fill(ColorByName("red"));
       }},
      {"sindoor",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.y + b.h * .62, b.w * .36, b.h * .3);
         cv.FillOutlined(ColorByName("gold"));
         // The caller's colour goes only to this surface near the top; the pot is always gold.
         cv.Ellipse(b.cx(), b.y + b.h * .48, b.w * .28, b.h * .12);
         cv.FillOutlined(c);
       }},
      {"thread",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_move_to(cv.cr(), b.x + b.w * .05, b.cy());
         // One control at the top and one at the bottom give an S that crosses the middle of the
         // box. It swings only about .14 of the height to either side, far less than the controls
         // suggest.
         cairo_curve_to(cv.cr(), b.x + b.w * .35, b.y, b.x + b.w * .65, b.y + b.h, b.x + b.w * .95,
                        b.cy());
         cv.Stroke(c, b.m() * .14);
       }},
      {"fire",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         Teardrop(cv, b, .5, .85);
         cv.FillOutlined(c, 2);
       }},
      {"chair",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .15, b.y + b.h * .05, b.w * .7, b.h * .55, b.m() * .25);
         cv.FillOutlined(c);
         cv.RoundRect(b.x + b.w * .05, b.y + b.h * .55, b.w * .9, b.h * .18, 8);
         cv.FillOutlined(c.Darker(.15));
         // The legs begin at .7, inside the seat that ends at .73, and are painted over it.
         cv.RoundRect(b.x + b.w * .12, b.y + b.h * .7, b.w * .08, b.h * .28, 3);
         cv.FillOutlined(ColorByName("wood"));
         cv.RoundRect(b.x + b.w * .8, b.y + b.h * .7, b.w * .08, b.h * .28, 3);
         cv.FillOutlined(ColorByName("wood"));
       }},
      {"card",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .18, b.y + b.h * .08, b.w * .64, b.h * .84, 8);
         cv.FillOutlined(c);
         cv.RoundRect(b.x + b.w * .26, b.y + b.h * .16, b.w * .48, b.h * .68, 5);
         cv.Stroke(ColorByName("gold"), 3);
       }},
      {"curtain",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // Four panels .18 wide start every .22 of the width, which leaves gaps of .04 and margins
         // of .08 on both sides.
         for (int i = 0; i < 4; ++i) {
           cv.RoundRect(b.x + b.w * (.08 + .22 * i), b.y + b.h * .1, b.w * .18, b.h * .8, 8);
           cv.FillOutlined(i % 2 ? c : c.Lighter(.3));
         }
       }},
      {"arch",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_arc(cv.cr(), b.cx(), b.y + b.h * .6, b.w * .36, M_PI, 2 * M_PI);
         cv.Stroke(c, b.m() * .12);
         // In a square box the arch's crown is at .24 down, so the flower at .22 sits on it. The
         // crown depends on the width, so in a taller box it drops away from the flower.
         Petals(cv, b.cx(), b.y + b.h * .22, b.m() * .14, ColorByName("saffron"), 6);
       }},
      {"bell",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         cairo_move_to(cr, b.x + b.w * .15, b.y + b.h * .8);
         // With both controls at the box's top edge, the bell's crown comes only up to .2 down.
         cairo_curve_to(cr, b.x + b.w * .25, b.y, b.x + b.w * .75, b.y, b.x + b.w * .85,
                        b.y + b.h * .8);
         cairo_close_path(cr);
         cv.FillOutlined(c);
         cv.Ellipse(b.cx(), b.y + b.h * .86, b.m() * .08, b.m() * .08);
         cv.FillOutlined(c);
       }},
      {"conch",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.w * .4, b.h * .28);
         cv.FillOutlined(c);
         // The arc stops at 5 radians, about 286 degrees, and so leaves an open spiral mark
         // instead of a ring.
         cairo_arc(cv.cr(), b.x + b.w * .4, b.cy(), b.m() * .14, 0, 5);
         cv.Stroke(c.Darker(.3), 3);
       }},
      {"coconut",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.m() * .4, b.m() * .36);
         cv.FillOutlined(c);
       }},
      {"camera",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .3, b.w * .8, b.h * .55, 10);
         cv.FillOutlined(c);
         cv.Ellipse(b.cx(), b.y + b.h * .57, b.m() * .18, b.m() * .18);
         cv.FillOutlined(ColorByName("navy"));
       }},
      {"phone",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .3, b.y + b.h * .08, b.w * .4, b.h * .84, 12);
         cv.FillOutlined(c);
         cv.RoundRect(b.x + b.w * .34, b.y + b.h * .16, b.w * .32, b.h * .6, 4);
         cv.Fill(ColorByName("sky"));
       }},
      {"dryer",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .2, b.w * .6, b.h * .3, 12);
         cv.FillOutlined(c);
         // The grip starts at .45, inside the barrel that ends at .5, and covers part of its lower
         // edge.
         cv.RoundRect(b.x + b.w * .45, b.y + b.h * .45, b.w * .14, b.h * .45, 5);
         cv.FillOutlined(c.Darker(.15));
       }},
  };
  return lib;
}

}  // namespace

// Names have to match a table key exactly, including case. For an unknown one nothing is drawn and
// false comes back, so the caller can tell. The variant matters only to "spoon", "flower" and
// "carpet"; the others ignore it.
bool DrawShape(Canvas& cv, const std::string& shape, const Rgb& c, const Box& b, int variant) {
  auto it = Library().find(shape);
  if (it == Library().end()) return false;
  it->second(cv, c, b, variant);
  return true;
}

}  // namespace assetgen
