// The Ganpati idol and its tilak, in the stage's coordinates (y up).
#include <cmath>
#include <utility>

#include "layers.h"
#include "shading.h"

namespace assetgen {
namespace {

// The idol seated on a lotus cushion: four arms (the upper ones holding a lotus and a goad, the
// lower ones blessing and holding a sweet), big ears, the trunk curling to one side, a crown, and
// the forehead at (372, 673) left bare for the tilak.
void GanpatiIdol(Canvas& cv) {
  cairo_t* cr = cv.cr();
  const Rgb body = ColorByName("saffron"), gold = ColorByName("gold");
  auto limb = [&](Point a, Point b, double r) {
    cv.Capsule(a, b, r);
    LitFillOutlined(cv, body, 2.5);
  };
  for (int i = 0; i < 9; ++i) {  // the lotus cushion's petals
    const double x = 262 + i * 29;
    cv.Ellipse(x, 382, 22, 30);
    LitFillOutlined(cv, ColorByName(i % 2 ? "pink" : "rose"), 2);
  }
  cv.RoundRect(262, 352, 232, 36, 16);
  LitFillOutlined(cv, ColorByName("red"), 2.5);
  for (const double s : {-1.0, 1.0}) {  // the upper arms, raised
    limb({378 + s * 70, 560}, {378 + s * 118, 600}, 15);
    limb({378 + s * 118, 600}, {378 + s * 124, 650}, 13);
  }
  cv.Ellipse(378 - 124, 668, 24, 20);  // a lotus in the upper left hand
  LitFillOutlined(cv, ColorByName("pink"), 2);
  cv.Capsule({378 + 124, 640}, {378 + 124, 712}, 4);  // a goad in the upper right
  LitFillOutlined(cv, gold, 1.5);
  cv.Polygon({{378 + 124, 722}, {378 + 136, 704}, {378 + 124, 708}, {378 + 112, 704}});
  LitFillOutlined(cv, gold, 1.5);
  cv.Ellipse(378, 470, 92, 86);  // the belly
  LitFillOutlined(cv, body, 3);
  cairo_move_to(cr, 290, 430);  // the dhoti over the lap
  cairo_curve_to(cr, 330, 400, 430, 400, 468, 430);
  cairo_line_to(cr, 470, 395);
  cairo_line_to(cr, 286, 395);
  cairo_close_path(cr);
  LitFillOutlined(cv, ColorByName("red"), 2);
  cv.Capsule({280, 404}, {476, 404}, 22);  // crossed legs
  LitFillOutlined(cv, body.Darker(.05), 2.5);
  cv.Capsule({300, 540}, {456, 520}, 6);  // the sash
  LitFillOutlined(cv, gold, 1.5);
  for (const double s : {-1.0, 1.0}) {  // the lower arms
    limb({378 + s * 78, 540}, {378 + s * 106, 470}, 16);
  }
  cv.Ellipse(378 + 110, 462, 20, 24);  // the right palm, raised in blessing
  LitFillOutlined(cv, body.Lighter(.15), 2);
  cv.Ellipse(378 - 110, 452, 26, 14);  // the left hand's bowl of sweets
  LitFillOutlined(cv, gold, 2);
  for (int k = -1; k <= 1; ++k) {
    cv.Ellipse(378 - 110 + k * 12, 466, 9, 9);
    LitFillOutlined(cv, ColorByName("cream"), 1.2);
  }
  for (const double s : {-1.0, 1.0}) {  // ears, behind the head
    cv.Ellipse(375 + s * 84, 640, 56, 64);
    LitFillOutlined(cv, body.Lighter(.18), 3);
    cv.Ellipse(375 + s * 88, 636, 36, 42);
    cv.Fill(ColorByName("pink"), .55);
  }
  cv.Ellipse(375, 644, 64, 62);  // the head
  LitFillOutlined(cv, body, 3);
  for (const auto& [colour, width] : {std::pair{body.Darker(.4), 30.0}, {body, 24.0}}) {
    cairo_move_to(cr, 374, 620);  // the trunk curls down and to the right
    cairo_curve_to(cr, 366, 560, 340, 540, 372, 520);
    cairo_curve_to(cr, 392, 508, 410, 526, 398, 540);
    cv.Stroke(colour, width);
  }
  cv.Polygon({{398, 612}, {418, 596}, {404, 620}});  // a tusk
  LitFillOutlined(cv, ColorByName("ivory"), 1.5);
  for (const double s : {-1.0, 1.0}) {
    cv.Ellipse(375 + s * 26, 650, 10, 8);
    LitFillOutlined(cv, ColorByName("white"), 1.2);
    cv.Ellipse(375 + s * 26, 649, 5, 5);
    cv.Fill(ColorByName("black"));
    cairo_move_to(cv.cr(), 375 + s * 16, 664);
    cairo_curve_to(cv.cr(), 375 + s * 24, 670, 375 + s * 32, 670, 375 + s * 38, 664);
    cv.Stroke(body.Darker(.45), 3);
  }
  for (int i = 0; i <= 10; ++i) {  // a marigold garland round the neck
    const double a = M_PI * (1.1 + .8 * i / 10);
    cv.Ellipse(378 + std::cos(a) * 70, 590 + std::sin(a) * 40, 9, 9);
    LitFillOutlined(cv, ColorByName(i % 2 ? "yellow" : "orange"), 1.2);
  }
  cv.Polygon({{328, 696}, {422, 696}, {410, 722}, {392, 716}, {375, 733}, {358, 716}, {340, 722}});
  LitFillOutlined(cv, gold, 2.5);  // the crown
  cv.Ellipse(375, 708, 7, 7);
  LitFillOutlined(cv, ColorByName("red"), 1.2);
}

}  // namespace

bool DrawGanpatiLayer(Canvas& cv, const LayerRequest& r) {
  if (r.part == "idol") {
    GanpatiIdol(cv);
  } else if (r.part == "tilak") {
    cairo_move_to(cv.cr(), -12, 12);
    cairo_curve_to(cv.cr(), -12, -14, 12, -14, 12, 12);
    cv.Stroke(ColorByName("red"), 5);
    cv.Ellipse(0, -2, 4, 6);
    cv.Fill(ColorByName("red"));
  } else {
    return false;
  }
  return true;
}

}  // namespace assetgen
