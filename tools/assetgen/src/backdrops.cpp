/*
 * Paints a full-canvas scene chosen by name. DrawScene looks the name up in one table, packs the
 * canvas, colours, horizon and seed into a Place and hands it to the matching painter; IsScene
 * asks the same table without drawing. A painter works from back to front, so the order of its
 * calls decides what covers what. Positions across mostly hang on the middle 768 columns, and
 * heights on the horizon or on fixed rows. The painters share the canvas's one cairo context, so a
 * path left behind by one shape would join the next.
 */
#include "backdrops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "scenery.h"
#include "shading.h"
#include "shapes.h"

namespace assetgen {
namespace {

// What a portrait screen shows of a 1280-wide backdrop: the middle 768 columns.
constexpr double kViewLeft = 256, kViewRight = 1024;

// What one painter gets for one call. The canvas is borrowed, while the colours and seed are
// copies. w() and h() give the drawing space as shown, not the file's pixels, so painters need no
// arithmetic for a squeezed canvas.
struct Place {
  Canvas& cv;
  SceneColors c;
  double horizon;  // in pixels
  std::string seed;
  double w() const { return cv.width(); }
  double h() const { return cv.height(); }
};

// Two pillars framing the view, an arched window between them, drapes and garlands.
void Hall(const Place& p) {
  Wall(p.cv, p.c.top, p.c.top.Mix(p.c.bottom, .55), p.horizon, 0);
  const Rgb stone = ColorByName("cream").Mix(p.c.top, .3);
  // The height follows the horizon: at row 800 it is (800 - 150) * .78 = 507. It is positive only
  // while the horizon lies lower than row 150.
  const double window_h = (p.horizon - 150) * .78;
  ArchedWindow(p.cv, p.w() / 2, p.horizon - 110, 300, window_h, stone.Darker(.1),
               ColorByName("sky"));
  // These stand at x 216 and 1064, 40 columns outside the portrait view on either side.
  for (double x : {kViewLeft - 40, kViewRight + 40})
    ArchedWindow(p.cv, x, p.horizon - 110, 220, window_h * .85, stone.Darker(.1),
                 ColorByName("sky"));
  Floor(p.cv, p.c.bottom.Mix(ColorByName("cream"), .25), p.horizon, false);
  const double beam = 96;
  // The 60.0 has to stay a double: a braced list in a range-for needs one element type, and a
  // plain 60 would not compile beside the doubles.
  for (double x : {kViewLeft + 70, kViewRight - 70, 60.0, p.w() - 60})
    Pillar(p.cv, x, beam, p.horizon + 40, 58, stone);
  // The beam covers rows 56 to 100, so it overlaps the row 96 given to the pillars and must follow
  // them. It runs 20 past both sides, which keeps its rounded ends out of the picture.
  p.cv.RoundRect(-20, beam - 40, p.w() + 40, 44, 6);
  LitFillOutlined(p.cv, stone.Darker(.05), 2);
  // Both drapes name their outer x first, 296 to 486 here and 984 to 794 in the next call, which
  // makes them mirror images.
  Drape(p.cv, kViewLeft + 40, kViewLeft + 230, beam, p.horizon + 30,
        p.c.accent.Mix(p.c.bottom, .3));
  Drape(p.cv, kViewRight - 40, kViewRight - 230, beam, p.horizon + 30,
        p.c.accent.Mix(p.c.bottom, .3));
  Garland(p.cv, {kViewLeft + 70, beam + 10}, {p.w() / 2, beam + 10}, 70, 10);
  Garland(p.cv, {p.w() / 2, beam + 10}, {kViewRight - 70, beam + 10}, 70, 10);
}

// A terrace under the night sky: a low wall, string lights between two posts, potted plants.
void Terrace(const Place& p) {
  NightSky(p.cv, p.horizon, p.seed);
  // a palace far away on the skyline
  for (int i = 0; i < 3; ++i) {
    // On a 1280-wide canvas the domes stand at x 384, 640 and 896, the middle one larger.
    const double x = p.w() * (.3 + .2 * i), r = i == 1 ? 70 : 46;
    p.cv.Ellipse(x, p.horizon - 150 - r * .6, r, r * 1.1);
    p.cv.Fill(ColorByName("#2A2460"));
    // The block starts at the dome's centre row and has the same colour, so the lower half of the
    // ellipse disappears into it.
    cairo_rectangle(p.cv.cr(), x - r, p.horizon - 150 - r * .6, 2 * r, 160);
    p.cv.Fill(ColorByName("#2A2460"));
  }
  Parapet(p.cv, p.horizon - 110, p.horizon + 4, ColorByName("#B79BD0"));
  Floor(p.cv, ColorByName("#8A6FB5"), p.horizon, false);
  for (double x : {kViewLeft + 20, kViewRight - 20}) {
    GroundShadow(p.cv, x, p.horizon - 110, 30, 8);
    // The height of horizon - 260 from row 150 ends the post at horizon - 110, the row where its
    // shadow lies and the one passed to the parapet.
    p.cv.RoundRect(x - 7, 150, 14, p.horizon - 260, 5);
    LitFillOutlined(p.cv, ColorByName("gold").Darker(.2), 2);
  }
  cairo_t* cr = p.cv.cr();
  for (int i = 0; i <= 14; ++i) {
    const double t = i / 14.0, x = kViewLeft + 20 + (kViewRight - kViewLeft - 40) * t;
    // 4t(1 - t) is 0 at both posts and 1 halfway, so the string hangs from row 156 down to 246 at
    // i = 7.
    const double y = 156 + 90 * 4 * t * (1 - t);
    // Stroke uses up the path, so each piece of string starts again from the previous point; the
    // first bulb has none.
    if (i > 0) {
      const double tp = (i - 1) / 14.0;
      cairo_move_to(cr, kViewLeft + 20 + (kViewRight - kViewLeft - 40) * tp,
                    156 + 90 * 4 * tp * (1 - tp));
      cairo_line_to(cr, x, y);
      p.cv.Stroke(ColorByName("charcoal"), 2, .8);
    }
    p.cv.Ellipse(x, y + 12, 22, 22);
    p.cv.Fill(ColorByName(i % 2 ? "gold" : "pink"), .18);
    p.cv.Ellipse(x, y + 12, 8, 10);
    LitFillOutlined(p.cv, ColorByName(i % 2 ? "yellow" : "pink"), 1.2);
  }
  for (double x : {kViewLeft - 80, kViewRight + 80}) PottedPlant(p.cv, x, p.horizon + 30, 190);
}

// A sitting room: a window with curtains, a lamp and a sofa against the wall.
void Room(const Place& p) {
  Wall(p.cv, p.c.top, p.c.bottom, p.horizon, 1);
  ArchedWindow(p.cv, p.w() * .62, p.horizon - 300, 260, 330, ColorByName("white"),
               ColorByName("sky"));
  // The drapes start at row 170 and the rod drawn after them covers rows 158 to 172, which hides
  // their upper edge.
  Drape(p.cv, p.w() * .62 - 220, p.w() * .62 - 120, 170, p.horizon - 240, p.c.accent.Lighter(.3));
  Drape(p.cv, p.w() * .62 + 220, p.w() * .62 + 120, 170, p.horizon - 240, p.c.accent.Lighter(.3));
  p.cv.RoundRect(p.w() * .62 - 240, 158, 480, 14, 7);
  LitFillOutlined(p.cv, ColorByName("gold"), 2);
  Floor(p.cv, ColorByName("wood").Lighter(.15), p.horizon, true);
  // a frame on the wall and a standing lamp by the sofa
  p.cv.RoundRect(kViewLeft + 60, 240, 150, 120, 6);
  LitFillOutlined(p.cv, ColorByName("gold"), 3);
  // The picture is inset by 14 on each side of the frame, 150 - 28 = 122 by 120 - 28 = 92. The
  // heart's 60-wide box shares its centre, (391, 300).
  p.cv.RoundRect(kViewLeft + 74, 254, 122, 92, 4);
  LitFillOutlined(p.cv, ColorByName("mint"), 1.5);
  DrawShape(p.cv, "heart", ColorByName("rose"), {kViewLeft + 105, 270, 60, 60});
  const double lamp = kViewRight - 80;
  GroundShadow(p.cv, lamp, p.horizon + 60, 50, 10);
  // The pole's 310 is the 250 above the horizon plus the 60 below it, so it ends on its shadow.
  // The shade comes later and covers the top 70.
  p.cv.RoundRect(lamp - 5, p.horizon - 250, 10, 310, 4);
  LitFillOutlined(p.cv, ColorByName("charcoal"), 1.5);
  p.cv.Polygon({{lamp - 40, p.horizon - 250},
                {lamp + 40, p.horizon - 250},
                {lamp + 60, p.horizon - 180},
                {lamp - 60, p.horizon - 180}});
  LitFillOutlined(p.cv, ColorByName("cream"), 2);
}

// The altar: a carved shrine arch on the wall, bells and a toran, pillars at the sides.
void Altar(const Place& p) {
  Wall(p.cv, p.c.top, p.c.top.Mix(p.c.bottom, .5), p.horizon, 1);
  const double cx = p.w() / 2, arch_foot = p.horizon - 10;
  cairo_t* cr = p.cv.cr();
  // Builds the path only, so a fill has to follow each call. The sides rise straight to top + half
  // * .9, row 364 for the first arch, and then curve to a point at top. That row must stay above
  // arch_foot, or the outline folds over itself.
  auto arch = [&](double half, double top) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half, arch_foot);
    cairo_line_to(cr, cx - half, top + half * .9);
    cairo_curve_to(cr, cx - half, top + half * .2, cx - half * .3, top + 30, cx, top);
    cairo_curve_to(cr, cx + half * .3, top + 30, cx + half, top + half * .2, cx + half,
                   top + half * .9);
    cairo_line_to(cr, cx + half, arch_foot);
    cairo_close_path(cr);
  };
  arch(260, 130);
  LitFillOutlined(p.cv, ColorByName("gold"), 3);
  // Each smaller arch is painted over the one before, leaving a gold band 260 - 225 = 35 wide at
  // the sides and a maroon one of 25.
  arch(225, 170);
  LitFillOutlined(p.cv, ColorByName("maroon"), 2.5);
  arch(200, 200);
  LitFillOutlined(p.cv, p.c.bottom.Darker(.35), 2);
  // a glowing halo where the idol sits
  for (int k = 0; k < 3; ++k) {
    // The discs have radii 190, 150 and 110 and overlap, so the glow builds towards the middle:
    // 12% in the outer ring, 23% in the next and 32% at the centre.
    p.cv.Ellipse(cx, p.horizon - 330, 190 - k * 40, 190 - k * 40);
    p.cv.Fill(ColorByName("yellow"), .12);
  }
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * M_PI * i / 16;
    p.cv.Ellipse(cx + std::cos(a) * 180, p.horizon - 330 + std::sin(a) * 180, 9, 9);
    p.cv.Fill(ColorByName("gold"), .7);
  }
  Floor(p.cv, p.c.bottom.Mix(ColorByName("maroon"), .25), p.horizon, false);
  for (double x : {kViewLeft + 40, kViewRight - 40, 40.0, p.w() - 40})
    Pillar(p.cv, x, 110, p.horizon + 30, 54, ColorByName("cream").Mix(p.c.top, .4));
  Toran(p.cv, kViewLeft + 20, kViewRight - 20, 104, 90, 15);
  for (double x : {cx - 150, cx + 150}) {
    cairo_move_to(cr, x, 116);
    // The cord ends at row 190, 4 rows inside the bell's box, so no gap opens between them.
    cairo_line_to(cr, x, 190);
    p.cv.Stroke(ColorByName("gold").Darker(.3), 3);
    DrawShape(p.cv, "bell", ColorByName("gold"), {x - 26, 186, 52, 52});
  }
}

// The mandap: a canopy on four posts, draped and garlanded, over a floor of tiles.
void Mandap(const Place& p) {
  Wall(p.cv, p.c.top, p.c.top.Mix(p.c.bottom, .4), p.horizon, 0);
  Floor(p.cv, p.c.bottom.Mix(ColorByName("cream"), .35), p.horizon, false);
  const Rgb post = ColorByName("gold").Lighter(.1);
  // back posts, smaller and higher: further away
  for (double x : {kViewLeft + 150, kViewRight - 150})
    Pillar(p.cv, x, 250, p.horizon + 10, 34, post.Darker(.15));
  cairo_t* cr = p.cv.cr();
  // With the view 768 wide, half is 344, and the canopy's lower edge reaches 30 further on both
  // sides.
  const double roof = 200, cx = p.w() / 2, half = (kViewRight - kViewLeft) / 2 - 40;
  cairo_move_to(cr, cx - half - 30, roof);
  cairo_curve_to(cr, cx - half * .6, roof - 40, cx - 80, 40, cx, 10);
  cairo_curve_to(cr, cx + 80, 40, cx + half * .6, roof - 40, cx + half + 30, roof);
  cairo_close_path(cr);
  LitFillOutlined(p.cv, p.c.bottom.Darker(.1), 3);
  for (int i = 1; i < 8; ++i) {  // the canopy's cloth panels
    const double t = i / 8.0;
    cairo_move_to(cr, cx, 14);
    // The seams fan out from the peak to points that split the lower edge into eight equal parts;
    // i = 4 gives the vertical one.
    cairo_line_to(cr, cx - half - 30 + (2 * half + 60) * t, roof);
  }
  // The seven seams are stroked as one path. Stroked one by one at .6 alpha, they would build up
  // to a darker knot at the peak.
  p.cv.Stroke(ColorByName("gold"), 3, .6);
  p.cv.Ellipse(cx, 20, 22, 22);
  LitFillOutlined(p.cv, ColorByName("gold"), 2);
  // This beam covers rows 194 to 228 and so hides the canopy's lower edge and the seams' round
  // ends. At 2 * 344 + 80 = 768 it is as wide as the portrait view.
  p.cv.RoundRect(cx - half - 40, roof - 6, 2 * half + 80, 34, 8);
  LitFillOutlined(p.cv, ColorByName("gold"), 2);
  Toran(p.cv, cx - half - 20, cx + half + 20, roof + 34, 70, 17);
  // The front posts reach 90 below the horizon against 10 for the back ones, which places them
  // nearer to the viewer.
  for (double x : {kViewLeft + 40, kViewRight - 40})
    Pillar(p.cv, x, roof + 20, p.horizon + 90, 50, post);
  Drape(p.cv, kViewLeft + 10, kViewLeft + 170, roof + 40, p.horizon + 60, ColorByName("red"));
  Drape(p.cv, kViewRight - 10, kViewRight - 170, roof + 40, p.horizon + 60, ColorByName("red"));
  Garland(p.cv, {kViewLeft + 40, roof + 60}, {kViewRight - 40, roof + 60}, 90, 11);
}

// An open courtyard: an arcade of arches, sky above the wall, potted plants on the stones.
void Courtyard(const Place& p) {
  cairo_rectangle(p.cv.cr(), 0, 0, p.w(), p.h());
  p.cv.Fill(ColorByName("sky").Lighter(.45));
  const double wall_top = 170;
  cairo_rectangle(p.cv.cr(), 0, wall_top, p.w(), p.horizon - wall_top);
  LitFillPreserve(p.cv, p.c.top.Mix(ColorByName("cream"), .3));
  // Drops what is left of the wall's path, so that the rectangle cannot be filled again with the
  // first arch.
  cairo_new_path(p.cv.cr());
  for (int i = 0; i < 5; ++i) {
    // The half step centres each arch in its fifth of the width: 128, 384, 640, 896 and 1152 on
    // 1280 columns.
    const double x = p.w() * (i + .5) / 5;
    ArchedWindow(p.cv, x, p.horizon - 20, 170, p.horizon - wall_top - 80, p.c.bottom.Darker(.1),
                 p.c.bottom.Lighter(.2));
  }
  p.cv.RoundRect(-10, wall_top - 24, p.w() + 20, 30, 6);
  LitFillOutlined(p.cv, p.c.bottom.Darker(.2), 2);
  Floor(p.cv, ColorByName("#D9B98C"), p.horizon, false);
  Toran(p.cv, kViewLeft, kViewRight, wall_top - 8, 60, 13);
  for (double x : {kViewLeft + 80, kViewRight - 80}) PottedPlant(p.cv, x, p.horizon + 40, 240);
}

// A block-printed cloth: rows of small flowers and diamonds, printed edge to edge.
void Cloth(const Place& p) {
  cairo_rectangle(p.cv.cr(), 0, 0, p.w(), p.h());
  LitFillPreserve(p.cv, p.c.top.Mix(p.c.bottom, .4));
  cairo_new_path(p.cv.cr());
  const Rgb ink = p.c.accent;
  // Rows alternate their start by half the 80 pitch: y = 30 is row 0 and starts at x = 80, y = 110
  // is row 1 and starts at 40.
  for (double y = 30; y < p.h(); y += 80)
    for (double x = static_cast<int>(y / 80) % 2 ? 40 : 80; x < p.w(); x += 80) {
      for (int i = 0; i < 5; ++i) {  // a printed five-petal flower
        // The quarter turn back puts the first petal straight up, as y grows downwards.
        const double a = 2 * M_PI * i / 5 - M_PI / 2;
        p.cv.Ellipse(x + std::cos(a) * 9, y + std::sin(a) * 9, 7, 7);
        // Petals are filled one at a time, so where neighbours overlap the ink deepens from 30% to
        // 51%, like a double print.
        p.cv.Fill(ink, .3);
      }
      p.cv.Ellipse(x, y, 4, 4);
      p.cv.Fill(ColorByName("saffron"), .7);
      p.cv.Polygon({{x + 40, y + 40}, {x + 46, y + 34}, {x + 52, y + 40}, {x + 46, y + 46}});
      p.cv.Fill(ColorByName("red"), .25);
    }
}

// A wooden desk seen from above, with a flower vase and a pen at its edges.
void Desk(const Place& p) {
  cairo_rectangle(p.cv.cr(), 0, 0, p.w(), p.h());
  LitFillPreserve(p.cv, ColorByName("wood").Lighter(.2));
  cairo_new_path(p.cv.cr());
  // The grain draws five numbers a line from this one stream, so adding or removing a draw moves
  // the lines after it.
  Rng rng(p.seed);
  for (int i = 0; i < 40; ++i) {  // the grain
    const double y = rng.Range(0, p.h());
    cairo_move_to(p.cv.cr(), 0, y);
    cairo_curve_to(p.cv.cr(), p.w() * .3, y + rng.Range(-20, 20), p.w() * .6,
                   y + rng.Range(-20, 20), p.w(), y + rng.Range(-10, 10));
    p.cv.Stroke(ColorByName("wood").Darker(.3), rng.Range(1, 3), .25);
  }
  // a vase of flowers beside the card, above the tray
  const double vx = kViewRight - 62;
  GroundShadow(p.cv, vx, 470, 50, 12);
  DrawShape(p.cv, "flowers", ColorByName("rose"), {vx - 58, 300, 116, 110});
  // The vase starts at row 390 and the flowers' box ends at 410, so it must be drawn after them to
  // hide the stems' ends.
  p.cv.Polygon({{vx - 30, 390}, {vx + 30, 390}, {vx + 40, 470}, {vx - 40, 470}});
  LitFillOutlined(p.cv, ColorByName("sky").Mix(ColorByName("white"), .3), 2, .9);
  p.cv.Capsule({kViewLeft + 20, 760}, {kViewLeft + 120, 700}, 8);
  LitFillOutlined(p.cv, ColorByName("navy"), 2);
}

// A photo studio: a paper backdrop sweeping onto the floor, lights on stands at both sides.
void Studio(const Place& p) {
  cairo_rectangle(p.cv.cr(), 0, 0, p.w(), p.h());
  p.cv.Fill(ColorByName("charcoal"));
  const double x0 = kViewLeft - 120, x1 = kViewRight + 120;
  cairo_t* cr = p.cv.cr();
  cairo_move_to(cr, x0, 60);
  cairo_line_to(cr, x1, 60);
  cairo_line_to(cr, x1, p.horizon);
  // Below the horizon the paper's edge bends outwards and reaches the bottom 120 columns further
  // out, so wall and floor read as one sheet.
  cairo_curve_to(cr, x1, p.horizon + 80, x1 + 60, p.h(), x1 + 120, p.h());
  cairo_line_to(cr, x0 - 120, p.h());
  cairo_curve_to(cr, x0 - 60, p.h(), x0, p.horizon + 80, x0, p.horizon);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(p.w() / 2, p.horizon * .6, 40, p.w() / 2,
                                                   p.horizon * .6, p.w() * .55);
  const Rgb a = p.c.top.Lighter(.2), b = p.c.bottom;
  // The light colour sits in the middle and the scene's lower colour at .55 of the width. Cairo
  // extends the last stop outwards, so the corners keep that colour.
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, and this gives up ours; without it one
  // pattern would leak per picture.
  cairo_pattern_destroy(g);
  // The roll covers rows 40 to 70 and hides the paper's cut edge at row 60.
  p.cv.RoundRect(x0 - 30, 40, x1 - x0 + 60, 30, 12);
  LitFillOutlined(p.cv, ColorByName("grey"), 2);
  for (int side = -1; side <= 1; side += 2) {
    const double x = p.w() / 2 + side * (kViewRight - kViewLeft) / 2 * .95;
    const double foot = p.horizon + 150;
    GroundShadow(p.cv, x, foot, 70, 12);
    for (int leg = -1; leg <= 1; ++leg) {
      cairo_move_to(cr, x, foot - 90);
      cairo_line_to(cr, x + leg * 55, foot);
    }
    p.cv.Stroke(ColorByName("black"), 5);
    // A height of foot - 420 from row 330 ends the pole at foot - 90, the point where the three
    // legs meet.
    p.cv.RoundRect(x - 5, 330, 10, foot - 420, 4);
    LitFillOutlined(p.cv, ColorByName("black"), 1.5);
    // an umbrella light, open towards the couple
    cairo_save(cr);
    cairo_translate(cr, x, 330);
    // The turn is made about the top of the pole, because the origin was moved there first. The
    // sign of side tips both open edges down and towards the middle.
    cairo_rotate(cr, side * .5);
    cairo_move_to(cr, -110, 0);
    cairo_curve_to(cr, -80, -90, 80, -90, 110, 0);
    cairo_close_path(cr);
    LitFillOutlined(p.cv, ColorByName("white"), 2);
    cairo_restore(cr);
  }
}

// A garden: sky, a hedge, a flowered arch over a path and flower beds.
void Garden(const Place& p) {
  cairo_rectangle(p.cv.cr(), 0, 0, p.w(), p.horizon);
  LitFillPreserve(p.cv, ColorByName("sky").Lighter(.2));
  cairo_new_path(p.cv.cr());
  // Clouds and flower beds share this stream, so changing the number of clouds also shifts the
  // beds.
  Rng rng(p.seed);
  for (int i = 0; i < 5; ++i) {  // clouds
    const double x = rng.Range(kViewLeft, kViewRight), y = rng.Range(60, 240);
    for (int k = 0; k < 3; ++k) {
      // The comparison counts as 1 or 0, which lifts the middle puff by 20.
      p.cv.Ellipse(x + k * 40 - 40, y - (k == 1) * 20, 50, 30);
      p.cv.Fill(ColorByName("white"), .8);
    }
  }
  // Bushes 120 wide stand 70 apart and overlap by 50, leaving no holes. They reach 20 below the
  // horizon, where the grass drawn next cuts them level.
  for (double x = -40; x < p.w() + 40; x += 70) {  // the hedge
    p.cv.Ellipse(x, p.horizon - 90, 60, 110);
    LitFillPreserve(p.cv, ColorByName("leaf").Mix(p.c.top, .15));
    cairo_new_path(p.cv.cr());
  }
  cairo_rectangle(p.cv.cr(), 0, p.horizon, p.w(), p.h() - p.horizon);
  LitFillPreserve(p.cv, ColorByName("green"));
  cairo_new_path(p.cv.cr());
  cairo_t* cr = p.cv.cr();
  const double cx = p.w() / 2, half = 260, top = 200;
  // With y down, the angles from pi to 2 pi run over the top. The path must be empty here, as
  // cairo_arc draws a line from an existing current point.
  cairo_arc(cr, cx, top + half, half, M_PI, 2 * M_PI);
  p.cv.Stroke(ColorByName("white"), 26);
  for (double x : {cx - half, cx + half}) {
    // The posts are 26 wide like the arch's stroke and begin at its end row, 200 + 260 = 460, so
    // the two join without a step.
    p.cv.RoundRect(x - 13, top + half, 26, p.horizon + 40 - top - half, 6);
    LitFillOutlined(p.cv, ColorByName("white"), 2);
    GroundShadow(p.cv, x, p.horizon + 40, 40, 8);
  }
  for (int i = 0; i <= 20; ++i) {
    const double a = M_PI + M_PI * i / 20;
    const double x = cx + std::cos(a) * half, y = top + half + std::sin(a) * half;
    DrawShape(p.cv, "flower", ColorByName(i % 3 ? "pink" : "rose"), {x - 22, y - 22, 44, 44});
  }
  for (int i = 0; i < 14; ++i) {  // flower beds along the hedge
    const double x = kViewLeft - 60 + i * 70 + rng.Range(-10, 10);
    DrawShape(p.cv, "flower", ColorByName(i % 2 ? "yellow" : "magenta"),
              {x - 18, p.horizon - 30 + rng.Range(-8, 8), 36, 36});
  }
}

// The name is a view of a string literal, which lives as long as the program, and a plain function
// pointer lets the table be constexpr.
struct SceneRow {
  std::string_view name;
  void (*draw)(const Place&);
};

// The one list of scenes for both lookups. A new scene needs a painter, a row and a larger array
// size; the first matching row wins, so a repeated name would hide the later one.
constexpr std::array<SceneRow, 10> kScenes{{
    {"hall", Hall},
    {"terrace", Terrace},
    {"room", Room},
    {"altar", Altar},
    {"mandap", Mandap},
    {"courtyard", Courtyard},
    {"cloth", Cloth},
    {"desk", Desk},
    {"studio", Studio},
    {"garden", Garden},
}};

}  // namespace

// The match is exact, including case, so "Hall" is not a scene.
bool IsScene(const std::string& name) {
  return std::any_of(kScenes.begin(), kScenes.end(),
                     [&](const SceneRow& row) { return row.name == name; });
}

bool DrawScene(Canvas& cv, const std::string& name, const SceneColors& colors, double horizon,
               const std::string& seed) {
  for (const auto& row : kScenes)
    if (row.name == name) {
      // Turns the fraction, counted from the bottom, into a row counted from the top: .25 on a
      // height of 1000 gives 750. The Place lasts until the painter returns, so a painter must not
      // keep a pointer to it.
      row.draw(Place{cv, colors, cv.height() * (1 - horizon), seed});
      return true;
    }
  return false;
}

}  // namespace assetgen
