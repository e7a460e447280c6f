/*
 * Draws the heads and hands of a bride and a groom in a small unit frame, so one set of numbers
 * serves any size. InHeadFrame puts the origin at the eyes, makes one unit the given radius and y
 * point down, and passes a HeadPen holding the canvas and line width to a callback. DrawCastHead
 * then layers ears, face, eyes, mouth and hair or turban from back to front. The bride's back hair
 * is a separate call, to be made before the head. FillThenClip leaves a saved cairo state open,
 * which its callers must close.
 */
#include "cast.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

void SetRgba(cairo_t* cr, const Rgb& c, double a = 1) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

// A soft radial glow of `c`, strongest at the centre.
void Glow(Canvas& cv, Point at, double rx, double ry, const Rgb& c, double alpha) {
  cairo_t* cr = cv.cr();
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  // Scaling a unit circle turns the round gradient into an oval one, so a single pattern serves
  // both radii.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Fills the path `shape` builds, lit, with its outline, then clips to it; the caller restores.
void FillThenClip(HeadPen& pen, const std::function<void()>& shape, const Rgb& c) {
  // The builder runs twice, once to paint and once for the clip, so it must clear the old path and
  // give the same shape both times. The save below stays open: the caller owes exactly one
  // cairo_restore, or the clip would cut off what is drawn afterwards.
  shape();
  LitFillOutlined(pen.cv, c, pen.line);
  shape();
  cairo_save(pen.cv.cr());
  cairo_clip(pen.cv.cr());
}

// Starts its own subpath, so a loop can gather many strands and paint them with one stroke,
// without darker spots where translucent strands cross.
void Curve(cairo_t* cr, Point a, Point b, Point c, Point d) {
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, b.x, b.y, c.x, c.y, d.x, d.y);
}

}  // namespace

// Runs draw with y pointing down in both kinds of space: a design space has y up, so its scale is
// negated. The tall factor stretches heights alone. The matrix is restored at the end, so the
// HeadPen's line width has meaning only inside the callback.
void InHeadFrame(Canvas& cv, Point eyes, double r, bool design_space,
                 const std::function<void(HeadPen&)>& draw, double tall) {
  cairo_t* cr = cv.cr();
  cairo_save(cr);
  cairo_translate(cr, eyes.x, eyes.y);
  cairo_scale(cr, r, (design_space ? -r : r) * tall);
  // The outline is about 1/28 of the head, never thinner than 1.2 pixels on the picture.
  double dx = 1, dy = 0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  // The lower bound keeps the division below finite when the frame is scaled to almost nothing.
  const double px_per_unit = std::max(1e-6, std::hypot(dx, dy));
  // On a head with a radius of 100 pixels .036 wins and gives 3.6 pixels; at 20 pixels 1.2 / 20 =
  // .06 wins. The change comes near 33 pixels.
  HeadPen pen{cv, std::max(.036, 1.2 / px_per_unit)};
  draw(pen);
  cairo_restore(cr);
}

// Appends the outline only. It runs from the chin up one side, over the top at -1.14 and down the
// mirrored side, with both sides at .86 on the eye line.
void FacePath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, kChinY);
  cairo_curve_to(cr, .44, kChinY, .82, .46, .86, 0);
  cairo_curve_to(cr, .92, -.62, .52, -1.14, 0, -1.14);
  cairo_curve_to(cr, -.52, -1.14, -.92, -.62, -.86, 0);
  cairo_curve_to(cr, -.82, .46, -.44, kChinY, 0, kChinY);
  cairo_close_path(cr);
}

// The sign of x tells which eye this is and so which way the lashes point. The white is filled
// with its path kept, and the same almond becomes the clip that stops iris, pupil and highlights
// from spilling over the lids.
void DrawEye(HeadPen& pen, double x, Person who, const Rgb& iris) {
  Canvas& cv = pen.cv;
  cairo_t* cr = cv.cr();
  const bool bride = who == Person::kBride;
  const double rx = bride ? .25 : .21, ry = bride ? .2 : .16;
  const double outer = x > 0 ? 1 : -1;
  auto almond = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x - rx, .02);
    cairo_curve_to(cr, x - rx * .6, -ry * 1.25, x + rx * .6, -ry * 1.25, x + rx, -.02 * outer);
    cairo_curve_to(cr, x + rx * .6, ry * 1.05, x - rx * .6, ry * 1.05, x - rx, .02);
    cairo_close_path(cr);
  };
  almond();
  SetRgba(cr, ColorByName("white"));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // Tied to the eye's height, the iris gets a radius of .19 for the bride and .152 for the groom.
  const double ir = ry * .95;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -ir, 0, ir);
  // Dark under the lid and light below gives the iris depth.
  Rgb top = iris.Darker(.45), bottom = iris.Lighter(.3);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_arc(cr, x, .02, ir, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, x, .03, ir * .5, 0, 2 * M_PI);
  SetRgba(cr, ColorByName("black"));
  cairo_fill(cr);
  // The offset does not depend on the side, so both eyes catch the light from the same direction.
  cairo_arc(cr, x + ir * .35, -ir * .35, ir * .32, 0, 2 * M_PI);  // the highlights
  SetRgba(cr, ColorByName("white"));
  cairo_fill(cr);
  cairo_arc(cr, x - ir * .4, ir * .4, ir * .14, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  // the upper lid, heavy, and the lashes flicking out at the outer corner
  cairo_new_path(cr);
  // Drawn after the clip is lifted, since the lid line runs slightly past both corners of the
  // almond.
  cairo_move_to(cr, x - rx * 1.05, .03);
  cairo_curve_to(cr, x - rx * .6, -ry * 1.3, x + rx * .6, -ry * 1.3, x + rx * 1.08, -.02 * outer);
  SetRgba(cr, ColorByName("hair"));
  cairo_set_line_width(cr, pen.line * (bride ? 2.2 : 1.5));
  cairo_stroke(cr);
  if (bride) {
    for (int k = 0; k < 3; ++k) {
      // The three lashes start at .55, .75 and .95 of the half width and step down from -ry to -.4
      // ry, following the lid to its outer corner.
      double bx = x + outer * rx * (.55 + .2 * k), by = -ry * (1.0 - .3 * k);
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + outer * .09, by - .1 + .03 * k);
    }
    cairo_set_line_width(cr, pen.line * 1.2);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, x - rx * .7, ry * .85);
  cairo_curve_to(cr, x - rx * .2, ry * 1.1, x + rx * .3, ry * 1.05, x + rx * .85, ry * .5);
  SetRgba(cr, ColorByName("hair"), .5);
  cairo_set_line_width(cr, pen.line * .7);
  cairo_stroke(cr);
}

// Fills the mouth with the lip colour for the bride but with maroon for the groom, whose lip
// colour appears in the edge and dimples. The teeth go on after the edge is stroked and stay
// inside it.
void DrawSmile(HeadPen& pen, Person who, const Rgb& lips) {
  cairo_t* cr = pen.cv.cr();
  const double y = .5, w = who == Person::kBride ? .2 : .18;
  // an open smile: a curved top edge and a deeper lower lip
  cairo_new_path(cr);
  cairo_move_to(cr, -w, y);
  cairo_curve_to(cr, -w * .4, y + .04, w * .4, y + .04, w, y);
  cairo_curve_to(cr, w * .6, y + .2, -w * .6, y + .2, -w, y);
  cairo_close_path(cr);
  SetRgba(cr, who == Person::kBride ? lips : ColorByName("maroon"));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, pen.line * .8);
  SetRgba(cr, lips.Darker(.45));
  cairo_stroke(cr);
  cairo_move_to(cr, -w * .55, y + .05);  // teeth
  cairo_curve_to(cr, -w * .2, y + .08, w * .2, y + .08, w * .55, y + .05);
  cairo_line_to(cr, w * .45, y + .09);
  cairo_curve_to(cr, w * .2, y + .11, -w * .2, y + .11, -w * .45, y + .09);
  cairo_close_path(cr);
  SetRgba(cr, ColorByName("white"), .9);
  cairo_fill(cr);
  for (int s = -1; s <= 1; s += 2) {  // dimples lift the corners
    cairo_move_to(cr, s * w * 1.02, y - .03);
    cairo_line_to(cr, s * w * 1.15, y - .06);
  }
  SetRgba(cr, lips.Darker(.4), .7);
  cairo_set_line_width(cr, pen.line * .7);
  cairo_stroke(cr);
}

// The mass reaches 1.25 down and is wider than the face, so it has to lie under the head.
// DrawCastHead does not call it.
void DrawBrideHairBack(HeadPen& pen, const Rgb& c) {
  cairo_t* cr = pen.cv.cr();
  FillThenClip(
      pen,
      [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, kCrownY);
        cairo_curve_to(cr, .75, kCrownY, 1.1, -.8, 1.05, .1);
        cairo_curve_to(cr, 1.02, .7, 1.12, 1.1, .8, 1.25);
        cairo_line_to(cr, -.8, 1.25);
        cairo_curve_to(cr, -1.12, 1.1, -1.02, .7, -1.05, .1);
        cairo_curve_to(cr, -1.1, -.8, -.75, kCrownY, 0, kCrownY);
        cairo_close_path(cr);
      },
      c);
  for (int s = -1; s <= 1; s += 2)  // the long hair falls in strands past the shoulders
    for (int k = 0; k < 3; ++k) {
      // Strands start at .88, .94 and 1.0 on both sides, close to the outer edge, where the face
      // leaves the hair visible.
      double x = s * (.88 + .06 * k);
      Curve(cr, {x, -.2}, {x + s * .08, .3}, {x - s * .04, .8}, {x + s * .02, 1.25});
    }
  SetRgba(cr, c.Lighter(.25), .5);
  cairo_set_line_width(cr, pen.line * .6);
  cairo_stroke(cr);
  // Closes the save that FillThenClip left open and so lifts the clip.
  cairo_restore(cr);
}

void BrideHairFrontPath(cairo_t* cr) {
  // from the middle parting the hair sweeps down to each temple, leaving the forehead bare
  cairo_new_path(cr);
  // The path goes from one temple over the crown to the other, then back along the hairline
  // through the parting at -.8. Fill and clip thus take in the hair but not the forehead.
  cairo_move_to(cr, -.95, .12);
  cairo_curve_to(cr, -1.02, -.85, -.52, kCrownY, 0, kCrownY);
  cairo_curve_to(cr, .52, kCrownY, 1.02, -.85, .95, .12);
  cairo_curve_to(cr, .84, -.3, .55, -.68, .03, -.8);
  cairo_line_to(cr, -.03, -.8);
  cairo_curve_to(cr, -.55, -.68, -.84, -.3, -.95, .12);
  cairo_close_path(cr);
}

// Strands and shine are drawn inside the hair's clip, so their ends may overshoot. The parting and
// the tikka come after the clip is lifted, because the tikka hangs below the hairline onto the
// bare forehead.
void DrawBrideHairFront(HeadPen& pen, const Rgb& c, bool tikka) {
  Canvas& cv = pen.cv;
  cairo_t* cr = cv.cr();
  FillThenClip(
      pen, [&] { BrideHairFrontPath(cr); }, c);
  Rgb strand = c.Lighter(.28);
  for (int s = -1; s <= 1; s += 2)
    for (int k = 0; k < 5; ++k) {  // strands follow the sweep from the parting
      // The spread grows from .16 to .84 over the five strands, fanning them from near the parting
      // to the side of the head.
      double spread = .16 + .17 * k;
      Curve(cr, {s * .02, kCrownY + .05}, {s * (spread + .1), kCrownY + .1},
            {s * (spread + .45), -.75 + .08 * k}, {s * (.5 + .1 * k), .15});
    }
  SetRgba(cr, strand, .55);
  cairo_set_line_width(cr, pen.line * .6);
  cairo_stroke(cr);
  // With y down, these angles pick the upper left of the circle, so the shine sits on one side
  // only.
  cairo_arc(cr, -.2, -.45, .75, M_PI * 1.12, M_PI * 1.42);  // the shine
  SetRgba(cr, ColorByName("white"), .35);
  cairo_set_line_width(cr, .09);
  cairo_stroke(cr);
  cairo_restore(cr);
  // the parting and a gold maang tikka on it
  cairo_move_to(cr, 0, kCrownY + .02);
  cairo_line_to(cr, 0, -.8);
  SetRgba(cr, c.Darker(.5));
  cairo_set_line_width(cr, pen.line * .8);
  cairo_stroke(cr);
  if (!tikka) return;
  cairo_move_to(cr, 0, -.8);
  cairo_line_to(cr, 0, -.6);
  SetRgba(cr, ColorByName("gold"));
  cairo_set_line_width(cr, pen.line * .7);
  cairo_stroke(cr);
  // The pendant's top is at -.53 - .09 = -.62, just above the chain's end at -.6, so the two
  // touch.
  cv.Ellipse(0, -.53, .07, .09);
  LitFillOutlined(cv, ColorByName("gold"), pen.line * .6);
  cv.Ellipse(0, -.53, .03, .04);
  cv.Fill(ColorByName("red"));
}

// Expects the face and smile to be there already, as the moustache lies over them. Both features
// are drawn for one side and mirrored by s.
void DrawGroomFace(HeadPen& pen) {
  Canvas& cv = pen.cv;
  cairo_t* cr = cv.cr();
  const Rgb hair = ColorByName("hair");
  // short hair under the turban shows at the temples as sideburns
  for (int s = -1; s <= 1; s += 2) {
    cairo_new_path(cr);
    // The hair starts at -.75, above the turban's lower edge at -.5, so the turban drawn later
    // covers its cut top.
    cairo_move_to(cr, s * .8, -.75);
    cairo_curve_to(cr, s * .92, -.45, s * .9, -.1, s * .86, .12);
    cairo_line_to(cr, s * .76, .05);
    cairo_curve_to(cr, s * .76, -.3, s * .7, -.55, s * .6, -.75);
    cairo_close_path(cr);
    SetRgba(cr, hair);
    cairo_fill(cr);
  }
  // the moustache curls up at both ends, over the smile
  for (int s = -1; s <= 1; s += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, .38);
    cairo_curve_to(cr, s * .12, .33, s * .26, .36, s * .34, .42);
    cairo_curve_to(cr, s * .4, .44, s * .44, .38, s * .42, .3);
    cairo_curve_to(cr, s * .46, .4, s * .4, .52, s * .3, .48);
    cairo_curve_to(cr, s * .22, .45, s * .1, .44, 0, .45);
    cairo_close_path(cr);
    SetRgba(cr, hair);
    cairo_fill(cr);
  }
}

// The number n, which must not be negative, picks the features through separate remainders, so
// neighbouring numbers differ in several ways at once. For n = 7 the wrap is tall (7 % 3 = 1),
// there is no tail (7 % 4 = 3), and it has dots (odd), a green stone, a plume (7 % 5 = 2) and
// pearls (7 >= 5).
void DrawTurban(HeadPen& pen, int n, const Rgb& c, bool tail) {
  Canvas& cv = pen.cv;
  cairo_t* cr = cv.cr();
  const int wrap = n % 3;  // 0 rounded, 1 tall, 2 flat and wide
  const double top = wrap == 1 ? -1.58 : wrap == 2 ? -1.34 : -1.44;
  const double half = wrap == 2 ? 1.05 : .95;
  auto shape = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, -.92, -.5);
    cairo_curve_to(cr, -half * 1.1, -.95, -half * .7, top, 0, top);
    cairo_curve_to(cr, half * .7, top, half * 1.1, -.95, .92, -.5);
    cairo_curve_to(cr, .5, -.64, -.5, -.64, -.92, -.5);
    cairo_close_path(cr);
  };
  // Drawn before the dome, which then covers the place where the tail is attached.
  if (tail && n % 4 != 3) {  // the tail hanging behind the left ear
    cairo_new_path(cr);
    cairo_move_to(cr, -.75, -.7);
    cairo_curve_to(cr, -1.15, -.4, -1.2, .3, -1.05, .75);
    cairo_line_to(cr, -.85, .7);
    cairo_curve_to(cr, -.95, .2, -.9, -.3, -.6, -.6);
    cairo_close_path(cr);
    LitFillOutlined(cv, c.Darker(.12), pen.line);
  }
  FillThenClip(pen, shape, c);
  Rgb fold = c.Darker(.22);
  for (int k = 0; k < 4 + wrap; ++k) {  // the wraps cross the turban diagonally
    // Spreads the folds evenly from the lower edge towards the top. For wrap 0 the step is .82 / 4
    // = .205, giving -.62, -.825, -1.03 and -1.235. Their ends lie beyond the cloth and are
    // trimmed by the clip.
    double y = -.62 - k * (top + .62) / -(4.0 + wrap);
    Curve(cr, {-1.1, y + .05}, {-.4, y - .35}, {.3, y - .2}, {1.1, y - .55});
  }
  SetRgba(cr, fold, .8);
  cairo_set_line_width(cr, pen.line * 1.1);
  cairo_stroke(cr);
  // Odd numbers get dots in a pale shade of the cloth and 0 gets gold ones; even numbers from 2
  // stay plain.
  if (n % 2 == 1 || n == 0) {  // a pattern of dots
    Rgb dot = n == 0 ? ColorByName("gold") : c.Lighter(.55);
    for (int i = 0; i < 22; ++i) {
      // Integer division makes i / 6 the row and i % 6 the column. Odd rows shift by .17, half the
      // spacing, and the fourth row holds the last 4 of the 22 dots.
      double x = -.85 + (i % 6) * .34 + (i / 6 % 2) * .17, y = -.75 - (i / 6) * .2;
      cv.Ellipse(x, y, .035, .035);
      cv.Fill(dot, .85);
    }
  }
  // The clip must go before the band, brooch and plume, as the band straddles the cloth's edge and
  // the plume rises above it.
  cairo_restore(cr);
  // a gold band along the lower edge
  cairo_move_to(cr, -.92, -.5);
  cairo_curve_to(cr, -.5, -.64, .5, -.64, .92, -.5);
  SetRgba(cr, ColorByName("gold"));
  cairo_set_line_width(cr, .08);
  cairo_stroke(cr);
  // the brooch, its stone and the plume rising from it
  const Rgb stone = ColorByName(n % 3 == 0 ? "red" : n % 3 == 1 ? "green" : "blue");
  const double by = -.95;
  // The plume goes first so that the brooch covers its root: it starts at -1.05 and the brooch
  // reaches up to -1.14. Its tip is set .04 above the turban's top, so it follows the wrap's
  // height. Numbers such as 4 and 9 have none.
  if (n % 5 != 4) {
    cairo_new_path(cr);
    cairo_move_to(cr, .05, by - .1);
    cairo_curve_to(cr, .25, by - .5, .15, by - .75, .32, top - .04);
    cairo_curve_to(cr, .05, by - .6, .0, by - .45, -.05, by - .1);
    cairo_close_path(cr);
    LitFillOutlined(cv, ColorByName(n % 2 ? "white" : "cream"), pen.line * .8);
  }
  cv.Ellipse(0, by, .16, .19);
  LitFillOutlined(cv, ColorByName("gold"), pen.line * .8);
  cv.Ellipse(0, by, .08, .1);
  LitFillOutlined(cv, stone, pen.line * .5);
  if (n >= 5) {  // a string of pearls hanging from the brooch
    for (int i = 0; i < 7; ++i) {
      // The angles run from .15 pi to .85 pi, where the sine is positive and y points down, so the
      // string sags: about -.87 at its ends and -.72 in the middle.
      double a = M_PI * (.15 + .7 * i / 6);
      cv.Ellipse(std::cos(a) * .5, by + std::sin(a) * .28 - .05, .04, .04);
      cv.Fill(ColorByName("ivory"));
    }
  }
}

// The order is the layering: the face hides the inner half of the ears, hair or turban goes over
// the face, and the bindi goes last. A negative turban number means no turban. The jewels flag
// controls the bride's tikka and bindi, while her earrings are drawn regardless.
void DrawCastHead(HeadPen& pen, Person who, int turban, bool jewels) {
  Canvas& cv = pen.cv;
  cairo_t* cr = cv.cr();
  const bool bride = who == Person::kBride;
  const Rgb skin = ColorByName(bride ? "skin" : "skin2"), hair = ColorByName("hair");
  for (int s = -1; s <= 1; s += 2) {
    cv.Ellipse(s * .86, .08, .13, .2);
    LitFillOutlined(cv, skin, pen.line);
  }
  FacePath(cr);
  LitFillOutlined(cv, skin, pen.line);
  if (bride)
    for (int s = -1; s <= 1; s += 2) {  // earrings
      cv.Ellipse(s * .9, .33, .07, .1);
      LitFillOutlined(cv, ColorByName("gold"), pen.line * .6);
    }
  // The blush comes before the eyes and mouth, so it tints the skin without veiling them.
  for (int s = -1; s <= 1; s += 2) Glow(cv, {s * .52, .34}, .2, .13, ColorByName("rose"), .45);
  for (int s = -1; s <= 1; s += 2) {
    DrawEye(pen, s * EyeDx(who), who, ColorByName("brown"));
    cairo_new_path(cr);  // brows
    cairo_move_to(cr, s * .16, -.27);
    cairo_curve_to(cr, s * .26, -.4, s * .45, -.42, s * .6, -.3);
    SetRgba(cr, hair.Lighter(.1));
    cairo_set_line_width(cr, bride ? .05 : .08);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, -.02, .18);  // the nose
  cairo_curve_to(cr, .05, .28, .08, .32, .0, .34);
  SetRgba(cr, skin.Darker(.3));
  cairo_set_line_width(cr, pen.line * .8);
  cairo_stroke(cr);
  DrawSmile(pen, who, ColorByName("#D2506A"));
  if (bride) {
    DrawBrideHairFront(pen, hair, jewels);
    if (jewels) {
      cv.Ellipse(0, -.3, .045, .045);  // bindi
      cv.Fill(ColorByName("red"));
    }
  } else {
    DrawGroomFace(pen);
    if (turban >= 0) DrawTurban(pen, turban, ColorByName("saffron"), true);
  }
}

// The fingers point along (cos angle, sin angle) in the caller's space, so 0 points towards +x.
// The size scales the whole hand and must not be zero, as the line width is divided by it.
void DrawCastHand(Canvas& cv, Point wrist, double angle, double size, const Rgb& skin,
                  double line) {
  cairo_t* cr = cv.cr();
  cairo_save(cr);
  cairo_translate(cr, wrist.x, wrist.y);
  cairo_rotate(cr, angle - M_PI / 2);  // the hand's own frame points down its +y
  cairo_scale(cr, size, size);
  // The frame's scale also enlarges line widths, so dividing here keeps the outline at the width
  // the caller asked for.
  const double lw = line / size;
  auto pieces = [&] {
    cv.Ellipse(0, .42, .3, .3);  // palm
    for (int i = 0; i < 4; ++i) {
      // The two middle fingers are longer, .36 against .3, and multiplying the tip's x by 1.1 fans
      // them slightly apart.
      double x = -.2 + i * .135, len = i == 0 || i == 3 ? .3 : .36;
      cv.Capsule({x, .55}, {x * 1.1, .55 + len}, .07);
    }
    cv.Capsule({.22, .35}, {.42, .62}, .075);  // thumb
  };
  // The dark stroke goes first at double width, and the skin then covers its inner half along with
  // the lines where palm and fingers overlap. What is left is one outline around the joined shape,
  // as wide as line.
  pieces();
  SetRgba(cr, skin.Darker(.45));
  cairo_set_line_width(cr, 2 * lw);
  cairo_stroke(cr);
  // The stroke used up the path, so the pieces are built again for the fill.
  pieces();
  SetRgba(cr, skin);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
