/*
 * Builds flat cartoon figures from a few filled shapes, each laid over the ones before it, so the
 * drawing order decides what hides what. DrawPerson places arms, then clothes, then calls
 * DrawHead, and every measure is a fraction of the figure's height or the head's radius.
 */
#include "people.h"

#include <cmath>

namespace assetgen {

void DrawHead(Canvas& cv, Person who, double cx, double cy, double r) {
  Rgb hair = ColorByName("hair"), skin = ColorByName("skin");
  if (who == Person::kBride) {
    cv.Ellipse(cx, cy - r * .1, r * 1.12, r * 1.12);
    cv.FillOutlined(hair);
  }
  cv.Ellipse(cx, cy, r * .88, r);
  cv.FillOutlined(skin);
  if (who == Person::kGroom) {
    cv.Ellipse(cx, cy - r * .78, r * 1.0, r * .5);
    cv.FillOutlined(ColorByName("saffron"));
  } else {
    // With y pointing down, angles between pi and 2 pi run over the top, so this thick arc makes a
    // hairline above the face drawn before it.
    cairo_arc(cv.cr(), cx, cy - r * .2, r * .9, M_PI * 1.05, M_PI * 1.95);
    cv.Stroke(hair, r * .35);
    cv.Ellipse(cx, cy - r * .35, r * .1, r * .1);
    cv.Fill(ColorByName("red"));
  }
  for (int s = -1; s <= 1; s += 2) {
    cv.Ellipse(cx + s * r * .33, cy, r * .1, r * .12);
    cv.Fill(ColorByName("black"));
  }
  cairo_arc(cv.cr(), cx, cy + r * .3, r * .28, M_PI * .2, M_PI * .8);
  cv.Stroke(ColorByName("maroon"), std::max(2.0, r * .08));
}

void DrawPerson(Canvas& cv, Person who, double cx, double base_y, double height,
                const Rgb& outfit) {
  double h = height, head = h * .1;
  // For a height of 100 the neck is 79 above base_y and the head's centre 88.5 above it.
  double neck_y = base_y - h + head * 2.1;
  Rgb skin = ColorByName("skin");
  // arms behind the body
  for (int s = -1; s <= 1; s += 2) {
    cv.Capsule({cx + s * h * .14, neck_y + h * .06}, {cx + s * h * .2, neck_y + h * .38}, h * .035);
    cv.FillOutlined(who == Person::kBride ? skin : outfit.Darker(.1));
  }
  if (who == Person::kBride) {
    cv.Polygon({{cx - h * .13, neck_y},
                {cx + h * .13, neck_y},
                {cx + h * .15, neck_y + h * .3},
                {cx + h * .3, base_y - h * .03},
                {cx - h * .3, base_y - h * .03},
                {cx - h * .15, neck_y + h * .3}});
    cv.FillOutlined(outfit);
    // The skirt is about .27 h wide on each side at this level, so the trim ends at its edges.
    cairo_move_to(cv.cr(), cx - h * .27, base_y - h * .12);
    cairo_line_to(cv.cr(), cx + h * .27, base_y - h * .12);
    cv.Stroke(ColorByName("gold"), std::max(2.0, h * .015));
  } else {
    cv.RoundRect(cx - h * .14, neck_y, h * .28, h * .5, h * .06);
    cv.FillOutlined(outfit);
    for (int s = -1; s <= 1; s += 2) {
      // The legs start .02 h above the coat's lower edge and are painted over it, which leaves no
      // gap.
      cv.RoundRect(cx + (s < 0 ? -h * .12 : h * .01), neck_y + h * .48, h * .11,
                   base_y - neck_y - h * .5, h * .03);
      cv.FillOutlined(ColorByName("ivory"));
    }
  }
  DrawHead(cv, who, cx, neck_y - head * .95, head);
}

}  // namespace assetgen
