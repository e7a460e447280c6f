/*
 * Paints small named pictures, from soap bars to carpets, into a box on a cairo canvas. A table
 * maps a name to a painter, and the lookup at the end finds the painter and runs it with the
 * caller's colour, box and variant. Painters lay out paths as fractions of the box, then hand them
 * to a lit and outlined fill, a flat fill or a stroke. Parts are painted from back to front, so
 * the order of calls decides what hides what. The table is built once, on the first lookup, and is
 * not changed afterwards. Painters that move, turn or flip the canvas space put it back before
 * they return.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "shading.h"

namespace assetgen {
namespace {

using Fn = std::function<void(Canvas&, const Rgb&, const Box&, int)>;

// A part of an object: lit from above, outlined `weight` times the picture's line width.
void Body(Canvas& cv, const Rgb& c, double weight = 1, double alpha = 1) {
  // The width is worked out anew in the space current at the call, so a part drawn inside a moved
  // or turned space gets a width that suits it. A `weight` of 0 would pass 0 on, which is the
  // default of `line` and stands for the plain outline width, not for no outline.
  LitFillOutlined(cv, c, OutlineWidth(cv) * weight, alpha);
}

// A point at the top, round at the bottom; `belly` is how far down it is widest, `swell` how far
// out the lower curve reaches (as fractions of the box).
void Teardrop(Canvas& cv, const Box& b, double belly, double swell) {
  // `belly` and `swell` place control points, which pull the curve without being reached. With .6
  // and .8 the right side passes, halfway along, at (.5 + 3*.95 + 3*.8 + .5) / 8 = .78 of b.w and
  // about .71 of b.h.
  cairo_t* cr = cv.cr();
  cairo_move_to(cr, b.cx(), b.y + b.h * .05);
  cairo_curve_to(cr, b.x + b.w * .95, b.y + b.h * belly, b.x + b.w * swell, b.y + b.h * .95, b.cx(),
                 b.y + b.h * .95);
  // The left side mirrors the right one, so `swell` becomes 1 - `swell`. It ends at the point
  // where the path began, which closes the shape for the fill.
  cairo_curve_to(cr, b.x + b.w * (1 - swell), b.y + b.h * .95, b.x + b.w * .05, b.y + b.h * belly,
                 b.cx(), b.y + b.h * .05);
}

// Sets `n` round petals evenly about (cx, cy). Petal centres lie .55 r out with a radius of .45 r,
// so the flower reaches exactly r and its petals leave a hole of .1 r in the middle. Later petals
// lie over earlier ones. With `n` at 0 the loop is skipped and just the gold centre is painted.
void Petals(Canvas& cv, double cx, double cy, double r, const Rgb& c, int n) {
  for (int i = 0; i < n; ++i) {
    double a = 2 * M_PI * i / n;
    cv.Ellipse(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.45, r * 0.45);
    Body(cv, c, .7);
  }
  // Painted after the petals so that its .35 r disc covers both the hole and the petals' inner
  // ends.
  cv.Ellipse(cx, cy, r * 0.35, r * 0.35);
  Body(cv, ColorByName("gold"), .7);
}

// A pointing hand seen from its back, the round of its index finger's tip centred on `tip` and
// the hand turned by `turn` (radians, 0 pointing straight up); `u` is the palm's width. The other
// fingers curl under the knuckles, the thumb rests against them and a gold bangle sits at the
// wrist.
void PointingHand(Canvas& cv, const Rgb& skin, Point tip, double turn, double u) {
  cairo_t* cr = cv.cr();
  // The hand is drawn upright in a space of its own. The restore at the end undoes the move and
  // turn, so that callers can go on in box coordinates, as the red fingertip of "finger" does.
  cairo_save(cr);
  cairo_translate(cr, tip.x, tip.y);
  cairo_rotate(cr, turn);
  // The index finger's capsule starts at (0, .14) with a radius of .14, in palm widths. Shifting
  // by -.14 puts that point on `tip`. The shift follows the rotation and so runs along the finger,
  // which keeps the tip in place at whatever `turn`. A change to the finger's start must be made
  // here too.
  cairo_translate(cr, 0, -.14 * u);
  // Takes its ends and radius in palm widths and scales them by `u`; the direct calls on the
  // canvas below multiply by `u` themselves.
  auto capsule = [&](double x0, double y0, double x1, double y1, double r) {
    cv.Capsule({x0 * u, y0 * u}, {x1 * u, y1 * u}, r * u);
  };
  cv.RoundRect(-.2 * u, .72 * u, .95 * u, .92 * u, .3 * u);  // the palm
  Body(cv, skin);
  // The fingers stand .17 apart but are .2 wide, so neighbours overlap by .03 and the later one
  // lies on top. The shade deepens by .04 a finger, which keeps them apart to the eye.
  for (int f = 0; f < 3; ++f) {  // the curled fingers, one above the other's knuckle
    const double x = .26 + f * .17;
    capsule(x, .82 + f * .03, x + .06, 1.08 + f * .03, .1);
    Body(cv, skin.Darker(.04 * f), .8);
  }
  capsule(-.16, 1.34, 0, 1.02, .1);  // the thumb
  Body(cv, skin);
  // Painted after the palm and the thumb: its lower end reaches .95 + .14 = 1.09 and so covers the
  // thumb's upper end at 1.02.
  capsule(0, .14, .02, .95, .14);  // the index finger
  Body(cv, skin);
  cv.Ellipse(.005 * u, .14 * u, .08 * u, .07 * u);  // its nail
  cv.Fill(skin.Lighter(.45), .8);
  // Both creases go into one path, at .42 and .49 palm widths, and the single stroke after the
  // loop draws them together.
  for (int k = 0; k < 2; ++k) {  // its knuckle creases
    cairo_move_to(cr, -.07 * u, (.42 + k * .07) * u);
    cairo_line_to(cr, .08 * u, (.42 + k * .07) * u);
  }
  cv.Stroke(skin.Darker(.3), OutlineWidth(cv) * .6, .6);
  // The palm ends at .72 + .92 = 1.64, so the bangle, from 1.5 to 1.68, hides its lower edge. It
  // is also .02 wider than the palm on either side.
  cv.RoundRect(-.22 * u, 1.5 * u, .99 * u, .18 * u, .09 * u);  // the bangle
  Body(cv, ColorByName("gold"));
  // Repeats the upper half of the bangle as a path, so that the shine stays on the top .09 of its
  // .18 height.
  cv.RoundRect(-.22 * u, 1.5 * u, .99 * u, .09 * u, .05 * u);
  Gloss(cv, .35);
  cairo_restore(cr);
}

// Holds the painters by name. The static map is built on the first call and lives until the
// program ends, so references and iterators into it stay valid. Two entries with the same name
// would leave one of them in the map without an error. Fractions scale with the box, while plain
// radii and widths such as 3 or 4 are units of the current space and look finer in a larger box.
// Painters that take no notice of the variant, or of the colour, leave that parameter unnamed.
const std::map<std::string, Fn>& Library() {
  static const std::map<std::string, Fn> lib{
      {"soap",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .25, b.w * .8, b.h * .5, b.m() * .2);
         Body(cv, c);
         // Three suds in a row at .3, .5 and .7 of b.w. Their centres, at .22 of b.h, lie just
         // above the bar's top edge at .25, so the suds sit across it.
         for (int i = 0; i < 3; ++i) {
           cv.Ellipse(b.x + b.w * (.3 + .2 * i), b.y + b.h * .22, b.m() * .09, b.m() * .09);
           Body(cv, ColorByName("foam"), .5);
         }
       }},
      {"shower",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Capsule({b.x + b.w * .35, b.y + b.h * .3}, {b.x + b.w * .85, b.y + b.h * .9},
                    b.m() * .08);
         Body(cv, c);
         cv.Ellipse(b.x + b.w * .28, b.y + b.h * .2, b.m() * .22, b.m() * .14);
         Body(cv, c.Lighter(.2));
         // Four jets start at .12, .2, .28 and .36 of b.w and end .1 further left, which gives
         // them a common slant away from the handle.
         for (int i = 0; i < 4; ++i) {
           cv.Capsule({b.x + b.w * (.12 + .08 * i), b.y + b.h * .32},
                      {b.x + b.w * (.02 + .08 * i), b.y + b.h * .5}, 2.5);
           cv.Fill(ColorByName("water"));
         }
       }},
      {"towel",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .2, b.w * .8, b.h * .6, b.m() * .12);
         Body(cv, c);
         // Starting at 1 keeps the stripes off the towel's top edge: they fall at .35, .5 and .65
         // of b.h, inside the towel's .2 to .8.
         for (int i = 1; i < 4; ++i) {
           cairo_move_to(cv.cr(), b.x + b.w * .1, b.y + b.h * (.2 + .15 * i));
           cairo_line_to(cv.cr(), b.x + b.w * .9, b.y + b.h * (.2 + .15 * i));
           cv.Stroke(c.Lighter(.5), 3);
         }
       }},
      {"tube",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         // The tube is laid out along the x axis about the box's centre and then turned an eighth
         // of a circle. As y grows downwards, the negative angle lifts the right end, so the cap
         // on the left ends up at the lower left.
         cairo_save(cr);
         cairo_translate(cr, b.cx(), b.cy());
         cairo_rotate(cr, -M_PI / 4);
         double L = b.m() * .9, W = b.m() * .32;
         cv.RoundRect(-L * .35, -W / 2, L * .75, W, W * .2);
         Body(cv, c);
         // The cap runs from -.52 L to -.34 L and the body starts at -.35 L, so they overlap by
         // .01 L and no gap shows between them.
         cv.RoundRect(-L * .52, -W * .22, L * .18, W * .44, 3);
         Body(cv, ColorByName("white"));
         cairo_restore(cr);
       }},
      {"cone",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // The first two points are the ends of the open mouth and the third is the point of the
         // cone. The lighter ellipse below is centred close to the middle of the mouth, (.85,
         // .085), and hides the straight edge there; move them together.
         cv.Polygon({{b.x + b.w * .95, b.y + b.h * .15},
                     {b.x + b.w * .75, b.y + b.h * .02},
                     {b.x + b.w * .04, b.y + b.h * .94}});
         Body(cv, c);
         cv.Ellipse(b.x + b.w * .85, b.y + b.h * .08, b.m() * .1, b.m() * .07);
         Body(cv, c.Lighter(.4), .7);
       }},
      {"bubble",
       [](Canvas& cv, const Rgb&, const Box& b, int) {
         // The caller's colour has no effect here: the film is foam-coloured at .8 alpha, so the
         // background shows through it, and the glint is flat white.
         cv.Ellipse(b.cx(), b.cy(), b.w * .45, b.h * .45);
         Body(cv, ColorByName("foam"), .7, .8);
         cv.Ellipse(b.x + b.w * .35, b.y + b.h * .33, b.w * .1, b.h * .08);
         cv.Fill(ColorByName("white"));
       }},
      {"drop",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         Teardrop(cv, b, .6, .8);
         Body(cv, c, .7, .9);
       }},
      {"bowl",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         // The sides start and end at .4 of b.h, and closing the path draws a straight line
         // between them. The rim ellipse, with the same reach of .05 to .95 of b.w, is painted
         // afterwards to cover that line. The control points lie on the box's foot, but the bowl
         // reaches down to just .85.
         cairo_move_to(cr, b.x + b.w * .05, b.y + b.h * .4);
         cairo_curve_to(cr, b.x + b.w * .1, b.y + b.h * 1.0, b.x + b.w * .9, b.y + b.h * 1.0,
                        b.x + b.w * .95, b.y + b.h * .4);
         cairo_close_path(cr);
         Body(cv, c);
         cv.Ellipse(b.cx(), b.y + b.h * .4, b.w * .45, b.h * .1);
         Body(cv, c.Lighter(.3));
       }},
      {"plate",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.w * .46, b.h * .3);
         Body(cv, c);
         cv.Ellipse(b.cx(), b.cy(), b.w * .3, b.h * .18);
         Body(cv, c.Lighter(.3));
       }},
      {"leaf",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         cairo_move_to(cr, b.x + b.w * .1, b.y + b.h * .95);
         cairo_curve_to(cr, b.x, b.y + b.h * .3, b.x + b.w * .5, b.y, b.x + b.w * .9,
                        b.y + b.h * .05);
         cairo_curve_to(cr, b.x + b.w * 1.0, b.y + b.h * .5, b.x + b.w * .6, b.y + b.h * .95,
                        b.x + b.w * .1, b.y + b.h * .95);
         Body(cv, c);
         // The vein starts at the stalk, where the outline starts too, and stops at (.85, .1),
         // short of the leaf's tip at (.9, .05).
         cairo_move_to(cr, b.x + b.w * .1, b.y + b.h * .95);
         cairo_line_to(cr, b.x + b.w * .85, b.y + b.h * .1);
         cv.Stroke(c.Darker(.3), 2);
       }},
      {"sponge",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .05, b.y + b.h * .15, b.w * .9, b.h * .7, b.m() * .25);
         Body(cv, c);
         // The generator is made afresh from a fixed text on each call, so no state passes from
         // one sponge to the next. The ranges keep the pores' centres away from the rounded
         // corners.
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
         if (variant == 1) {
           // Together the two calls map y to 2 * cy - y, a flip about the box's middle. In a box
           // from 0 to 100 the bowl's centre moves from 20 to 80 and the handle's end from 95 to
           // 5. Other variants leave the spoon with its bowl at the top.
           cairo_translate(cr, 0, 2 * b.cy());
           cairo_scale(cr, 1, -1);
         }
         cv.Capsule({b.x + b.w * .5, b.y + b.h * .35}, {b.x + b.w * .5, b.y + b.h * .95},
                    b.m() * .06);
         Body(cv, c);
         cv.Ellipse(b.x + b.w * .5, b.y + b.h * .2, b.w * .28, b.h * .18);
         Body(cv, c);
         cairo_restore(cr);
       }},
      // A shelf seen a little from above; what stands on it rests on its top, 30 to 55 % down.
      {"stand",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // The legs come first so that the front board, which reaches down to .67 of b.h, hides
         // their tops at .55. The lighter top comes last and covers the board's upper edge, from
         // .42 to .48.
         for (double x : {.12, .8}) {
           cv.RoundRect(b.x + b.w * x, b.y + b.h * .55, b.w * .08, b.h * .43, 3);
           Body(cv, c.Darker(.2), .7);
         }
         cv.RoundRect(b.x, b.y + b.h * .42, b.w, b.h * .25, 4);
         Body(cv, c, 1);
         cv.RoundRect(b.x + b.w * .03, b.y + b.h * .28, b.w * .94, b.h * .2, 6);
         Body(cv, c.Lighter(.25), 1);
       }},
      {"bottle",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .2, b.y + b.h * .3, b.w * .6, b.h * .65, b.m() * .15);
         Body(cv, c);
         // The neck reaches from .08 to .34 of b.h and the body starts at .3, so the neck overlaps
         // the shoulder and its lower edge shows in front.
         cv.RoundRect(b.x + b.w * .38, b.y + b.h * .08, b.w * .24, b.h * .26, 4);
         Body(cv, c.Lighter(.3));
       }},
      {"diya",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         cairo_move_to(cr, b.x + b.w * .05, b.y + b.h * .6);
         cairo_curve_to(cr, b.x + b.w * .2, b.y + b.h * .98, b.x + b.w * .8, b.y + b.h * .98,
                        b.x + b.w * .95, b.y + b.h * .6);
         cairo_close_path(cr);
         Body(cv, c);
         // The flame is two mirrored curves meeting at the top and at .58 of b.h, just above the
         // lamp's straight rim at .6. It is saffron whatever the caller's colour, which goes to
         // the lamp.
         cairo_move_to(cr, b.cx(), b.y + b.h * .1);
         cairo_curve_to(cr, b.x + b.w * .68, b.y + b.h * .35, b.x + b.w * .6, b.y + b.h * .58,
                        b.cx(), b.y + b.h * .58);
         cairo_curve_to(cr, b.x + b.w * .4, b.y + b.h * .58, b.x + b.w * .32, b.y + b.h * .35,
                        b.cx(), b.y + b.h * .1);
         Body(cv, ColorByName("saffron"), .7);
       }},
      {"incense",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // three sticks whose tips sit near the top, where the smoke rises
         for (int i = 0; i < 3; ++i) {
           // Puts each stick in the middle of its third of the width: .5 / 3, 1.5 / 3 and 2.5 / 3
           // give about .17, .5 and .83.
           double x = b.x + b.w * (i + .5) / 3;
           cv.Capsule({x, b.y + b.h * .06}, {x, b.y + b.h * .8}, 3);
           Body(cv, ColorByName("brown"), .5);
           cv.Ellipse(x, b.y + b.h * .06, 3.5, 3.5);
           cv.Fill(ColorByName("orange"));
         }
         // The holder takes the caller's colour and is painted after the sticks. It starts at .78
         // of b.h, so it covers their lower ends at .8.
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .78, b.w * .8, b.h * .2, 6);
         Body(cv, c);
       }},
      {"kalash",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.y + b.h * .65, b.w * .38, b.h * .3);
         Body(cv, c);
         cv.RoundRect(b.x + b.w * .3, b.y + b.h * .3, b.w * .4, b.h * .12, 5);
         Body(cv, c.Lighter(.2));
         for (int i = 0; i < 5; ++i) {
           // The angles run from 1.1 to 1.9 pi, where the sine is negative, so the five leaves fan
           // out above the neck. The middle one, at 1.5 pi, is the highest, at .28 - .14 = .14 of
           // b.h.
           double a = M_PI * (1.1 + .2 * i);
           cv.Ellipse(b.cx() + std::cos(a) * b.w * .22, b.y + b.h * .28 + std::sin(a) * b.h * .14,
                      b.w * .1, b.h * .05);
           Body(cv, ColorByName("leaf"), .5);
         }
         // Painted last, so that it sits in front of the leaves and hides the middle of the fan.
         cv.Ellipse(b.cx(), b.y + b.h * .17, b.w * .14, b.h * .12);
         Body(cv, ColorByName("brown"));
       }},
      {"banana",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         for (int i = 0; i < 3; ++i) {
           cairo_t* cr = cv.cr();
           // Shifts the same outline by -.15, 0 and .15 of b.w. The fruits overlap, with the
           // rightmost in front.
           double dx = (i - 1) * b.w * .15;
           cairo_move_to(cr, b.x + b.w * .2 + dx, b.y + b.h * .15);
           cairo_curve_to(cr, b.x + b.w * .05 + dx, b.y + b.h * .8, b.x + b.w * .7 + dx,
                          b.y + b.h * 1.0, b.x + b.w * .9 + dx, b.y + b.h * .7);
           cairo_curve_to(cr, b.x + b.w * .6 + dx, b.y + b.h * .8, b.x + b.w * .3 + dx,
                          b.y + b.h * .6, b.x + b.w * .3 + dx, b.y + b.h * .15);
           cairo_close_path(cr);
           Body(cv, c, .7);
         }
       }},
      {"ladoo",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // The order matters: the two lower balls come first and the upper one is painted over
         // them.
         const double pos[][2] = {{.3, .65}, {.7, .65}, {.5, .35}};
         for (auto& p : pos) {
           cv.Ellipse(b.x + b.w * p[0], b.y + b.h * p[1], b.m() * .22, b.m() * .22);
           Body(cv, c);
         }
       }},
      {"flower", [](Canvas& cv, const Rgb& c, const Box& b,
                    int v) { Petals(cv, b.cx(), b.cy(), b.m() * .45, c, 5 + v % 3); }},
      {"flowers",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         Petals(cv, b.x + b.w * .3, b.y + b.h * .6, b.m() * .25, c, 5);
         Petals(cv, b.x + b.w * .7, b.y + b.h * .6, b.m() * .25, c.Lighter(.3), 6);
         // The upper flower comes last and overlaps the two below. It is saffron whatever the
         // caller's colour, which shows in the lower two.
         Petals(cv, b.x + b.w * .5, b.y + b.h * .32, b.m() * .27, ColorByName("saffron"), 7);
       }},
      {"garland",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // Both ends are included, which makes 13 beads. From 0 to pi the sine is positive, so the
         // string hangs down, with its lowest bead at .15 + .7 = .85 of b.h. Even beads are white,
         // so both ends are white.
         for (int i = 0; i <= 12; ++i) {
           double a = M_PI * i / 12;
           double x = b.cx() + std::cos(a) * b.w * .4, y = b.y + b.h * .15 + std::sin(a) * b.h * .7;
           cv.Ellipse(x, y, b.m() * .07, b.m() * .07);
           Body(cv, i % 2 ? c : ColorByName("white"), .5);
         }
       }},
      {"heart",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         cairo_move_to(cr, b.cx(), b.y + b.h * .92);
         // The control points at -.1 and 1.1 of b.w lie outside the box, but the curve does not
         // reach them: halfway along, the left side is at about .14 of b.w.
         cairo_curve_to(cr, b.x - b.w * .1, b.y + b.h * .5, b.x + b.w * .15, b.y, b.cx(),
                        b.y + b.h * .28);
         cairo_curve_to(cr, b.x + b.w * .85, b.y, b.x + b.w * 1.1, b.y + b.h * .5, b.cx(),
                        b.y + b.h * .92);
         Body(cv, c);
       }},
      {"candle",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .35, b.y + b.h * .35, b.w * .3, b.h * .6, 5);
         Body(cv, c);
         cv.Ellipse(b.cx(), b.y + b.h * .22, b.w * .09, b.h * .14);
         Body(cv, ColorByName("saffron"), .7);
       }},
      {"food",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.y + b.h * .6, b.w * .45, b.h * .3);
         Body(cv, ColorByName("white"));
         cv.Ellipse(b.x + b.w * .38, b.y + b.h * .52, b.w * .16, b.h * .12);
         Body(cv, c);
         cv.Ellipse(b.x + b.w * .62, b.y + b.h * .55, b.w * .14, b.h * .1);
         Body(cv, ColorByName("green"));
       }},
      {"music",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .25, b.w * .8, b.h * .6, 10);
         Body(cv, c);
         cv.Ellipse(b.x + b.w * .35, b.y + b.h * .55, b.m() * .16, b.m() * .16);
         Body(cv, c.Darker(.4));
         cv.Ellipse(b.x + b.w * .68, b.y + b.h * .55, b.m() * .1, b.m() * .1);
         Body(cv, c.Darker(.4));
         cv.Capsule({b.x + b.w * .25, b.y + b.h * .25}, {b.x + b.w * .6, b.y + b.h * .08}, 2);
         cv.Fill(c.Darker(.4));
       }},
      {"note",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // Head, stem and flag overlap and are filled flat in one colour, so they read as a single
         // shape. Body would draw an outline across each join.
         cv.Ellipse(b.x + b.w * .35, b.y + b.h * .75, b.w * .22, b.h * .16);
         cv.Fill(c);
         cv.RoundRect(b.x + b.w * .5, b.y + b.h * .12, b.w * .1, b.h * .64, 2);
         cv.Fill(c);
         cv.Polygon({{b.x + b.w * .55, b.y + b.h * .12},
                     {b.x + b.w * .9, b.y + b.h * .3},
                     {b.x + b.w * .55, b.y + b.h * .32}});
         cv.Fill(c);
       }},
      // A rug lying on the floor, seen in perspective: the far edge narrower than the near one,
      // a border, a medallion and fringes at both ends; the variant changes its border and
      // medallion.
      {"carpet",
       [](Canvas& cv, const Rgb& c, const Box& b, int v) {
         const double far_y = b.y + b.h * .22, near_y = b.y + b.h * .82;
         // Builds the rug's outline drawn in by `inset` units. The far edge moves less than the
         // near one, so that borders look thinner with distance. With an inset of 10 the far
         // corners move 8 in and 6 down, the near ones 10 in and 8 up. An inset of 0 gives the rug
         // itself.
         auto trapezoid = [&](double inset) {
           const double fi = inset * .8;
           cv.Polygon({{b.x + b.w * .16 + fi, far_y + inset * .6},
                       {b.x + b.w * .84 - fi, far_y + inset * .6},
                       {b.x + b.w * .97 - inset, near_y - inset * .8},
                       {b.x + b.w * .03 + inset, near_y - inset * .8}});
         };
         GroundShadow(cv, b.cx(), near_y, b.w * .5, b.h * .05, .3);
         cairo_t* cr = cv.cr();
         // `y` is a copy of one of the two values, so comparing with == is exact. The half widths
         // .34 and .47 match the rug's far and near edges and must change with them. The step is a
         // share of b.w, which gives 28 threads at the far edge and 38 at the near one for any
         // positive width.
         for (const double y : {far_y, near_y}) {  // fringes
           const double half = y == far_y ? b.w * .34 : b.w * .47;
           for (double x = b.cx() - half; x <= b.cx() + half; x += b.w * .025) {
             cairo_move_to(cr, x, y);
             cairo_line_to(cr, x, y + (y == far_y ? -b.h * .025 : b.h * .04));
           }
           cv.Stroke(ColorByName("cream"), std::max(1.5, b.w * .006));
         }
         // The rug goes over the fringes' inner ends, so that the threads seem to come out from
         // under it.
         trapezoid(0);
         Body(cv, c);
         // The border colour repeats after three variants and the number of dots, 6, 8, 10 or 12,
         // after four, so together they give 12 patterns. Variant 5 has a navy border and 6 + 1 *
         // 2 = 8 dots.
         const Rgb border = ColorByName(v % 3 == 0 ? "gold" : v % 3 == 1 ? "cream" : "navy");
         trapezoid(b.m() * .06);
         cv.Stroke(border, b.m() * .035);
         trapezoid(b.m() * .12);
         cv.Stroke(border.Mix(c, .4), b.m() * .012);
         // The medallion sits .02 of b.h nearer than the midpoint of the two edges, at .54 rather
         // than .52, in keeping with the perspective.
         const double my = (far_y + near_y) / 2 + b.h * .02;
         cv.Ellipse(b.cx(), my, b.w * .22, b.h * .13);
         Body(cv, border, .6);
         cv.Ellipse(b.cx(), my, b.w * .14, b.h * .08);
         Body(cv, c.Lighter(.25), .5);
         const int petals = 6 + v % 4 * 2;
         for (int i = 0; i < petals; ++i) {
           const double a = 2 * M_PI * i / petals;
           // The dots run along an ellipse halfway between the medallion's two: .18 lies midway
           // between .14 and .22, and .105 between .08 and .13. Change these radii together.
           cv.Ellipse(b.cx() + std::cos(a) * b.w * .18, my + std::sin(a) * b.h * .105, b.w * .018,
                      b.h * .012);
           cv.Fill(c.Darker(.3));
         }
       }},
      // A low altar table (chowki) with a red cloth, seen a little from above.
      {"chowki",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         GroundShadow(cv, b.cx(), b.y + b.h * .96, b.w * .5, b.h * .06, .35);
         for (const double x : {.08, .86}) {
           cv.RoundRect(b.x + b.w * x, b.y + b.h * .55, b.w * .06, b.h * .42, 4);
           Body(cv, ColorByName("wood").Darker(.2));
         }
         // The table top is narrower at the back, .84 of b.w against the full width in front,
         // which gives the view from above.
         cv.Polygon({{b.x + b.w * .08, b.y + b.h * .1},
                     {b.x + b.w * .92, b.y + b.h * .1},
                     {b.x + b.w, b.y + b.h * .4},
                     {b.x, b.y + b.h * .4}});
         Body(cv, c);
         // Starts at .38 of b.h, a little above the front edge of the table top at .4, so no gap
         // opens between cloth and top. It also hides the upper part of the legs, which were
         // painted before it.
         cv.RoundRect(b.x, b.y + b.h * .38, b.w, b.h * .3, 4);  // the cloth falling in front
         Body(cv, c.Darker(.1));
         cv.RoundRect(b.x + b.w * .01, b.y + b.h * .62, b.w * .98, b.h * .06, 3);
         Body(cv, ColorByName("gold"), .6);
         // Sixteen tassels, from .05 to .95 of b.w. Each is centred at .71 of b.h with a half
         // height of .03, so its top touches the gold band's foot at .68.
         for (double x = b.x + b.w * .05; x < b.x + b.w * .97; x += b.w * .06) {
           cv.Ellipse(x, b.y + b.h * .71, b.w * .012, b.h * .03);
           cv.Fill(ColorByName("gold"));
         }
       }},
      {"star",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         for (int i = 0; i < 10; ++i) {
           // Ten corners, 36 degrees apart, alternate between the outer radius .48 and the inner
           // .2. Starting at -pi / 2 puts the first point straight up.
           double a = -M_PI / 2 + M_PI * i / 5, r = (i % 2 ? .2 : .48) * b.m();
           double x = b.cx() + std::cos(a) * r, y = b.cy() + std::sin(a) * r;
           if (i == 0)
             cairo_move_to(cr, x, y);
           else
             cairo_line_to(cr, x, y);
         }
         cairo_close_path(cr);
         Body(cv, c);
       }},
      {"ring",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy() + b.h * .08, b.m() * .3, b.m() * .3);
         cv.Stroke(c, b.m() * .08);
         cv.Ellipse(b.cx(), b.cy() - b.h * .24, b.m() * .1, b.m() * .1);
         Body(cv, ColorByName("red"), .7);
       }},
      {"necklace",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // Going from pi down to 0 passes through pi / 2, which is downwards here, so the chain
         // hangs; cairo_arc with the same angles would go over the top. Cairo joins an arc to a
         // current point with a line if there is one, so this counts on starting without one.
         cairo_arc_negative(cv.cr(), b.cx(), b.y + b.h * .2, b.w * .38, M_PI, 0);
         cv.Stroke(c, 4);
         for (int i = 0; i <= 8; ++i) {
           double a = M_PI * i / 8;
           // Uses b.w for the drop as well, because the chain is a true circle. The pendant below
           // is placed by b.w for the same reason; with b.h the beads would leave the chain in a
           // box that is not square.
           cv.Ellipse(b.cx() + std::cos(a) * b.w * .38, b.y + b.h * .2 + std::sin(a) * b.w * .38,
                      b.m() * .05, b.m() * .05);
           Body(cv, c, .5);
         }
         cv.Ellipse(b.cx(), b.y + b.h * .2 + b.w * .45, b.m() * .09, b.m() * .11);
         Body(cv, ColorByName("red"), .7);
       }},
      {"earring",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         for (int s = -1; s <= 1; s += 2) {
           double x = b.cx() + s * b.w * .2;
           cv.Ellipse(x, b.y + b.h * .25, b.m() * .06, b.m() * .06);
           Body(cv, c, .5);
           // Starts at the arc's own first point, the left end. The arc then runs through the
           // bottom to the right end, and closing the path draws the flat top of the half disc.
           cairo_move_to(cv.cr(), x - b.m() * .14, b.y + b.h * .45);
           cairo_arc_negative(cv.cr(), x, b.y + b.h * .45, b.m() * .14, M_PI, 0);
           cairo_close_path(cv.cr());
           Body(cv, c);
         }
       }},
      {"dot",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.m() * .3, b.m() * .3);
         Body(cv, c);
       }},
      {"lips",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.w * .4, b.h * .18);
         Body(cv, c);
         cairo_move_to(cv.cr(), b.x + b.w * .12, b.cy());
         cairo_line_to(cv.cr(), b.x + b.w * .88, b.cy());
         cv.Stroke(c.Darker(.4), 2);
       }},
      {"eye",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.w * .42, b.h * .22);
         Body(cv, ColorByName("white"));
         cv.Ellipse(b.cx(), b.cy(), b.m() * .18, b.m() * .18);
         Body(cv, c);
         cv.Ellipse(b.cx(), b.cy(), b.m() * .07, b.m() * .07);
         cv.Fill(ColorByName("black"));
       }},
      {"lashes",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_arc(cv.cr(), b.cx(), b.y + b.h * .75, b.w * .38, M_PI, 2 * M_PI);
         cv.Stroke(c, 4);
         for (int i = 1; i < 8; ++i) {
           // Seven lashes, leaving out the two corners of the lid. The cosine and sine that place
           // a lash on the arc also give its direction, so it points straight away from the arc's
           // centre, 14 units long whatever the box.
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
         // The arc stops .05 pi, or 9 degrees, short of a half circle at either end, which keeps
         // the brow's ends from turning straight down.
         cairo_arc(cv.cr(), b.cx(), b.y + b.h * .8, b.w * .4, M_PI * 1.05, M_PI * 1.95);
         cv.Stroke(c, b.m() * .12);
       }},
      {"palette",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.w * .44, b.h * .34);
         Body(cv, ColorByName("cream"));
         const char* cols[] = {"rose", "sky", "gold", "purple"};
         for (int i = 0; i < 4; ++i) {
           // Odd dabs are raised by .06 of b.h, so the row zigzags. The first dab takes the
           // caller's colour and the others the named ones.
           cv.Ellipse(b.x + b.w * (.28 + .15 * i), b.cy() - b.h * .06 * (i % 2), b.m() * .08,
                      b.m() * .08);
           Body(cv, i == 0 ? c : ColorByName(cols[i]), .5);
         }
       }},
      // A confetti strip with a twist in the middle: the two halves face the light differently.
      {"confetti",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // The two halves share the edge from (l, mid + .04 b.h) to (r - .06 b.w, mid). Both
         // polygons must keep these same two points, or a gap or an overlap appears at the twist.
         // They are filled without an outline, so the change of shade alone marks the fold.
         const double l = b.x + b.w * .2, r = b.x + b.w * .8, mid = b.cy();
         cv.Polygon({{l, b.y + b.h * .04},
                     {r, b.y + b.h * .1},
                     {r - b.w * .06, mid},
                     {l, mid + b.h * .04}});
         cv.Fill(c);
         cv.Polygon({{l, mid + b.h * .04},
                     {r - b.w * .06, mid},
                     {r, b.y + b.h * .96},
                     {l + b.w * .04, b.y + b.h * .9}});
         cv.Fill(c.Darker(.22));
       }},
      // A single rose petal: broad at the tip, narrow where it grew, with a fold down its middle.
      {"petal",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         cairo_move_to(cr, b.cx(), b.y + b.h * .95);
         cairo_curve_to(cr, b.x - b.w * .05, b.y + b.h * .6, b.x + b.w * .05, b.y + b.h * .05,
                        b.cx(), b.y + b.h * .12);
         cairo_curve_to(cr, b.x + b.w * .95, b.y + b.h * .05, b.x + b.w * 1.05, b.y + b.h * .6,
                        b.cx(), b.y + b.h * .95);
         Body(cv, c, .4);
         cairo_move_to(cr, b.cx(), b.y + b.h * .85);
         cairo_curve_to(cr, b.cx() - b.w * .05, b.y + b.h * .55, b.cx() + b.w * .05,
                        b.y + b.h * .35, b.cx(), b.y + b.h * .2);
         // The fold is .05 of b.w wide but at least 1 unit, so it does not fade away on a small
         // petal: a width of 10 would give .5 and gets 1, while 40 gives 2.
         cv.Stroke(c.Darker(.2), std::max(1.0, b.w * .05), .6);
       }},
      // A maang tikka: a chain from the parting ending in a jewelled pendant.
      {"tikka",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // The chain's length follows b.h but the beads' spacing follows b.m(), so the number of
         // beads depends on the box. With both at 100, y runs 6, 13 and so on to 48, seven beads;
         // with b.h at 200 there are fourteen. Beads are .06 wide and .07 apart, which leaves a
         // small gap.
         for (double y = b.y + b.h * .06; y < b.y + b.h * .52; y += b.m() * .07) {
           cv.Ellipse(b.cx(), y, b.m() * .03, b.m() * .03);
           Body(cv, ColorByName("gold"), .3);
         }
         // Sizes of the pendant, its stone and its pearls all derive from `r`, so they keep their
         // proportions. Where b.h equals b.m(), the pendant's top is at .7 - .2 = .5, where the
         // chain ends.
         const double r = b.m() * .2, cy = b.y + b.h * .7;
         cv.Ellipse(b.cx(), cy, r, r);
         Body(cv, ColorByName("gold"));
         cv.Ellipse(b.cx(), cy, r * .6, r * .6);
         Body(cv, c, .5);
         for (int i = 0; i < 3; ++i) {
           cv.Ellipse(b.cx() + (i - 1) * r * .7, cy + r * 1.25, r * .18, r * .22);
           Body(cv, ColorByName("white"), .3);
         }
       }},
      // A blush compact: an open mirror lid above a round pan of colour and its puff.
      {"compact",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // Lid and pan share this radius. In a box where b.h equals b.m() the lid reaches down to
         // .54 and the pan up to about .45, so the pan, painted later, covers the lid's lower
         // edge.
         const double r = b.m() * .3;
         cv.Ellipse(b.cx(), b.y + b.h * .3, r, r * .8);
         Body(cv, ColorByName("gold"));
         cv.Ellipse(b.cx(), b.y + b.h * .3, r * .78, r * .6);
         Body(cv, ColorByName("sky").Lighter(.5), .5);
         cv.Ellipse(b.cx() - r * .3, b.y + b.h * .25, r * .2, r * .12);
         cv.Fill(ColorByName("white"), .8);
         cv.Ellipse(b.cx(), b.y + b.h * .7, r * 1.05, r * .85);
         Body(cv, ColorByName("gold"));
         cv.Ellipse(b.cx(), b.y + b.h * .7, r * .82, r * .64);
         Body(cv, c, .5);
         cv.Ellipse(b.cx() + r * .45, b.y + b.h * .66, r * .38, r * .3);
         Body(cv, ColorByName("white"), .5);
       }},
      // A rangoli: rings of coloured petals; a wide box lays it on the floor in perspective.
      {"rangoli",
       [](Canvas& cv, const Rgb& c, const Box& box, int) {
         cairo_save(cv.cr());
         cairo_translate(cv.cr(), box.cx(), box.cy());
         // Rings are drawn as true circles in a square of side box.m(), and this stretches the
         // square to the box. With a box of 200 by 50 and box.m() at 50, the scale is 4 by 1, and
         // petals and rings flatten alike.
         cairo_scale(cv.cr(), box.w / box.m(), box.h / box.m());
         const Box b{-box.m() / 2, -box.m() / 2, box.m(), box.m()};
         const double R = b.m() * .46;
         const char* rings[] = {"magenta", "saffron", "green", "sky"};
         for (int k = 0; k < 4; ++k) {
           // Rings shrink to 1, .78, .56 and .34 of R, with 16, 13, 10 and 7 petals. Petal centres
           // lie at .8 of the ring's radius with a radius of .2, so a ring ends exactly at `rr`.
           // They go from the outside in, and the inner ones overlap the outer.
           const double rr = R * (1 - k * .22);
           const int petals = 16 - k * 3;
           for (int i = 0; i < petals; ++i) {
             // Each ring is turned half a petal step further than the one outside it, so that the
             // petals do not line up along the same rays.
             const double a = 2 * M_PI * (i + .5 * k) / petals;
             cv.Ellipse(b.cx() + std::cos(a) * rr * .8, b.cy() + std::sin(a) * rr * .8, rr * .2,
                        rr * .2);
             Body(cv, k == 0 ? c : ColorByName(rings[k]), .4);
           }
         }
         cv.Ellipse(b.cx(), b.cy(), R * .2, R * .2);
         Body(cv, ColorByName("yellow"), .5);
         cairo_restore(cv.cr());
       }},
      // A head of long hair parted in the middle, framing a face, with a shine on the crown.
      {"hair",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         const double cx = b.cx(), top = b.y + b.h * .06, foot = b.y + b.h * .94;
         const double half = b.w * .3;
         const double side = b.y + b.h * .42;
         // This outline takes in the whole head. The face is painted over it, then the fringe over
         // the face, so the order of these three parts must stay.
         cairo_move_to(cr, cx - half, foot);  // the hair behind the face, past the shoulders
         cairo_line_to(cr, cx - half * 1.05, side);
         cairo_curve_to(cr, cx - half * 1.05, b.y + b.h * .16, cx - half * .6, top, cx, top);
         cairo_curve_to(cr, cx + half * .6, top, cx + half * 1.05, b.y + b.h * .16,
                        cx + half * 1.05, side);
         cairo_line_to(cr, cx + half, foot);
         // The lower edge bows upwards: its middle lies three quarters of .07, about .05 of b.h,
         // above the ends of the locks.
         cairo_curve_to(cr, cx + half * .5, foot - b.h * .07, cx - half * .5, foot - b.h * .07,
                        cx - half, foot);
         cairo_close_path(cr);
         Body(cv, c);
         cv.Ellipse(cx, b.y + b.h * .57, b.w * .15, b.h * .24);
         Body(cv, ColorByName("skin"), .8);
         // the fringe, swept to either side of the parting, over the top of the forehead
         const double parting = b.y + b.h * .37;
         // One closed path holds both halves: out along the left half's lower edge to its tip,
         // back over the crown and down the right, then in to the parting. The face begins at .33
         // of b.h and the parting lies at .37, so the top of the forehead is covered.
         cairo_move_to(cr, cx, parting);
         cairo_curve_to(cr, cx - b.w * .08, b.y + b.h * .35, cx - b.w * .16, b.y + b.h * .4,
                        cx - b.w * .18, b.y + b.h * .56);
         cairo_curve_to(cr, cx - b.w * .24, b.y + b.h * .3, cx - b.w * .12, b.y + b.h * .14, cx,
                        b.y + b.h * .14);
         cairo_curve_to(cr, cx + b.w * .12, b.y + b.h * .14, cx + b.w * .24, b.y + b.h * .3,
                        cx + b.w * .18, b.y + b.h * .56);
         cairo_curve_to(cr, cx + b.w * .16, b.y + b.h * .4, cx + b.w * .08, b.y + b.h * .35, cx,
                        parting);
         cairo_close_path(cr);
         Body(cv, c.Lighter(.15), .6);
         // Both strands are gathered into one path and drawn by the single stroke after the loop.
         for (int s = -1; s <= 1; s += 2) {  // strands down the locks
           cairo_move_to(cr, cx + s * b.w * .22, b.y + b.h * .4);
           cairo_curve_to(cr, cx + s * b.w * .26, b.y + b.h * .6, cx + s * b.w * .24,
                          b.y + b.h * .75, cx + s * b.w * .25, foot - b.h * .04);
         }
         cv.Stroke(c.Lighter(.3), OutlineWidth(cv) * .7, .7);
         // Drops the current point; without this, cairo_arc would add a line from a current point,
         // if there were one, to the arc's start. The angles 1.1 to 1.45 pi lie in the upper left
         // quarter.
         cairo_new_sub_path(cr);  // the shine on the crown
         cairo_arc(cr, cx - b.w * .04, b.y + b.h * .3, b.w * .19, M_PI * 1.1, M_PI * 1.45);
         cv.Stroke(ColorByName("white"), OutlineWidth(cv) * 1.6, .45);
       }},
      // A lehenga: a fitted blouse over a flared skirt with a gold border.
      {"dress",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Polygon({{b.x + b.w * .36, b.y + b.h * .38},
                     {b.x + b.w * .64, b.y + b.h * .38},
                     {b.x + b.w * .92, b.y + b.h * .95},
                     {b.x + b.w * .08, b.y + b.h * .95}});
         Body(cv, c);
         // The band stays just inside the skirt's slanting sides. At .84 of b.h the skirt's left
         // edge is at about .134 of b.w and the band starts at .15; at .93 they are .09 and .1. A
         // change to the skirt's flare needs new corners here.
         cv.Polygon({{b.x + b.w * .15, b.y + b.h * .84},
                     {b.x + b.w * .85, b.y + b.h * .84},
                     {b.x + b.w * .9, b.y + b.h * .93},
                     {b.x + b.w * .1, b.y + b.h * .93}});
         Body(cv, ColorByName("gold"), .5);
         cv.RoundRect(b.x + b.w * .36, b.y + b.h * .08, b.w * .28, b.h * .3, b.m() * .08);
         Body(cv, c.Darker(.15));
         cv.Ellipse(b.cx(), b.y + b.h * .08, b.w * .07, b.h * .04);
         cv.Fill(ColorByName("cream"));  // the neckline
       }},
      // The groom's kurta: long, with sleeves, a high collar and a row of buttons.
      {"kurta",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // The sleeves are painted first, so that the body covers their upper ends at the
         // shoulders.
         for (const double side : {-1.0, 1.0}) {
           cv.Capsule({b.cx() + side * b.w * .2, b.y + b.h * .18},
                      {b.cx() + side * b.w * .36, b.y + b.h * .62}, b.m() * .07);
           Body(cv, c.Darker(.08));
         }
         cv.Polygon({{b.cx() - b.w * .2, b.y + b.h * .12},
                     {b.cx() + b.w * .2, b.y + b.h * .12},
                     {b.cx() + b.w * .27, b.y + b.h * .94},
                     {b.cx() - b.w * .27, b.y + b.h * .94}});
         Body(cv, c);
         cv.RoundRect(b.cx() - b.w * .07, b.y + b.h * .06, b.w * .14, b.h * .08, 3);
         Body(cv, ColorByName("gold"), .5);
         for (int i = 0; i < 4; ++i) {
           cv.Ellipse(b.cx(), b.y + b.h * (.22 + .1 * i), b.m() * .025, b.m() * .025);
           cv.Fill(ColorByName("gold").Darker(.2));
         }
       }},
      // Trousers: two straight legs from a waistband, ending in pointed shoes.
      {"trousers",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         for (const double side : {-1.0, 1.0}) {
           // The legs meet at the middle under the waistband and end .04 of b.w from it on either
           // side, which opens a gap between them. `side` mirrors the corners and so reverses
           // their order, which makes no difference to the fill.
           cv.Polygon({{b.cx(), b.y + b.h * .14},
                       {b.cx() + side * b.w * .24, b.y + b.h * .14},
                       {b.cx() + side * b.w * .2, b.y + b.h * .84},
                       {b.cx() + side * b.w * .04, b.y + b.h * .84}});
           Body(cv, c);
           cv.Ellipse(b.cx() + side * b.w * .14, b.y + b.h * .9, b.w * .11, b.h * .05);
           Body(cv, ColorByName("maroon"), .5);
         }
         // Painted after both legs: it runs from .08 to .16 of b.h and covers their top edges at
         // .14.
         cv.RoundRect(b.cx() - b.w * .25, b.y + b.h * .08, b.w * .5, b.h * .08, 3);
         Body(cv, c.Darker(.15), .6);
       }},
      {"turban",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.y + b.h * .55, b.w * .42, b.h * .32);
         Body(cv, c);
         cv.Ellipse(b.cx(), b.y + b.h * .35, b.m() * .09, b.m() * .12);
         Body(cv, ColorByName("gold"), .7);
       }},
      {"bun",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.m() * .4, b.m() * .36);
         Body(cv, c);
         // Covers 4.2 of a circle's 6.28 radians, about two thirds, so the coil stays open.
         cairo_arc(cv.cr(), b.cx(), b.cy(), b.m() * .22, 0.3, 4.5);
         cv.Stroke(c.Lighter(.3), 3);
       }},
      {"hand",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // the index finger's tip is the picture's top-left corner, the wrist at the lower right
         PointingHand(cv, c, {b.x + b.w * .1, b.y + b.h * .08}, -.61, b.w * .55);
       }},
      {"finger",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         // a hand with the index finger up, its tip near the top-left, red with kumkum
         const Point tip{b.x + b.w * .25, b.y + b.h * .12};
         // Takes the smaller of two limits, so that the hand fits the box. The hand reaches 1.54
         // palm widths below the tip, to the bangle's foot, and 1.6 leaves a little room. In a box
         // of 100 by 100 the limits are 95 and 55, so `u` is 55 and the bangle ends at about 12 +
         // 85 = 97.
         const double u = std::min(b.w * .95, b.h * .88 / 1.6);
         PointingHand(cv, c, tip, 0, u);
         // Painted after the hand and placed by the same `tip`. Its radius of .09 palm widths
         // stays within the finger's .14 and covers the nail.
         cv.Ellipse(tip.x, tip.y, u * .09, u * .09);
         cv.Fill(ColorByName("red"));
       }},
      {"sindoor",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.y + b.h * .62, b.w * .36, b.h * .3);
         Body(cv, ColorByName("gold"));
         cv.Ellipse(b.cx(), b.y + b.h * .48, b.w * .28, b.h * .12);
         Body(cv, c);
       }},
      {"thread",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_move_to(cv.cr(), b.x + b.w * .05, b.cy());
         // The control points lie at the box's top and foot, but the curve swings just about .14
         // of b.h to either side of the middle, first up and then down.
         cairo_curve_to(cv.cr(), b.x + b.w * .35, b.y, b.x + b.w * .65, b.y + b.h, b.x + b.w * .95,
                        b.cy());
         cv.Stroke(c, b.m() * .14);
       }},
      {"fire",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         Teardrop(cv, b, .5, .85);
         Body(cv, c, .7);
       }},
      {"chair",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .15, b.y + b.h * .05, b.w * .7, b.h * .55, b.m() * .25);
         Body(cv, c);
         cv.RoundRect(b.x + b.w * .05, b.y + b.h * .55, b.w * .9, b.h * .18, 8);
         Body(cv, c.Darker(.15));
         // The legs start at .7 of b.h, a little above the seat's lower edge at .73, and come
         // after it, so they join without a gap.
         cv.RoundRect(b.x + b.w * .12, b.y + b.h * .7, b.w * .08, b.h * .28, 3);
         Body(cv, ColorByName("wood"));
         cv.RoundRect(b.x + b.w * .8, b.y + b.h * .7, b.w * .08, b.h * .28, 3);
         Body(cv, ColorByName("wood"));
       }},
      {"card",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .18, b.y + b.h * .08, b.w * .64, b.h * .84, 8);
         Body(cv, c);
         cv.RoundRect(b.x + b.w * .26, b.y + b.h * .16, b.w * .48, b.h * .68, 5);
         cv.Stroke(ColorByName("gold"), 3);
       }},
      {"curtain",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         for (int i = 0; i < 4; ++i) {
           // Folds are .18 of b.w wide and .22 apart, which leaves a gap of .04. They run from .08
           // to .92, and even ones are lighter.
           cv.RoundRect(b.x + b.w * (.08 + .22 * i), b.y + b.h * .1, b.w * .18, b.h * .8, 8);
           Body(cv, i % 2 ? c : c.Lighter(.3));
         }
       }},
      {"arch",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_arc(cv.cr(), b.cx(), b.y + b.h * .6, b.w * .36, M_PI, 2 * M_PI);
         cv.Stroke(c, b.m() * .12);
         // The arch's top is at .6 of b.h less .36 of b.w, which is .24 in a square box, so the
         // flower at .22 sits on it. In boxes of other proportions the two move apart.
         Petals(cv, b.cx(), b.y + b.h * .22, b.m() * .14, ColorByName("saffron"), 6);
       }},
      {"bell",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cairo_t* cr = cv.cr();
         cairo_move_to(cr, b.x + b.w * .15, b.y + b.h * .8);
         // Both control points lie on the box's top, yet the dome reaches just .2 of b.h, a
         // quarter of the way down from there to its rim at .8.
         cairo_curve_to(cr, b.x + b.w * .25, b.y, b.x + b.w * .75, b.y, b.x + b.w * .85,
                        b.y + b.h * .8);
         cairo_close_path(cr);
         Body(cv, c);
         cv.Ellipse(b.cx(), b.y + b.h * .86, b.m() * .08, b.m() * .08);
         Body(cv, c);
       }},
      {"conch",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.w * .4, b.h * .28);
         Body(cv, c);
         cairo_arc(cv.cr(), b.x + b.w * .4, b.cy(), b.m() * .14, 0, 5);
         cv.Stroke(c.Darker(.3), 3);
       }},
      {"coconut",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.Ellipse(b.cx(), b.cy(), b.m() * .4, b.m() * .36);
         Body(cv, c);
       }},
      {"camera",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .3, b.w * .8, b.h * .55, 10);
         Body(cv, c);
         cv.Ellipse(b.cx(), b.y + b.h * .57, b.m() * .18, b.m() * .18);
         Body(cv, ColorByName("navy"));
       }},
      {"phone",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .3, b.y + b.h * .08, b.w * .4, b.h * .84, 12);
         Body(cv, c);
         cv.RoundRect(b.x + b.w * .34, b.y + b.h * .16, b.w * .32, b.h * .6, 4);
         cv.Fill(ColorByName("sky"));
         // a call on the screen: the caller's round picture and the green answer button
         const double r = b.w * .09;
         cv.Ellipse(b.cx(), b.y + b.h * .34, r, r);
         Body(cv, ColorByName("rose"), .6);
         cv.Ellipse(b.cx(), b.y + b.h * .31, r * .42, r * .42);
         cv.Fill(ColorByName("skin"));
         cv.Ellipse(b.cx(), b.y + b.h * .64, r * .6, r * .6);
         Body(cv, ColorByName("green"), .6);
       }},
      {"dryer",
       [](Canvas& cv, const Rgb& c, const Box& b, int) {
         cv.RoundRect(b.x + b.w * .1, b.y + b.h * .2, b.w * .6, b.h * .3, 12);
         Body(cv, c);
         // The handle starts at .45 of b.h, inside the barrel that ends at .5, and is painted over
         // it, so the two stay joined.
         cv.RoundRect(b.x + b.w * .45, b.y + b.h * .45, b.w * .14, b.h * .45, 5);
         Body(cv, c.Darker(.15));
       }},
  };
  return lib;
}

}  // namespace

// Paints the shape called `shape` and returns true, or returns false and leaves the canvas
// untouched when the table has no such name. Names must match exactly, capitals included. The
// result tells whether the name was known, not whether the variant or colour had any effect.
bool DrawShape(Canvas& cv, const std::string& shape, const Rgb& c, const Box& b, int variant) {
  auto it = Library().find(shape);
  if (it == Library().end()) return false;
  it->second(cv, c, b, variant);
  return true;
}

}  // namespace assetgen
