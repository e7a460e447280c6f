// Props that are built from stacked pictures: the turmeric jar and its fillings, the invitation
// card's parts, the mandap couple with what is put on them.
#include <cmath>
#include <functional>

#include "layers.h"
#include "people.h"
#include "shading.h"
#include "shapes.h"

namespace assetgen {
namespace {

// The wide layout's layer shows everything at this height.
constexpr double kLayerSqueeze = 0.8;

Rgb Cycle(int n, std::initializer_list<const char*> names) {
  auto it = names.begin();
  std::advance(it, static_cast<size_t>(std::max(n, 0)) % names.size());
  return ColorByName(*it);
}

// The jar, in its own coordinates (origin at its centre, 304 x 312): the mouth is the ellipse
// at y = 110; fillings lie inside it, between the back picture and the front picture.
constexpr double kRimY = 110, kRimRx = 140, kRimRy = 36;

void JarFront(Canvas& cv) {
  cairo_t* cr = cv.cr();
  cairo_move_to(cr, -kRimRx, kRimY);
  cairo_save(cr);
  cairo_translate(cr, 0, kRimY);
  cairo_scale(cr, kRimRx, kRimRy);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);  // the front lip: the lower half, in y-up space
  cairo_restore(cr);
  cairo_curve_to(cr, kRimRx + 20, 0, 110, -120, 85, -150);
  cairo_line_to(cr, -85, -150);
  cairo_curve_to(cr, -110, -120, -kRimRx - 20, 0, -kRimRx, kRimY);
  cairo_close_path(cr);
  CylinderFillOutlined(cv, -kRimRx - 20, kRimRx + 20, ColorByName("wood"), 4);
  cv.Ellipse(0, kRimY, kRimRx, kRimRy);
  cv.Stroke(ColorByName("brown"), 6);
  for (double y : {-20.0, -70.0}) {
    cairo_move_to(cr, -118, y);
    cairo_curve_to(cr, -40, y - 18, 40, y - 18, 118, y);
    cv.Stroke(ColorByName("gold"), 5);
  }
}

void Filling(Canvas& cv, const Rgb& c, double heap) {
  cairo_t* cr = cv.cr();
  cv.Ellipse(0, kRimY - 6, kRimRx - 14, kRimRy - 8);
  cv.Fill(c);
  if (heap > 0) {
    cairo_move_to(cr, -kRimRx + 20, kRimY - 6);
    cairo_curve_to(cr, -60, kRimY + heap, 60, kRimY + heap, kRimRx - 20, kRimY - 6);
    cairo_close_path(cr);
    cv.Fill(c);
  }
  Rng rng("fill");
  for (int i = 0; i < 25; ++i) {
    cv.Ellipse(rng.Range(-100, 100), kRimY - 6 + rng.Range(-15, 15), 4, 3);
    cv.Fill(c.Darker(.15), .7);
  }
}

}  // namespace

bool DrawJarLayer(Canvas& cv, const LayerRequest& r) {
  const std::string& part = r.part;
  if (part == "front") {
    JarFront(cv);
  } else if (part == "back") {
    cv.Ellipse(0, kRimY, kRimRx, kRimRy);
    cv.FillOutlined(ColorByName("brown").Darker(.35), 4);
  } else if (part == "turmeric") {
    Filling(cv, ColorByName("turmeric"), 0);
  } else if (part == "milk") {
    Filling(cv, ColorByName("ivory"), 60);
  } else if (part == "mixed") {
    Filling(cv, ColorByName("yellow"), 0);
  } else if (part == "upper") {
    cv.Ellipse(0, kRimY - 4, kRimRx - 8, kRimRy - 4);
    cv.Fill(ColorByName("cream"), .9);
  } else if (part == "mixture") {
    // a swirl that turns by an eighth of a turn per frame, so the four frames stir
    cv.Ellipse(0, kRimY - 6, kRimRx - 14, kRimRy - 8);
    cv.Fill(ColorByName("orange"));
    cairo_t* cr = cv.cr();
    cairo_save(cr);
    cairo_translate(cr, 0, kRimY - 6);
    cairo_scale(cr, 1, (kRimRy - 8) / (kRimRx - 14));
    for (int arm = 0; arm < 3; ++arm) {
      cairo_new_path(cr);
      for (double t = 0; t < 1; t += .02) {
        double a = r.n * M_PI / 4 + arm * 2 * M_PI / 3 + t * 4;
        double rad = 10 + t * 100;
        if (t == 0)
          cairo_move_to(cr, std::cos(a) * rad, std::sin(a) * rad);
        else
          cairo_line_to(cr, std::cos(a) * rad, std::sin(a) * rad);
      }
      cv.Stroke(ColorByName("yellow"), 6);
    }
    cairo_restore(cr);
  } else {
    return false;
  }
  return true;
}

// The invitation card lies around (392, 580), its top clear of the settings row: part 1 the
// paper, part 2 a pattern shown at low opacity, part 3 the border, part 4 a floral band under the
// card; the fixed ornament frames the names in the middle. Each of the ten designs of a part has
// its own colour and its own form.
bool DrawCardLayer(Canvas& cv, const LayerRequest& r) {
  const double x0 = 142, y0 = 270, w = 500, h = 620;
  int n = r.n;
  // The card is drawn unstretched (its outline fills its pictures), so its small round shapes
  // are drawn taller by the layer's squeeze to show round.
  auto shown_round = [&](Point at, const std::function<void()>& draw) {
    cairo_save(cv.cr());
    cairo_translate(cv.cr(), at.x, at.y);
    cairo_scale(cv.cr(), 1, 1 / kLayerSqueeze);
    cairo_translate(cv.cr(), -at.x, -at.y);
    draw();
    cairo_restore(cv.cr());
  };
  auto card = [&](Canvas& c2, const PieceFn& use) {
    c2.RoundRect(x0, y0, w, h, 30);
    use();
  };
  if (r.part == "paper") {
    // pale tints, each apart from every other by a step the eye sees on so large a sheet
    Rgb c = Cycle(n, {"ivory", "#FFF6E0", "#FFB0C0", "#B8F0F0", "#FFF0A0", "#DCD0F5", "#FFC0A0",
                      "#B8E0A8", "#B0C8F0", "#FFE0C0", "#DDE6B8"});
    card(cv, [&] { cv.FillOutlined(c, 5); });
  } else if (r.part == "pattern") {
    Rgb c = Cycle(n, {"rose", "maroon", "teal", "gold", "purple", "orange", "green", "navy",
                      "magenta", "red", "brown"});
    InsideShape(cv, card, [&] {
      for (double y = y0 + 30; y < y0 + h; y += 70)
        for (double x = x0 + 30 + (static_cast<int>(y) / 70 % 2) * 35; x < x0 + w; x += 70) {
          shown_round({x, y}, [&] {
            if (n % 3 == 0)
              DrawShape(cv, "flower", c, {x - 18, y - 18, 36, 36}, n);
            else if (n % 3 == 1) {
              cv.Ellipse(x, y, 12, 18);
              cv.Fill(c);
            } else {
              UprightShape(cv, "star", c, {x, y}, 32);
            }
          });
        }
    });
  } else if (r.part == "border") {
    // colour by design; the frame a single rule, a double rule or a string of beads; corners a
    // flower, a star, a heart or a leaf
    Rgb c = Cycle(n, {"gold", "maroon", "gold", "red", "teal", "purple", "orange", "green", "navy",
                      "magenta", "brown"});
    const double ix = x0 + 20, iy = y0 + 20, iw = w - 40, ih = h - 40;
    switch (n % 3) {
      case 1:
        cv.RoundRect(ix, iy, iw, ih, 22);
        cv.Stroke(c, 10);
        break;
      case 2:
        cv.RoundRect(ix, iy, iw, ih, 22);
        cv.Stroke(c, 5);
        cv.RoundRect(ix + 14, iy + 14, iw - 28, ih - 28, 16);
        cv.Stroke(c, 3);
        break;
      default:
        for (double x = ix + 30; x < ix + iw - 20; x += 26)
          for (double y : {iy, iy + ih}) {
            cv.Ellipse(x, y, 7, 7 / kLayerSqueeze);
            cv.FillOutlined(c, 1.5);
          }
        for (double y = iy + 30; y < iy + ih - 20; y += 26)
          for (double x : {ix, ix + iw}) {
            cv.Ellipse(x, y, 7, 7 / kLayerSqueeze);
            cv.FillOutlined(c, 1.5);
          }
    }
    static const char* const kCorners[] = {"flower", "star", "heart", "leaf"};
    for (double cx : {ix, ix + iw})
      for (double cy : {iy, iy + ih})
        shown_round({cx, cy}, [&] { UprightShape(cv, kCorners[n % 4], c, {cx, cy}, 60, n); });
  } else if (r.part == "band") {
    Rgb c = Cycle(n, {"rose", "saffron", "red", "pink", "orange", "white", "magenta", "yellow",
                      "lilac", "rose", "gold"});
    static const char* const kBlooms[] = {"flower", "star", "heart", "dot", "flower"};
    const char* bloom = kBlooms[n % 5];
    const bool leaves = n % 2 == 1;
    for (int i = 0; i < 11; ++i) {
      const bool leaf = leaves && i % 2 == 0;
      const Point at{134 + i * 50.0, 174};
      shown_round(at, [&] {
        UprightShape(cv, leaf ? "leaf" : bloom, leaf ? ColorByName("leaf") : c, at, 48, n);
      });
    }
  } else if (r.part == "ornament") {
    Rgb gold = ColorByName("gold");
    shown_round({380, 750}, [&] {
      cairo_arc(cv.cr(), 380, 750, 60, 0, M_PI);  // a small arch over the names
      cv.Stroke(gold, 6);
      DrawShape(cv, "flower", ColorByName("saffron"), {360, 790, 40, 40});
    });
    for (double y : {690.0, 440.0}) {
      cairo_move_to(cv.cr(), 230, y);
      cairo_line_to(cv.cr(), 530, y);
      cv.Stroke(gold, 4);
      cv.Ellipse(380, y, 8, 8 / kLayerSqueeze);
      cv.Fill(gold);
    }
  } else {
    return false;
  }
  return true;
}

// The mandap couple: the groom seated on the right with his eyes at (557, 845), the bride on
// the left with hers at (203, 821.7); tilaks go between their brows, the sindoor in her
// parting, the garlands, mangalsutra and bandhan on their chests.
bool DrawMandapLayer(Canvas& cv, const LayerRequest& r) {
  const std::string& part = r.part;
  if (part == "groom") {
    DrawSeatedPerson(cv, Person::kGroom, {557, 845}, 50, ColorByName("cream"));
  } else if (part == "bride") {
    DrawSeatedPerson(cv, Person::kBride, {203, 821.7}, 45.4, ColorByName("red"));
  } else if (part == "tilak") {
    cv.RoundRect(-5, -14, 10, 28, 5);
    cv.Fill(ColorByName("red"));
  } else if (part == "garland") {
    for (int i = 0; i <= 16; ++i) {
      double a = M_PI * (1.05 + .9 * i / 16);
      cv.Ellipse(std::cos(a) * 62, 140 + std::sin(a) * 150, 10, 10);
      cv.FillOutlined(ColorByName(i % 2 ? "saffron" : "rose"), 2);
    }
  } else if (part == "sindoor") {
    cv.RoundRect(-4, -16, 8, 32, 4);
    cv.Fill(ColorByName("red"));
  } else if (part == "mangalsutra") {
    cairo_arc(cv.cr(), 0, 40, 40, M_PI * 1.05, M_PI * 1.95);
    cv.Stroke(ColorByName("black"), 4);
    cv.Ellipse(0, -6, 9, 12);
    cv.FillOutlined(ColorByName("gold"), 2);
  } else if (part == "bandhan") {
    cairo_move_to(cv.cr(), -150, 5);
    cairo_curve_to(cv.cr(), -60, -20, 60, 25, 150, 0);
    cv.Stroke(ColorByName("saffron"), 16);
    cv.Ellipse(0, 3, 14, 14);
    cv.FillOutlined(ColorByName("red"), 2);
  } else if (part == "kund-back") {
    // the far half of the kund's mouth, glowing embers inside it
    cv.Ellipse(0, 40, 140, 40);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 40, 10, 0, 40, 140);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, .75, .2);
    cairo_pattern_add_color_stop_rgb(g, .5, .85, .25, .05);
    cairo_pattern_add_color_stop_rgb(g, 1, .3, .08, .02);
    cairo_set_source(cv.cr(), g);
    cairo_fill(cv.cr());
    cairo_pattern_destroy(g);
    cairo_save(cv.cr());
    cairo_translate(cv.cr(), 0, 40);
    cairo_scale(cv.cr(), 140, 40);
    cairo_arc(cv.cr(), 0, 0, 1, 0, M_PI);
    cairo_restore(cv.cr());
    cv.Stroke(ColorByName("gold"), 10);
  } else if (part == "kund-front") {
    // three stepped tiers of copper below the near half of the mouth
    cairo_t* cr = cv.cr();
    const Rgb copper = ColorByName("#B5652B"), gold = ColorByName("gold");
    const double tiers[][3] = {{-92, -48, 158}, {-48, -6, 146}, {-6, 40, 134}};  // foot, top, half
    for (const auto& t : tiers) {
      cairo_rectangle(cr, -t[2], t[0], 2 * t[2], t[1] - t[0]);
      LitFillOutlined(cv, copper, 3);
      cairo_rectangle(cr, -t[2] - 4, t[1] - 7, 2 * t[2] + 8, 9);
      LitFillOutlined(cv, copper.Lighter(.3), 2);
    }
    for (double x = -132; x <= 132; x += 24) {  // a band of diamonds on the middle tier
      cv.Polygon({{x, -27 + 9}, {x + 8, -27}, {x, -27 - 9}, {x - 8, -27}});
      LitFillOutlined(cv, gold, 1.2);
    }
    cairo_save(cr);
    cairo_translate(cr, 0, 40);
    cairo_scale(cr, 140, 40);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_line_to(cr, 134, 20);
    cairo_line_to(cr, -134, 20);
    cairo_close_path(cr);
    LitFillPreserve(cv, copper.Darker(.1));
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 40);
    cairo_scale(cr, 140, 40);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cv.Stroke(gold, 10);
  } else {
    return false;
  }
  return true;
}

}  // namespace assetgen
