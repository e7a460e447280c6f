#include "people.h"

#include <algorithm>
#include <cmath>

#include "scenery.h"

namespace assetgen {
namespace {

// Body proportions of a casual dress-up game: the head is a fifth of the height, the body slim.
constexpr double kEyesAbove = .885, kHeadR = .1;

struct Body {
  Canvas& cv;
  double cx, base, h, line;
  // (x, y) in heights from the feet, y up, to pixels
  Point P(double x, double y) const { return {cx + x * h, base - y * h}; }
  void Move(double x, double y) const {
    Point p = P(x, y);
    cairo_move_to(cv.cr(), p.x, p.y);
  }
  void Line(double x, double y) const {
    Point p = P(x, y);
    cairo_line_to(cv.cr(), p.x, p.y);
  }
  void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) const {
    Point a = P(x1, y1), b = P(x2, y2), c = P(x3, y3);
    cairo_curve_to(cv.cr(), a.x, a.y, b.x, b.y, c.x, c.y);
  }
};

void Arm(const Body& b, int s, const Rgb& sleeve, const Rgb& skin, bool bare) {
  Point shoulder = b.P(s * .085, .735), elbow = b.P(s * .118, .6), wrist = b.P(s * .115, .475);
  const double w = b.h * (bare ? .019 : .027);
  // one smooth stroke, its outline first, so the elbow shows no seam
  auto path = [&] {
    cairo_move_to(b.cv.cr(), shoulder.x, shoulder.y);
    cairo_curve_to(b.cv.cr(), elbow.x, elbow.y - b.h * .03, elbow.x, elbow.y + b.h * .03, wrist.x,
                   wrist.y);
  };
  const Rgb c = bare ? skin : sleeve;
  path();
  b.cv.Stroke(c.Darker(.45), 2 * w + 2 * b.line, .9);
  path();
  b.cv.Stroke(c, 2 * w);
  if (bare)
    for (int k = 0; k < 3; ++k) {  // bangles
      Point p = b.P(s * .116, .5 + k * .012);
      b.cv.Ellipse(p.x, p.y, w * 1.15, w * .35);
      b.cv.Stroke(ColorByName(k % 2 ? "gold" : "red"), b.line * 1.2);
    }
  DrawCastHand(b.cv, wrist, M_PI / 2 + s * .12, b.h * .065, skin, b.line);
}

void Head(const Body& b, Person who, bool back_only) {
  // the groom's head is a little smaller, so his turban's plume stays inside his height
  const double r = b.h * (who == Person::kGroom ? .094 : kHeadR);
  InHeadFrame(b.cv, b.P(0, kEyesAbove), r, false, [&](HeadPen& pen) {
    if (back_only)
      DrawBrideHairBack(pen, ColorByName("hair"));
    else
      DrawCastHead(pen, who);
  });
}

void Neck(const Body& b, const Rgb& skin) {
  Point top = b.P(-.024, kEyesAbove - kChinY * kHeadR + .01);
  b.cv.RoundRect(top.x, top.y, b.h * .048, b.h * .07, b.h * .015);
  b.cv.Fill(skin.Darker(.08));
}

void Bride(const Body& b, const Rgb& outfit) {
  Canvas& cv = b.cv;
  cairo_t* cr = cv.cr();
  const Rgb skin = ColorByName("skin"), gold = ColorByName("gold");
  Head(b, Person::kBride, true);
  Neck(b, skin);
  b.Move(-.09, .745);  // the blouse
  b.CurveTo(-.1, .68, -.07, .62, -.058, .585);
  b.Line(.058, .585);
  b.CurveTo(.07, .62, .1, .68, .09, .745);
  b.CurveTo(.05, .765, -.05, .765, -.09, .745);
  cairo_close_path(cr);
  LitFillOutlined(cv, outfit.Darker(.1), b.line);
  b.Move(-.062, .57);  // the lehenga, flaring from the waist to the floor
  b.CurveTo(-.1, .4, -.2, .15, -.235, .035);
  b.CurveTo(-.12, .0, .12, .0, .235, .035);
  b.CurveTo(.2, .15, .1, .4, .062, .57);
  cairo_close_path(cr);
  LitFillOutlined(cv, outfit, b.line);
  for (int k = -3; k <= 3; ++k) {  // pleats
    b.Move(k * .012, .56);
    b.CurveTo(k * .03, .35, k * .06, .15, k * .07, .03);
  }
  cv.Stroke(outfit.Darker(.25), b.line * .8, .6);
  b.Move(-.225, .07);  // the gold border above the hem
  b.CurveTo(-.12, .035, .12, .035, .225, .07);
  cv.Stroke(gold, b.h * .018);
  Rng rng("lehenga");
  for (int i = 0; i < 26; ++i) {  // gold buti
    double y = rng.Range(.12, .52), half = .06 + (.56 - y) * .36;
    Point p = b.P(rng.Range(-half, half) * .85, y);
    cv.Ellipse(p.x, p.y, b.h * .006, b.h * .006);
    cv.Fill(gold.Lighter(.2), .9);
  }
  b.Move(-.062, .57);  // waistband
  b.Line(.062, .57);
  cv.Stroke(gold, b.h * .012);
  // the sheer dupatta over her left shoulder, falling behind the right hip
  b.Move(.07, .76);
  b.CurveTo(.02, .6, -.1, .42, -.17, .22);
  b.Line(-.12, .2);
  b.CurveTo(-.05, .4, .06, .58, .1, .72);
  cairo_close_path(cr);
  cv.Fill(outfit.Lighter(.45), .55);
  b.Move(.07, .76);
  b.CurveTo(.02, .6, -.1, .42, -.17, .22);
  cv.Stroke(gold, b.line * 1.2);
  for (int s = -1; s <= 1; s += 2) Arm(b, s, outfit, skin, true);
  Point neck = b.P(0, .745);  // necklace
  cairo_arc(cr, neck.x, neck.y - b.h * .02, b.h * .04, M_PI * .15, M_PI * .85);
  cv.Stroke(gold, b.h * .01);
  Head(b, Person::kBride, false);
}

void Groom(const Body& b, const Rgb& outfit) {
  Canvas& cv = b.cv;
  cairo_t* cr = cv.cr();
  const Rgb skin = ColorByName("skin2"), gold = ColorByName("gold");
  const Rgb trousers = ColorByName("ivory");
  for (int s = -1; s <= 1; s += 2) {  // churidar legs and pointed mojari
    Point hip = b.P(s * .042, .34), ankle = b.P(s * .04, .035);
    cv.Capsule(hip, ankle, b.h * .026);
    LitFillOutlined(cv, trousers, b.line);
    b.Move(s * .015, .03);
    b.CurveTo(s * .03, .05, s * .07, .04, s * .09, .035);
    b.CurveTo(s * .1, .045, s * .105, .03, s * .09, .012);
    b.Line(s * .015, .005);
    cairo_close_path(cr);
    LitFillOutlined(cv, gold, b.line);
  }
  Neck(b, skin);
  b.Move(-.1, .745);  // the sherwani, to the knees
  b.CurveTo(-.11, .6, -.12, .45, -.13, .3);
  b.CurveTo(-.05, .28, .05, .28, .13, .3);
  b.CurveTo(.12, .45, .11, .6, .1, .745);
  b.CurveTo(.05, .765, -.05, .765, -.1, .745);
  cairo_close_path(cr);
  LitFillOutlined(cv, outfit, b.line);
  b.Move(0, .76);  // the opening and its buttons
  b.Line(0, .29);
  cv.Stroke(outfit.Darker(.3), b.line);
  for (int i = 0; i < 6; ++i) {
    Point p = b.P(.008, .72 - i * .065);
    cv.Ellipse(p.x, p.y, b.h * .007, b.h * .007);
    LitFillOutlined(cv, gold, b.line * .5);
  }
  b.Move(-.125, .33);  // embroidered hem
  b.CurveTo(-.05, .31, .05, .31, .125, .33);
  cv.Stroke(gold, b.h * .012);
  b.Move(.09, .75);  // the stole over his shoulder
  b.CurveTo(.03, .6, -.05, .5, -.11, .4);
  cv.Stroke(ColorByName("maroon"), b.h * .03, .9);
  Point collar = b.P(-.03, .775);  // the high gold collar
  cv.RoundRect(collar.x, collar.y, b.h * .06, b.h * .03, b.h * .01);
  LitFillOutlined(cv, gold, b.line * .8);
  for (int s = -1; s <= 1; s += 2) Arm(b, s, outfit.Darker(.06), skin, false);
  Head(b, Person::kGroom, false);
}

}  // namespace

void DrawPerson(Canvas& cv, Person who, double cx, double base_y, double height,
                const Rgb& outfit) {
  Body b{cv, cx, base_y, height, std::max(1.2, height * .005)};
  GroundShadow(cv, cx, base_y - height * .01, height * .2, height * .03);
  if (who == Person::kBride)
    Bride(b, outfit);
  else
    Groom(b, outfit);
}

void DrawSeatedPerson(Canvas& cv, Person who, Point eyes, double r, const Rgb& outfit) {
  const bool bride = who == Person::kBride;
  const Rgb skin = ColorByName(bride ? "skin" : "skin2"), gold = ColorByName("gold");
  // the head is drawn taller, the body not: see kTallHead
  if (bride)
    InHeadFrame(
        cv, eyes, r, true, [&](HeadPen& pen) { DrawBrideHairBack(pen, ColorByName("hair")); },
        kTallHead);
  InHeadFrame(cv, eyes, r, true, [&](HeadPen& pen) {
    cairo_t* cr = cv.cr();
    const double line = pen.line;
    cairo_scale(cr, 1.15, 1);             // a little broader than the head's units
    cv.RoundRect(-.22, .7, .44, .8, .1);  // neck
    cv.Fill(skin.Darker(.08));
    // shins down to the feet, which rest on the carpet in front of the chair
    const double feet = bride ? 9.4 : 9.0, hem = bride ? 9.25 : 4.8;
    for (int s = -1; s <= 1; s += 2) {
      cv.Capsule({s * .55, 4.3}, {s * .5, feet - .25}, .3);
      LitFillOutlined(cv, bride ? skin : ColorByName("ivory"), line);
      cv.Ellipse(s * .55, feet, .42, .22);
      LitFillOutlined(cv, gold, line);
    }
    cairo_new_path(cr);  // the torso
    cairo_move_to(cr, -1.0, 1.4);
    cairo_curve_to(cr, -1.05, 2.1, -.75, 2.8, -.7, 3.3);
    cairo_line_to(cr, .7, 3.3);
    cairo_curve_to(cr, .75, 2.8, 1.05, 2.1, 1.0, 1.4);
    cairo_curve_to(cr, .5, 1.2, -.5, 1.2, -1.0, 1.4);
    cairo_close_path(cr);
    LitFillOutlined(cv, bride ? outfit.Darker(.1) : outfit, line);
    cairo_new_path(cr);  // the lap: a lehenga to the floor, or a sherwani to the knees
    if (bride) {
      cairo_move_to(cr, -.72, 3.1);
      cairo_curve_to(cr, -1.4, 4.5, -1.9, 7.0, -2.0, hem);
      cairo_curve_to(cr, -1.0, hem + .3, 1.0, hem + .3, 2.0, hem);
      cairo_curve_to(cr, 1.9, 7.0, 1.4, 4.5, .72, 3.1);
    } else {
      cairo_move_to(cr, -.75, 3.1);
      cairo_curve_to(cr, -1.2, 3.6, -1.4, 4.2, -1.45, 4.8);
      cairo_curve_to(cr, -.6, 5.0, .6, 5.0, 1.45, 4.8);
      cairo_curve_to(cr, 1.4, 4.2, 1.2, 3.6, .75, 3.1);
    }
    cairo_close_path(cr);
    LitFillOutlined(cv, outfit, line);
    const double edge = bride ? 1.9 : 1.4;  // the gold border above the hem
    cairo_move_to(cr, -edge, hem - .3);
    cairo_curve_to(cr, -.8, hem, .8, hem, edge, hem - .3);
    cv.Stroke(gold, .18);
    if (bride) {  // the dupatta over her head's back and shoulder
      cairo_move_to(cr, .9, 1.2);
      cairo_curve_to(cr, .6, 2.5, -.6, 3.5, -1.5, 5.5);
      cv.Stroke(gold, line * 1.5);
    } else {
      cairo_move_to(cr, 0, 1.0);
      cairo_line_to(cr, 0, 4.9);
      cv.Stroke(outfit.Darker(.3), line);
      cv.RoundRect(-.3, 1.1, .6, .3, .1);  // collar
      LitFillOutlined(cv, gold, line);
    }
    for (int s = -1; s <= 1; s += 2) {  // arms down to hands folded in the lap
      cv.Capsule({s * .95, 1.6}, {s * 1.1, 2.6}, bride ? .2 : .28);
      LitFillOutlined(cv, bride ? skin : outfit.Darker(.06), line);
      cv.Capsule({s * 1.1, 2.6}, {s * .35, 3.4}, bride ? .19 : .26);
      LitFillOutlined(cv, bride ? skin : outfit.Darker(.06), line);
    }
    DrawCastHand(cv, {-.3, 3.35}, .1, .55, skin, line);
    DrawCastHand(cv, {.3, 3.35}, M_PI - .1, .55, skin, line);
  });
  InHeadFrame(
      cv, eyes, r, true,
      [&](HeadPen& pen) {
        DrawCastHead(pen, who, 0, !bride);  // her tilak takes the maang tikka's place
      },
      kTallHead);
}

void DrawPersonOnCall(Canvas& cv, Person who, double cx, double eyes_y, double height,
                      const Rgb& outfit) {
  cairo_t* cr = cv.cr();
  // The window's foot stays a little above the picture's bottom edge, below the waist.
  const double w = height * .38, x0 = cx - w / 2, top = eyes_y - height * .19;
  const double foot = std::min(cv.height() - height * .05, eyes_y + height * .45);
  const double bezel = height * .028, r = height * .06;
  const Rgb case_colour = ColorByName("navy");
  WithDropShadow(
      cv,
      [&] {
        cv.RoundRect(x0 - bezel, top - bezel, w + 2 * bezel, foot - top + 2 * bezel, r + bezel);
        LitFillOutlined(cv, case_colour, OutlineWidth(cv));
        cairo_save(cr);  // the caller's own room, seen through the screen
        cv.RoundRect(x0, top, w, foot - top, r);
        cairo_clip(cr);
        Wall(cv, ColorByName("peach").Lighter(.3), ColorByName("blush"), foot, 0);
        DrawPerson(cv, who, cx, eyes_y + height * kEyesAbove, height, outfit);
        cairo_restore(cr);
        cv.Ellipse(cx, top - bezel / 2, bezel * .22, bezel * .22);  // the front camera
        cv.Fill(case_colour.Lighter(.4));
        cv.RoundRect(x0 - bezel, top - bezel, w + 2 * bezel, (foot - top) * .4, r + bezel);
        Gloss(cv, .12);
      },
      0, 5, 8, .35);
}

}  // namespace assetgen
