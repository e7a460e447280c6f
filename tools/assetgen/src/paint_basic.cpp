#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "backdrops.h"
#include "painters.h"
#include "people.h"
#include "scenery.h"
#include "shading.h"
#include "shapes.h"

namespace assetgen {
namespace {

// The three colours are text that ColorByName resolves when a background is painted. An accent has
// to be a name in that function's table or a "#rrggbb" value, otherwise it turns mid grey without
// an error.
struct Palette {
  std::string_view name;
  const char* top;
  const char* bottom;
  const char* accent;
};

// One palette per scene group, so each stage reads as its own place but the game as one.
constexpr std::array<Palette, 16> kPalettes{{
    {"menu", "#FDE3EC", "#F59AB5", "gold"},
    {"call", "#D8EEFA", "#7CC6F2", "navy"},
    {"dating", "#2C3E7A", "#8E5CC2", "gold"},
    {"card", "#FFF3D6", "#F7C6D0", "maroon"},
    {"stage", "#FCE9D8", "#E8587A", "gold"},
    {"makeup", "#FBE7F0", "#E6B7D9", "rose"},
    {"dress", "#F6E6FF", "#C9A7E8", "purple"},
    {"groom", "#E4F1EC", "#9ED9B5", "teal"},
    {"photo", "#FFF6E0", "#F7D44C", "orange"},
    {"mehndi", "#EEF6E4", "#A8CF8E", "leaf"},
    {"hair", "#FFEFE2", "#FFC9A3", "magenta"},
    {"haldi", "#FFF5CC", "#F2B01E", "orange"},
    {"ganpati", "#FFE9C7", "#F28C28", "maroon"},
    {"mandap", "#FFE1D1", "#D63A3A", "gold"},
    {"night", "#1E2A5A", "#5A3F8A", "gold"},
    {"plain", "#FFFFFF", "#EEEEEE", "grey"},
}};

const Palette& PaletteByName(const std::string& name) {
  for (const auto& p : kPalettes)
    if (p.name == name) return p;
  // An unknown name falls back to the last row, so "plain" has to stay last. The array size must
  // equal the number of rows too: with a larger size the last element would be an empty row with
  // null colour pointers.
  return kPalettes.back();
}

// The gradient runs from y = 0 to the canvas height in the same coordinates as the rectangle, so
// the first colour sits exactly on the top edge and the second on the bottom. The context holds
// its own reference to the pattern, which is why it can be released after the fill.
void Gradient(Canvas& cv, const Rgb& top, const Rgb& bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, cv.height());
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cv.cr(), 0, 0, cv.width(), cv.height());
  cairo_set_source(cv.cr(), g);
  cairo_fill(cv.cr());
  cairo_pattern_destroy(g);
}

// The splash's rings of dots behind the game's name.
void Mandala(Canvas& cv, const Rgb& accent) {
  const double w = cv.width(), h = cv.height();
  for (int r = 1; r <= 5; ++r) {
    cv.Ellipse(w / 2, h * .45, w * .09 * r, w * .09 * r);
    cv.Stroke(accent, 4, .18);
  }
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * M_PI * i / 16;
    cv.Ellipse(w / 2 + std::cos(a) * w * .36, h * .45 + std::sin(a) * w * .36, 14, 14);
    cv.Fill(accent, .2);
  }
}

// Small vector glyphs for buttons, drawn in a unit box centred on (cx, cy) with half-size s.
void Glyph(Canvas& cv, const std::string& icon, double cx, double cy, double s, const Rgb& ink) {
  cairo_t* cr = cv.cr();
  // Adds a segment in glyph units, where 1 is the half-size s, without painting it. Several
  // segments can therefore share one stroke call. An icon name that matches no branch below draws
  // nothing.
  auto line = [&](double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, cx + x0 * s, cy + y0 * s);
    cairo_line_to(cr, cx + x1 * s, cy + y1 * s);
  };
  double lw = s * .22;
  if (icon == "play" || icon == "video") {
    cv.Polygon({{cx - s * .35, cy - s * .5}, {cx + s * .55, cy}, {cx - s * .35, cy + s * .5}});
    cv.Fill(ink);
    if (icon == "video") {
      cv.RoundRect(cx - s * .8, cy - s * .7, s * 1.6, s * 1.4, s * .25);
      cv.Stroke(ink, lw * .6);
    }
  } else if (icon == "sound-on" || icon == "sound-off") {
    cv.Polygon({{cx - s * .7, cy - s * .25},
                {cx - s * .35, cy - s * .25},
                {cx + s * .05, cy - s * .6},
                {cx + s * .05, cy + s * .6},
                {cx - s * .35, cy + s * .25},
                {cx - s * .7, cy + s * .25}});
    cv.Fill(ink);
    if (icon == "sound-on") {
      // cairo_arc joins its start to the current point with a straight line if there is one, so
      // the speaker has to be painted and its path gone before each wave begins.
      cairo_arc(cr, cx + s * .1, cy, s * .4, -.8, .8);
      cv.Stroke(ink, lw * .7);
      cairo_arc(cr, cx + s * .1, cy, s * .7, -.8, .8);
      cv.Stroke(ink, lw * .7);
    } else {
      line(.3, -.35, .8, .35);
      line(.3, .35, .8, -.35);
      cv.Stroke(ink, lw * .7);
    }
  } else if (icon == "share") {
    const double p[3][2] = {{.5, -.55}, {-.5, 0}, {.5, .55}};
    line(p[0][0], p[0][1], p[1][0], p[1][1]);
    line(p[1][0], p[1][1], p[2][0], p[2][1]);
    cv.Stroke(ink, lw * .6);
    for (auto& q : p) {
      cv.Ellipse(cx + q[0] * s, cy + q[1] * s, s * .22, s * .22);
      cv.Fill(ink);
    }
  } else if (icon == "rate") {
    DrawShape(cv, "star", ink, {cx - s, cy - s, 2 * s, 2 * s});
  } else if (icon == "more") {
    for (int i = 0; i < 4; ++i) {
      // The low bit of i picks the column and i / 2 the row. Squares span -.68 to -.08 and .08 to
      // .68, so the four sit evenly about the centre with a gap of .16 s.
      cv.RoundRect(cx + (i % 2 ? .08 : -.68) * s, cy + (i / 2 ? .08 : -.68) * s, s * .6, s * .6,
                   s * .15);
      cv.Fill(ink);
    }
  } else if (icon == "gear") {
    // Eight spokes at 45 degree steps reach .75 s. The ring stroked over them has radius .5 s and
    // width .22 s, so it ends at .61 s and the spokes show beyond it as teeth.
    for (int i = 0; i < 8; ++i) {
      double a = M_PI * i / 4;
      line(std::cos(a) * .35, std::sin(a) * .35, std::cos(a) * .75, std::sin(a) * .75);
    }
    cv.Stroke(ink, lw * 1.2);
    cv.Ellipse(cx, cy, s * .5, s * .5);
    cv.Stroke(ink, lw);
  } else if (icon == "replay") {
    // The arc sweeps from -54 to 252 degrees, leaving a 54 degree gap at the top. The triangle
    // below covers the end at -54 degrees and forms the arrowhead.
    cairo_arc(cr, cx, cy, s * .55, -M_PI * .3, M_PI * 1.4);
    cv.Stroke(ink, lw);
    cv.Polygon(
        {{cx + s * .25, cy - s * .8}, {cx + s * .75, cy - s * .45}, {cx + s * .2, cy - s * .2}});
    cv.Fill(ink);
  } else if (icon == "menu") {
    for (int i = 0; i < 3; ++i) line(-.6, -.45 + .45 * i, .6, -.45 + .45 * i);
    cv.Stroke(ink, lw);
  } else if (icon == "next") {
    line(-.3, -.6, .35, 0);
    line(.35, 0, -.3, .6);
    cv.Stroke(ink, lw * 1.2);
  } else if (icon == "home") {
    cv.Polygon({{cx, cy - s * .75},
                {cx + s * .75, cy},
                {cx + s * .5, cy},
                {cx + s * .5, cy + s * .65},
                {cx - s * .5, cy + s * .65},
                {cx - s * .5, cy},
                {cx - s * .75, cy}});
    cv.Fill(ink);
  } else if (icon == "close" || icon == "no") {
    line(-.5, -.5, .5, .5);
    line(-.5, .5, .5, -.5);
    cv.Stroke(ink, lw * 1.2);
  } else if (icon == "yes") {
    line(-.55, 0, -.15, .45);
    line(-.15, .45, .6, -.45);
    cv.Stroke(ink, lw * 1.2);
  }
}

// "color" may be a comma-separated list; numbered pictures pick from it by their `variant`.
Rgb PickColor(const Params& p, const std::string& def) {
  std::string list = p.Str("color", def);
  std::vector<std::string> names;
  // The last name has no comma after it; substr then gets a huge length and stops at the end of
  // the text. At least one name is stored even for an empty list, so the modulo below never
  // divides by zero.
  for (size_t start = 0;;) {
    size_t comma = list.find(',', start);
    names.push_back(list.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Variants count from 0 and wrap: with "rose,gold,teal", variant 1 gives gold and variant 4
  // gives gold again, as 4 % 3 = 1. Negative variants are treated as 0.
  return ColorByName(names[static_cast<size_t>(std::max(0, p.Int("variant"))) % names.size()]);
}

// "a:b:c,d:e:f" as records of fields.
std::vector<std::vector<std::string>> Records(const std::string& list) {
  std::vector<std::vector<std::string>> out;
  std::string_view rest = list;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    std::vector<std::string> fields;
    while (!item.empty()) {
      const size_t colon = item.find(':');
      fields.emplace_back(item.substr(0, colon));
      item = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    }
    out.push_back(std::move(fields));
  }
  return out;
}

double Field(const std::vector<std::string>& r, size_t i) {
  return i < r.size() ? std::atof(r[i].c_str()) : 0;
}

// "groom:X:Y:H,bride:X:Y:H[:call]": standing figures H tall whose head centres (where their eyes
// are) sit at pixel (X, Y) of the file, so a scene's blinking eyelids can land on their faces;
// "call" shows the figure waist-up in a video-call window, for one who would stand below the
// picture's foot.
void PaintBackgroundFigures(const std::string& list, Canvas& cv) {
  for (const auto& f : Records(list)) {
    const bool groom = !f.empty() && f[0] == "groom";
    // given in the file's pixels; the canvas may be squeezed
    const double x = Field(f, 1), headY = Field(f, 2) * cv.squeeze();
    const double h = Field(f, 3) * cv.squeeze();
    if (h <= 0) continue;
    const Person who = groom ? Person::kGroom : Person::kBride;
    const Rgb outfit = ColorByName(groom ? "cream" : "rose");
    if (f.size() > 4 && f[4] == "call")
      DrawPersonOnCall(cv, who, x, headY, h, outfit);
    else  // a figure's head centre stands 0.885 of its height above its feet
      DrawPerson(cv, who, x, headY + h * .885, h, outfit);
  }
}

// "X:TOP:W:H,...": side tables whose tops' centres sit at pixel (X, TOP) of the file, for what
// a scene puts down on them.
void PaintBackgroundTables(const std::string& list, const Rgb& wood, Canvas& cv) {
  for (const auto& t : Records(list))
    if (Field(t, 2) > 0)
      SideTable(cv, Field(t, 0), Field(t, 1) * cv.squeeze(), Field(t, 2),
                Field(t, 3) * cv.squeeze(), wood);
}

}  // namespace

void PaintBackground(const Entry& e, const Params& p, Canvas& cv) {
  const Palette& pal = PaletteByName(p.Str("palette", "plain"));
  const SceneColors colors{ColorByName(pal.top), ColorByName(pal.bottom), ColorByName(pal.accent)};
  if (!DrawScene(cv, p.Str("scene"), colors, p.Num("floor", .3), e.name)) {
    Gradient(cv, colors.top, colors.bottom);
    if (p.Str("motif") == "mandala") Mandala(cv, colors.accent);
  }
  PaintBackgroundTables(p.Str("tables"), p.Color("table-color", "wood"), cv);
  if (p.Has("shape")) {
    const double s = p.Num("shape-size", .4) * cv.width();
    DrawShape(cv, p.Str("shape"), p.Color("color", pal.accent),
              {cv.width() / 2 - s / 2, cv.height() * p.Num("shape-y", .4) - s / 2, s, s});
  }
  if (p.Has("title"))
    cv.Label(p.Str("title"), cv.width() * p.Num("title-x", .5), cv.height() * p.Num("title-y", .12),
             p.Num("title-size", 56), colors.accent.Darker(.3), true);
  PaintBackgroundFigures(p.Str("figures"), cv);
}

void PaintButton(const Entry&, const Params& p, Canvas& cv) {
  const double w = cv.width(), h = cv.height();
  const Rgb c = p.Color("color", "rose");
  const bool round = p.Str("form", "round") == "round";
  const double pad = std::max(4.0, std::min(w, h) * .06);
  // a round button is a circle as shown, bounded by the shorter side
  const double radius = std::min(w, h) / 2 - pad;
  auto face = [&] {
    if (round)
      cv.Ellipse(w / 2, h / 2 - 1, radius, radius);
    else
      cv.RoundRect(pad, pad - 1, w - 2 * pad, h - 2 * pad, std::min(w, h) * .3);
  };
  WithDropShadow(
      cv,
      [&] {
        face();
        LitFillOutlined(cv, c);
        face();
        Gloss(cv);
        if (p.Has("icon"))
          Glyph(cv, p.Str("icon"), w / 2, h / 2 - 1, std::min(w, h) * .28, ColorByName("white"));
      },
      0, std::min(w, h) * .04, std::min(w, h) * .06);
}

void PaintItem(const Entry&, const Params& p, Canvas& cv) {
  const double w = cv.width(), h = cv.height();
  WithDropShadow(
      cv,
      [&] {
        cv.RoundRect(4, 3, w - 8, h - 9, std::min(w, h) * .18);
        LitFillOutlined(cv, p.Color("bg", "cream"));
        Box b{w * .12, h * .1, w * .76, h * .76};
        GroundShadow(cv, b.cx(), b.y + b.h * .94, b.w * .34, b.h * .06, .22);
        if (!DrawShape(cv, p.Str("shape", "dot"), PickColor(p, "rose"), b, p.Int("variant")))
          DrawShape(cv, "dot", PickColor(p, "rose"), b);
      },
      0, 3, 4, .3);
}

// Props that stand on a floor, a table or a tray, and so cast a soft shadow under them.
bool Stands(const std::string& shape) {
  static constexpr std::array<std::string_view, 12> kStanding{
      "kalash", "diya",    "chair", "bottle", "candle", "music",
      "bowl",   "coconut", "ladoo", "banana", "stand",  "camera"};
  return std::find(kStanding.begin(), kStanding.end(), shape) != kStanding.end();
}

void PaintObject(const Entry&, const Params& p, Canvas& cv) {
  const double w = cv.width(), h = cv.height();
  Box b{2, 2, w - 4, h - 4};
  if (Stands(p.Str("shape"))) GroundShadow(cv, b.cx(), b.y + b.h * .94, b.w * .4, b.h * .05, .28);
  if (!DrawShape(cv, p.Str("shape", "dot"), PickColor(p, "rose"), b, p.Int("variant")))
    DrawShape(cv, "dot", PickColor(p, "rose"), b);
}

void PaintPanel(const Entry&, const Params& p, Canvas& cv) {
  const double w = cv.width(), h = cv.height();
  const Rgb c = p.Color("color", "rose");
  if (p.Has("tail")) {  // a speech bubble: the body leaves room for a tail at the lower left
    const double body = h * .8;
    cv.RoundRect(4, 4, w - 8, body, std::min(w, body) * .3);
    cairo_move_to(cv.cr(), w * .18, body);
    cairo_line_to(cv.cr(), w * .1, h - 3);
    cairo_line_to(cv.cr(), w * .34, body);
    cairo_close_path(cv.cr());
    cv.FillOutlined(c, 4);
    cv.RoundRect(6, 6, w - 12, body - 4, std::min(w, body) * .3);
    cv.Fill(c);  // hides the seam between the body and the tail
    return;
  }
  cv.RoundRect(4, 4, w - 8, h - 8, std::min(w, h) * .12);
  LitFillOutlined(cv, c, 4, p.Num("alpha", .92));
  cv.RoundRect(14, 14, w - 28, h - 28, std::min(w, h) * .09);
  cv.Stroke(ColorByName("gold"), 3, .8);
  cv.RoundRect(16, 16, w - 32, std::min(h * .3, 60.0), std::min(w, h) * .08);
  Gloss(cv, .18);
}

// A window on the card showing the stage's place: its backdrop drawn at full size and shrunk
// to fill the window, centred on what a portrait screen shows of it.
void SceneWindow(Canvas& cv, const Params& p, const Box& window) {
  constexpr double kSceneW = 1280, kSceneH = 1024, kShownW = 768;
  Canvas scene(static_cast<int>(kSceneW), static_cast<int>(kSceneH));
  const Palette& pal = PaletteByName(p.Str("palette", "plain"));
  DrawScene(scene, p.Str("scene"),
            {ColorByName(pal.top), ColorByName(pal.bottom), ColorByName(pal.accent)},
            p.Num("floor", .3), p.Str("scene"));
  cairo_t* cr = cv.cr();
  cairo_save(cr);
  cv.RoundRect(window.x, window.y, window.w, window.h, 18);
  cairo_clip_preserve(cr);
  const double k = std::max(window.w / kShownW, window.h / kSceneH);
  cairo_translate(cr, window.cx() - kSceneW / 2 * k, window.cy() - kSceneH / 2 * k);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, scene.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cv.Stroke(ColorByName("gold"), 4);
}

// Cards and popups. A stage card shows what the stage is about: a main picture in the middle,
// two smaller ones (`sides`) at its feet and the stage's number in a gold medal, over a window
// on the stage's place (`scene`).
void PaintLabelCard(const Entry&, const Params& p, Canvas& cv) {
  const double w = cv.width(), h = cv.height();
  const Rgb c = p.Color("color", "rose");
  WithDropShadow(
      cv,
      [&] {
        cv.RoundRect(6, 6, w - 12, h - 14, std::min(w, h) * .08);
        LitFillOutlined(cv, ColorByName("ivory"), 4);
        cv.RoundRect(18, 18, w - 36, h - 38, std::min(w, h) * .06);
        LitFillOutlined(cv, c.Lighter(.55), 3);
      },
      0, 5, 8, .3);
  if (p.Has("scene")) SceneWindow(cv, p, {30, h * .12, w - 60, h * .56});
  if (p.Has("shape")) {  // standing on the window's floor when there is one
    const double s = std::min(w * .6, h * .45);
    const double cy = h * p.Num("shape-y", p.Has("scene") ? .44 : .46);
    GroundShadow(cv, w / 2, cy + s * .5, s * .4, s * .06, .25);
    DrawShape(cv, p.Str("shape"), c, {w / 2 - s / 2, cy - s / 2, s, s});
  }
  const std::string sides = p.Str("sides");
  if (!sides.empty()) {
    const size_t comma = sides.find(',');
    const double s = std::min(w * .26, h * .2), y = h * .78;
    const std::string pair[2] = {sides.substr(0, comma),
                                 comma == std::string::npos ? "" : sides.substr(comma + 1)};
    for (int i = 0; i < 2; ++i) {
      if (pair[i].empty()) continue;
      const double x = i ? w * .72 : w * .28;
      GroundShadow(cv, x, y + s * .48, s * .38, s * .07, .22);
      DrawShape(cv, pair[i], p.Color("side-color", "gold"), {x - s / 2, y - s / 2, s, s});
    }
  }
  if (p.Has("number")) {
    const double r = std::min(w, h) * .09, x = w / 2, y = h * .12;
    cv.Ellipse(x, y, r, r);
    LitFillOutlined(cv, ColorByName("gold"), 3);
    cv.Ellipse(x, y, r * .8, r * .8);
    cv.Stroke(ColorByName("gold").Darker(.25), 2);
    cv.Ellipse(x, y, r, r);
    Gloss(cv, .4);
    cv.Label(p.Str("number"), x, y, r * 1.1, ColorByName("maroon"));
  }
  if (p.Has("label"))
    cv.Label(p.Str("label"), w / 2, h * p.Num("label-y", .8), p.Num("label-size", h * .075),
             c.Darker(.45));
}

void PaintBrush(const Entry&, const Params& p, Canvas& cv) {
  // White with a soft round alpha: the alpha alone decides how much a stamp erases.
  double w = cv.width(), h = cv.height(), hard = p.Num("hardness", .5);
  cairo_pattern_t* g =
      cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  // Full opacity holds out to this share of the radius, then fades to nothing at the rim. At
  // hardness 1 the last two stops coincide and cairo keeps them in the order added, giving a sharp
  // edge. Beyond the rim the final stop continues, so the corners stay transparent.
  cairo_pattern_add_color_stop_rgba(g, hard, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_rectangle(cv.cr(), 0, 0, w, h);
  cairo_set_source(cv.cr(), g);
  cairo_fill(cv.cr());
  cairo_pattern_destroy(g);
}

void PaintBlank(const Entry&, const Params& p, Canvas& cv) {
  if (!p.Has("outline")) return;
  double w = cv.width(), h = cv.height();
  double dash[] = {8, 6};
  cairo_set_dash(cv.cr(), dash, 2, 0);
  const double radius = p.Num("radius", .2);
  if (radius >= .5)  // a ring: a circle as shown, bounded by the shorter side
    cv.Ellipse(w / 2, h / 2, std::min(w, h) / 2 - 6, std::min(w, h) / 2 - 6);
  else
    cv.RoundRect(6, 6, w - 12, h - 12, std::min(w, h) * radius);
  cv.Stroke(p.Color("outline", "grey"), 3, .8);
  cairo_set_dash(cv.cr(), nullptr, 0, 0);
}

void PaintFrame(const Entry&, const Params& p, Canvas& cv) {
  // Flames whose tongues rise, fall and sway with the frame number, so the loop flickers: a warm
  // glow, then three layers of tongues from red at the back to a yellow core.
  cairo_t* cr = cv.cr();
  const double w = cv.width(), h = cv.height();
  const int n = p.Int("frame", 1), count = std::max(1, p.Int("count", 1));
  const double t = 2 * M_PI * (n - 1) / count;
  cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * .8, 0, w / 2, h * .8, w * .5);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, .8, .3, .45);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, .5, .1, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  const char* cols[][2] = {{"red", "orange"}, {"orange", "yellow"}, {"yellow", "#FFF6C8"}};
  for (int layer = 0; layer < 3; ++layer) {
    const double scale = 1 - layer * .26;
    for (int k = -2; k <= 2; ++k) {
      const double amp = .75 + .25 * std::sin(t * (k % 2 ? 2 : 1) + k * 1.7 + layer);
      const double fw = w * .22 * scale, fh = h * .85 * scale * amp * (1 - std::abs(k) * .15);
      const double x = w / 2 + k * w * .13 * scale, base = h - 6;
      const double sway = std::sin(t + k * 1.3 + layer) * fw * .35;
      cairo_move_to(cr, x - fw / 2, base);
      cairo_curve_to(cr, x - fw * .7, base - fh * .45, x + sway - fw * .2, base - fh * .75,
                     x + sway, base - fh);
      cairo_curve_to(cr, x + sway + fw * .25, base - fh * .7, x + fw * .7, base - fh * .45,
                     x + fw / 2, base);
      cairo_close_path(cr);
      const Rgb lo = ColorByName(cols[layer][1]), hi = ColorByName(cols[layer][0]);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, base, 0, base - fh);
      cairo_pattern_add_color_stop_rgba(g, 0, lo.r, lo.g, lo.b, .95);
      cairo_pattern_add_color_stop_rgba(g, .6, hi.r, hi.g, hi.b, .9);
      cairo_pattern_add_color_stop_rgba(g, 1, hi.r, hi.g, hi.b, .35);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
  }
}

void PaintFigure(const Entry&, const Params& p, Canvas& cv) {
  double w = cv.width(), h = cv.height();
  std::string who = p.Str("who", "couple");
  if (who == "couple") {
    // They stand a third of their height apart about the middle, so a wider picture gives the
    // bride's dress and the groom's arms room without moving either.
    const double apart = h * .313;
    DrawPerson(cv, Person::kGroom, w / 2 - apart / 2, h * .98, h * .95, p.Color("groom", "cream"));
    DrawPerson(cv, Person::kBride, w / 2 + apart / 2, h * .98, h * .9, p.Color("bride", "rose"));
  } else if (who == "eyes-closed") {
    // closed lids that blink over a face: two soft skin arcs with lashes
    for (int s = -1; s <= 1; s += 2) {
      double x = w / 2 + s * w * .25;
      cv.Ellipse(x, h / 2, w * .18, h * .32);
      cv.FillOutlined(ColorByName("skin"), 2);
      // The negative direction goes from .9 pi down through pi / 2, which points downwards here,
      // so the lash line sags like a closed eye.
      cairo_arc_negative(cv.cr(), x, h * .42, w * .16, M_PI * .9, M_PI * .1);
      cv.Stroke(ColorByName("hair"), std::max(3.0, h * .08));
    }
  } else {
    // Any other name than "groom" draws the bride. A single figure takes "color", while the couple
    // takes "groom" and "bride".
    DrawPerson(cv, who == "groom" ? Person::kGroom : Person::kBride, w / 2, h * .98, h * .95,
               p.Color("color", who == "groom" ? "cream" : "rose"));
  }
}

}  // namespace assetgen
