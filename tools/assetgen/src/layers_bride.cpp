// The bride's made-up face (makeup, dress-up and photoshoot share it), her body and dresses,
// the groom's face and outfit, and the bride of the turmeric stage: every part is drawn in the
// coordinates of the node that holds it, from one set of features, so the parts stack up.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "cast.h"
#include "layers.h"
#include "shapes.h"

namespace assetgen {
namespace {

// Face features, in the makeup scene's character-node coordinates.
constexpr Point kFace{369, 695};
constexpr double kFaceRx = 140;
constexpr double kEyeDx = 62, kEyeY = 705;
// Large eyes, as the cast has: every eye layer shares this white.
constexpr double kEyeRx = 40, kEyeRy = 23;
constexpr double kHairline = 855;

const Rgb Pick(int n, std::initializer_list<const char*> names) {
  auto it = names.begin();
  std::advance(it, static_cast<size_t>(n) % names.size());
  return ColorByName(*it);
}

// The cast's face, drawn long to hold the makeup's features.
void FacePiece(Canvas& cv) {
  cairo_save(cv.cr());
  cairo_translate(cv.cr(), kFace.x, kEyeY);
  cairo_scale(cv.cr(), kFaceRx / .86, -(kEyeY - 505) / kChinY);
  FacePath(cv.cr());
  cairo_restore(cv.cr());
}

// Shades clothes from x0 to x1 as a cylinder lit a little left of the middle.
void RoundTheBody(Canvas& cv, double x0, double x1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, .2);
  cairo_pattern_add_color_stop_rgba(g, .4, 1, 1, 1, .12);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, .22);
  cairo_set_source(cv.cr(), g);
  cairo_paint(cv.cr());
  cairo_pattern_destroy(g);
}

void FaceShape(Canvas& cv, const PieceFn& use) {
  FacePiece(cv);
  use();
}

void Eyes(const std::function<void(double x)>& each) {
  for (int s = -1; s <= 1; s += 2) each(kFace.x + s * kEyeDx);
}

void Hair(Canvas& cv, int n) {
  // Drawn apart and then laid on, so the hole it leaves for the face clears the hair alone, not
  // the card under a thumbnail.
  cairo_push_group(cv.cr());
  Rgb c = Pick(n, {"hair", "#3B2416", "#5A2E1A", "hair", "#2A1F33", "#4A3020"});
  auto pieces = [&](Canvas& c2, const PieceFn& use) {
    c2.Ellipse(kFace.x, 735, 178, 212);
    use();
    switch (n % 4) {
      case 0:  // a braid over the right shoulder
        for (int i = 0; i < 8; ++i) {
          c2.Ellipse(500 + i * 3, 600 - i * 58, 34 - i * 1.5, 36);
          use();
        }
        break;
      case 1:  // a high bun
        c2.Ellipse(kFace.x, 920, 80, 34);
        use();
        break;
      case 2:  // locks falling on both sides
        c2.RoundRect(190, 380, 120, 380, 55);
        use();
        c2.RoundRect(430, 380, 120, 380, 55);
        use();
        break;
      default:  // a low side bun with a flower
        c2.Ellipse(520, 560, 80, 70);
        use();
        break;
    }
  };
  Silhouette(cv, pieces, c, 3);
  InsideShape(cv, pieces, [&] {
    cairo_t* cr = cv.cr();
    for (int k = -5; k <= 5; ++k) {  // strands sweeping down from the parting
      if (k == 0) continue;
      const double out = k * 34;
      cairo_move_to(cr, kFace.x + k * 2, 945);
      cairo_curve_to(cr, kFace.x + out * .9, 930, kFace.x + out * 1.15, 800,
                     kFace.x + out * 1.05 + (k % 2) * 12, 430 + std::abs(k) * 20);
    }
    cv.Stroke(c.Lighter(.25), 2.5, .35);
    cairo_arc(cr, kFace.x - 20, 760, 150, M_PI * .55, M_PI * .8);  // the shine
    cv.Stroke(ColorByName("white"), 18, .25);
    cairo_arc(cr, kFace.x + 20, 760, 150, M_PI * .2, M_PI * .45);
    cv.Stroke(ColorByName("white"), 18, .25);
  });
  // the face shows through, under a soft fringe
  cairo_set_operator(cv.cr(), CAIRO_OPERATOR_CLEAR);
  cv.Ellipse(kFace.x, kFace.y - 12, kFaceRx - 4, kHairline - kFace.y + 12);
  cairo_fill(cv.cr());
  cairo_set_operator(cv.cr(), CAIRO_OPERATOR_OVER);
  if (n % 4 == 3) DrawShape(cv, "flower", ColorByName("white"), {480, 530, 70, 70}, n);
  cairo_pop_group_to_source(cv.cr());
  cairo_paint(cv.cr());
}

}  // namespace

bool DrawBrideFaceLayer(Canvas& cv, const LayerRequest& r) {
  const std::string& part = r.part;
  int n = r.n;
  Rgb skin = ColorByName("skin");
  if (part == "torso") {  // the upper body in a blouse, shown only in the makeup scene
    cv.RoundRect(158, 143, 420, 330, 110);
    cv.FillOutlined(ColorByName("rose"), 4);
    cv.Ellipse(368, 470, 70, 55);
    cv.Fill(skin);
    cv.RoundRect(158, 143, 420, 40, 20);
    cv.Fill(ColorByName("gold"), .8);
  } else if (part == "head") {
    for (int s = -1; s <= 1; s += 2) {
      cv.Ellipse(kFace.x + s * (kFaceRx + 2), 660, 24, 42);
      LitFillOutlined(cv, skin, 3);
    }
    FacePiece(cv);
    LitFillOutlined(cv, skin, 4);
    Eyes([&](double x) {
      cv.Ellipse(x, kEyeY, kEyeRx, kEyeRy);
      cv.Fill(ColorByName("white"));
      cairo_save(cv.cr());  // the upper lid's line, as every face of the cast has
      cairo_translate(cv.cr(), x, kEyeY);
      cairo_scale(cv.cr(), kEyeRx, kEyeRy);
      cairo_arc(cv.cr(), 0, 0, 1, M_PI * .05, M_PI * .95);
      cairo_restore(cv.cr());
      cv.Stroke(ColorByName("hair"), 4);
      cairo_arc(cv.cr(), x, kEyeY - 16, 46, M_PI * .22, M_PI * .78);  // the lid's crease
      cv.Stroke(skin.Darker(.3), 2.5);
      cairo_arc(cv.cr(), x, kEyeY + 18, 42, M_PI * 1.2, M_PI * 1.8);  // the lower lashes
      cv.Stroke(ColorByName("hair"), 2, .6);
    });
    cairo_move_to(cv.cr(), kFace.x - 4, 680);  // the nose and its nostrils
    cairo_curve_to(cv.cr(), kFace.x - 14, 645, kFace.x - 16, 630, kFace.x + 2, 624);
    cv.Stroke(skin.Darker(.3), 3);
    for (int s = -1; s <= 1; s += 2) {
      cv.Ellipse(kFace.x + s * 12, 622, 6, 3.5);
      cv.Fill(skin.Darker(.35), .7);
    }
  } else if (part == "neck") {
    // the neck joins under the chin: its top is cut along the face outline
    cv.RoundRect(325, 380, 88, 200, 30);
    cv.Fill(skin);  // no outline: it melts into the neckline below
    cairo_set_operator(cv.cr(), CAIRO_OPERATOR_CLEAR);
    FaceShape(cv, [&] { cairo_fill(cv.cr()); });
    cairo_set_operator(cv.cr(), CAIRO_OPERATOR_OVER);
  } else if (part == "eyeballs") {
    Rgb iris = Pick(n, {"brown", "#4A2C1A", "#8A6A2A", "green", "blue", "grey", "#C08A2A", "purple",
                        "black", "teal", "#B58A4A"});
    Eyes([&](double x) {
      cairo_save(cv.cr());
      cv.Ellipse(x, kEyeY, kEyeRx, kEyeRy);  // inside the eye's white
      cairo_clip(cv.cr());
      cairo_pattern_t* g = cairo_pattern_create_linear(0, kEyeY + 20, 0, kEyeY - 20);
      Rgb top = iris.Darker(.45), bottom = iris.Lighter(.3);
      cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
      cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
      cv.Ellipse(x, kEyeY, 20, 20);
      cairo_set_source(cv.cr(), g);
      cairo_fill(cv.cr());
      cairo_pattern_destroy(g);
      cv.Ellipse(x, kEyeY, 9, 9);
      cv.Fill(ColorByName("black"));
      cv.Ellipse(x + 6, kEyeY + 7, 6, 6);  // two highlights
      cv.Fill(ColorByName("white"));
      cv.Ellipse(x - 6, kEyeY - 6, 2, 2);
      cv.Fill(ColorByName("white"), .9);
      cairo_restore(cv.cr());
    });
  } else if (part == "eyeline") {
    Eyes([&](double x) {
      cv.Ellipse(x, kEyeY, kEyeRx + 1, kEyeRy + 1);
      cv.Stroke(ColorByName("black"), 3);
    });
  } else if (part == "eyelashes") {
    int count = 4 + n % 4;
    double len = 8 + (n % 3) * 4;
    Eyes([&](double x) {
      for (int i = 0; i < count; ++i) {
        double a = M_PI * (.15 + .7 * i / (count - 1));
        double bx = x + std::cos(a) * kEyeRx, by = kEyeY + std::sin(a) * kEyeRy;
        cairo_move_to(cv.cr(), bx, by);
        cairo_line_to(cv.cr(), bx + std::cos(a) * len, by + std::sin(a) * len * 1.4);
      }
      cv.Stroke(ColorByName("black"), 2.5);
    });
  } else if (part == "eyeshadow") {
    Rgb c = Pick(n, {"purple", "blue", "teal", "rose", "gold", "green", "brown", "magenta", "navy",
                     "orange", "silver"});
    Eyes([&](double x) {
      cv.Ellipse(x, 731, 48, 21);
      cv.Fill(c, .55);
    });
  } else if (part == "eyebrows") {
    double thick = 5 + n % 4 * 1.5, arch = .55 + (n % 3) * .12;
    Eyes([&](double x) {
      cairo_new_path(cv.cr());
      cairo_save(cv.cr());
      cairo_translate(cv.cr(), x, 742);
      cairo_scale(cv.cr(), 1, arch);
      cairo_arc(cv.cr(), 0, 0, 44, M_PI * .15, M_PI * .85);
      cairo_restore(cv.cr());
      cv.Stroke(ColorByName("hair"), thick);
    });
  } else if (part == "bindi") {
    Rgb c = Pick(n, {"red", "maroon", "magenta", "gold", "red", "rose", "purple", "green", "orange",
                     "red", "blue"});
    if (n % 3 == 0)
      DrawShape(cv, "star", c, {352, 728, 40, 40});
    else if (n % 3 == 1) {
      cv.Ellipse(372, 748, 9, 9);
      cv.FillOutlined(c, 2);
    } else {
      cv.Ellipse(372, 746, 7, 13);
      cv.FillOutlined(c, 2);
    }
  } else if (part == "lips") {
    Rgb c = n == 0 ? ColorByName("#C9736B")
                   : Pick(n, {"red", "red", "rose", "maroon", "magenta", "pink", "orange",
                              "#A0304A", "#D2506A", "purple", "#E0607A"});
    cairo_t* cr = cv.cr();
    // a smile: the corners lift, the upper lip has its bow, the lower lip is fuller
    cairo_move_to(cr, 331, 552);
    cairo_curve_to(cr, 345, 556, 355, 562, 362, 558);
    cairo_curve_to(cr, 366, 561, 372, 561, 376, 558);
    cairo_curve_to(cr, 383, 562, 393, 556, 407, 552);
    cairo_curve_to(cr, 396, 546, 384, 543, 369, 544);
    cairo_curve_to(cr, 354, 543, 342, 546, 331, 552);
    cairo_close_path(cr);
    cv.FillOutlined(c.Darker(.08), 2);
    cairo_move_to(cr, 331, 552);
    cairo_curve_to(cr, 345, 540, 358, 530, 369, 530);
    cairo_curve_to(cr, 380, 530, 393, 540, 407, 552);
    cairo_curve_to(cr, 394, 546, 384, 543, 369, 544);
    cairo_curve_to(cr, 354, 543, 344, 546, 331, 552);
    cairo_close_path(cr);
    cv.FillOutlined(c, 2);
    cv.Ellipse(378, 537, 9, 3);  // the gloss
    cv.Fill(ColorByName("white"), .45);
  } else if (part == "blush") {
    Rgb c = Pick(n, {"pink", "rose", "peach", "blush", "#F08080", "orange", "pink", "magenta",
                     "rose", "peach", "#F4A0B0"});
    for (int s = -1; s <= 1; s += 2) {
      cairo_pattern_t* g = cairo_pattern_create_radial(369 + s * 88, 612, 0, 369 + s * 88, 612, 40);
      cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, .7);
      cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
      cv.Ellipse(369 + s * 88, 612, 42, 30);
      cairo_set_source(cv.cr(), g);
      cairo_fill(cv.cr());
      cairo_pattern_destroy(g);
    }
  } else if (part == "earrings") {
    Rgb c = Pick(n, {"gold", "gold", "silver", "red", "green", "gold", "blue", "rose", "gold",
                     "teal", "purple"});
    for (int s = -1; s <= 1; s += 2) {
      double x = kFace.x + s * (kFaceRx + 10);
      cv.Ellipse(x, 628, 8, 8);
      cv.FillOutlined(ColorByName("gold"), 2);
      int drops = 1 + n % 3;
      for (int k = 0; k < drops; ++k) {
        cv.Ellipse(x, 600 - k * 30, 14 - k * 2, 16 - k * 2);
        cv.FillOutlined(k % 2 ? ColorByName("gold") : c, 2);
      }
      if (n % 2) {
        cairo_arc_negative(cv.cr(), x, 600, 26, M_PI, 0);
        cv.Stroke(ColorByName("gold"), 4);
      }
    }
  } else if (part == "necklace") {
    Rgb c = Pick(n, {"gold", "gold", "red", "green", "gold", "silver", "blue", "rose", "gold",
                     "maroon", "teal"});
    int rows = 1 + n % 3;
    for (int k = 0; k < rows; ++k) {
      for (int i = 0; i <= 14; ++i) {
        double a = M_PI * (1.15 + .7 * i / 14);
        double x = 368 + std::cos(a) * (90 + k * 22), y = 480 + std::sin(a) * (110 + k * 26);
        cv.Ellipse(x, y, 7, 7);
        cv.FillOutlined(k % 2 ? ColorByName("gold") : c, 1.5);
      }
    }
    cv.Ellipse(368, 480 - 110 - rows * 26, 16, 20);
    cv.FillOutlined(c, 2.5);
  } else if (part == "nosering") {
    Rgb c = Pick(n, {"gold", "gold", "silver", "gold", "red", "gold", "rose", "gold", "gold"});
    cv.Ellipse(400, 622, 18, 18);
    cv.Stroke(c, 4);
    cairo_move_to(cv.cr(), 414, 630);
    cairo_curve_to(cv.cr(), 470, 600, 520, 640, 550, 700);
    cv.Stroke(c, 2.5);
    if (n % 2 == 0) {
      cv.Ellipse(400, 604, 5, 5);
      cv.FillOutlined(ColorByName("red"), 1.5);
    }
  } else if (part == "jewellery") {
    Rgb c = Pick(n, {"gold", "red", "green", "gold", "blue", "rose", "gold", "silver", "maroon",
                     "teal", "gold"});
    cairo_move_to(cv.cr(), 378, 960);
    cairo_line_to(cv.cr(), 375, 860);
    cv.Stroke(ColorByName("gold"), 3);
    cv.Ellipse(375, 842, 14 + n % 3 * 3, 18 + n % 3 * 3);
    cv.FillOutlined(c, 2.5);
    cv.Ellipse(375, 820, 5, 5);
    cv.FillOutlined(ColorByName("gold"), 1.5);
  } else if (part == "hair") {
    Hair(cv, n);
  } else {
    return false;
  }
  return true;
}

namespace {

constexpr double kBodyX = 398;

// The dress's outline as pieces: a bodice with cap sleeves, then the cut's skirt.
void DressPieces(Canvas& cv, int cut, const PieceFn& use) {
  const double x = kBodyX;
  cv.Polygon({{x - 50, 764},
              {x + 50, 764},
              {x + 56, 725},
              {x + 40, 600},
              {x - 40, 600},
              {x - 56, 725}});  // bodice
  use();
  for (int s = -1; s <= 1; s += 2) {
    cv.Ellipse(x + s * 54, 735, 22, 32);  // cap sleeve
    use();
  }
  if (cut == 0) {  // lehenga: flared from the waist to the floor
    cv.Polygon({{x - 42, 612},
                {x + 42, 612},
                {x + 125, 350},
                {x + 180, 112},
                {x - 180, 112},
                {x - 125, 350}});
  } else if (cut == 1) {  // anarkali: a long frock flaring from under the bust
    cv.Polygon({{x - 46, 690},
                {x + 46, 690},
                {x + 135, 420},
                {x + 195, 150},
                {x - 195, 150},
                {x - 135, 420}});
  } else {  // saree: a narrow skirt of pleats
    cv.Polygon({{x - 46, 610},
                {x + 46, 610},
                {x + 80, 380},
                {x + 105, 112},
                {x - 105, 112},
                {x - 80, 380}});
  }
  use();
}

void DressMotifs(Canvas& cv, int motif, const Rgb& c, const std::string& seed) {
  Rgb gold = ColorByName("gold");
  Rng rng(seed);
  if (motif == 0) {  // buti: scattered gold dots
    for (int i = 0; i < 60; ++i) {
      cv.Ellipse(rng.Range(190, 610), rng.Range(180, 600), 5, 5);
      cv.Fill(gold.Lighter(.2), .9);
    }
  } else if (motif == 1) {  // small flowers of five petals
    for (int i = 0; i < 26; ++i) {
      double fx = rng.Range(200, 600), fy = rng.Range(200, 590);
      for (int k = 0; k < 5; ++k) {
        double a = 2 * M_PI * k / 5;
        cv.Ellipse(fx + std::cos(a) * 9, fy + std::sin(a) * 9, 6, 6);
        cv.Fill(c.Lighter(.55));
      }
      cv.Ellipse(fx, fy, 4, 4);
      cv.Fill(gold);
    }
  } else {  // chevrons in rows
    for (double y = 200; y < 600; y += 48) {
      cairo_move_to(cv.cr(), 150, y);
      for (double x = 150; x < 650; x += 40) {
        cairo_line_to(cv.cr(), x + 20, y + 14);
        cairo_line_to(cv.cr(), x + 40, y);
      }
    }
    cv.Stroke(c.Lighter(.4), 5, .8);
  }
}

// Her bare arms in front of the dress, with bangles, down to her hands.
void DressArms(Canvas& cv) {
  const Rgb skin = ColorByName("skin");
  for (int s = -1; s <= 1; s += 2) {
    auto arm = [&] {
      cairo_move_to(cv.cr(), kBodyX + s * 54, 745);
      cairo_curve_to(cv.cr(), kBodyX + s * 84, 680, kBodyX + s * 92, 600, kBodyX + s * 88, 530);
    };
    arm();
    cv.Stroke(skin.Darker(.45), 36, .9);
    arm();
    cv.Stroke(skin, 30);
    for (int k = 0; k < 3; ++k) {
      cv.Ellipse(kBodyX + s * 88, 560 + k * 12, 18, 6);
      cv.Stroke(ColorByName(k % 2 ? "gold" : "red"), 5);
    }
    DrawCastHand(cv, {kBodyX + s * 88, 535}, -M_PI / 2 - s * .1, 60, skin, 3);
  }
}

}  // namespace

// The whole bride of the dress-up and photoshoot scenes, in the character node's coordinates;
// the face node (scale 0.34 about the screen centre, moved by (19, 299)) puts the neck's foot at
// about (398, 766), where every dress begins. Dresses come in three cuts (lehenga, anarkali,
// saree), each design with its own colour and pattern.
bool DrawBrideBodyLayer(Canvas& cv, const LayerRequest& r) {
  Rgb skin = ColorByName("skin"), gold = ColorByName("gold");
  if (r.part == "lower") {  // legs in churidar under the skirt, and pointed mojari
    for (int s = -1; s <= 1; s += 2) {
      cv.Capsule({kBodyX + s * 34, 330}, {kBodyX + s * 38, 130}, 22);
      LitFillOutlined(cv, ColorByName("ivory"), 3);
      // the vamp rises in an arch under the hem, so only the toes peek out below it
      cairo_move_to(cv.cr(), kBodyX + s * 14, 152);
      cairo_curve_to(cv.cr(), kBodyX + s * 10, 100, kBodyX + s * 60, 92, kBodyX + s * 84, 104);
      cairo_curve_to(cv.cr(), kBodyX + s * 70, 118, kBodyX + s * 66, 152, kBodyX + s * 60, 152);
      cairo_curve_to(cv.cr(), kBodyX + s * 52, 172, kBodyX + s * 22, 172, kBodyX + s * 14, 152);
      cairo_close_path(cv.cr());
      LitFillOutlined(cv, gold, 3);
    }
    return true;
  }
  if (r.part != "dress") return false;
  const int n = r.n, cut = n == 0 ? 0 : (n - 1) % 3, motif = n == 0 ? -1 : (n - 1) / 3 % 3;
  Rgb c = n == 0 ? ColorByName("cream")
                 : Pick(n, {"red", "red", "teal", "rose", "purple", "maroon", "orange", "magenta",
                            "navy", "green", "gold"});
  auto dress = [&](Canvas& c2, const PieceFn& use) { DressPieces(c2, cut, use); };
  if (cut == 2) {  // the saree leaves the midriff bare
    cv.RoundRect(kBodyX - 42, 590, 84, 50, 16);
    cv.FillOutlined(skin, 3);
  }
  Silhouette(cv, dress, c, 4);
  InsideShape(cv, dress, [&] {
    if (motif >= 0) DressMotifs(cv, motif, c, "dress" + std::to_string(n));
    const double hem = cut == 1 ? 150 : 112;
    for (int k = 0; k < (cut == 1 ? 3 : 2); ++k) {  // gold borders above the hem
      cv.RoundRect(150, hem + 14 + k * 34, 500, k == 0 ? 22 : 10, 4);
      cv.Fill(gold, .95);
    }
    if (cut == 1)  // the frock's panels
      for (int k = -4; k <= 4; ++k) {
        cairo_move_to(cv.cr(), kBodyX + k * 10, 690);
        cairo_line_to(cv.cr(), kBodyX + k * 48, 150);
      }
    else if (cut == 2)  // the pleats in front
      for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cv.cr(), kBodyX + k * 10, 600);
        cairo_line_to(cv.cr(), kBodyX + k * 18, 112);
      }
    cv.Stroke(c.Darker(.25), 3, .7);
    cv.RoundRect(kBodyX - 56, cut == 1 ? 680 : 600, 112, 16, 6);  // waistband or yoke seam
    cv.Fill(gold);
    RoundTheBody(cv, 150, 650);
  });
  cairo_t* cr = cv.cr();
  if (cut == 2) {  // the pallu across the body and over her left shoulder
    cairo_move_to(cr, kBodyX - 110, 330);
    cairo_curve_to(cr, kBodyX - 40, 460, kBodyX + 30, 620, kBodyX + 55, 766);
    cairo_line_to(cr, kBodyX + 30, 766);
    cairo_curve_to(cr, kBodyX - 20, 640, kBodyX - 90, 500, kBodyX - 118, 420);
    cairo_close_path(cr);
    cv.FillOutlined(c.Lighter(.15), 3);
    cairo_move_to(cr, kBodyX - 110, 330);
    cairo_curve_to(cr, kBodyX - 40, 460, kBodyX + 30, 620, kBodyX + 55, 766);
    cv.Stroke(gold, 10);
  } else if (n > 0) {  // a sheer dupatta from the shoulder to the opposite hip
    cairo_move_to(cr, kBodyX + 48, 762);
    cairo_curve_to(cr, kBodyX + 10, 600, kBodyX - 110, 420, kBodyX - 170, 260);
    cairo_line_to(cr, kBodyX - 120, 240);
    cairo_curve_to(cr, kBodyX - 50, 420, kBodyX + 50, 580, kBodyX + 95, 740);
    cairo_close_path(cr);
    cv.Fill(c.Lighter(.5), .5);
    cairo_move_to(cr, kBodyX + 48, 762);
    cairo_curve_to(cr, kBodyX + 10, 600, kBodyX - 110, 420, kBodyX - 170, 260);
    cv.Stroke(gold, 6);
  }
  DressArms(cv);
  return true;
}

// The groom, in his node's coordinates: eyes at (336 ± 27, 890) under the blink overlay, the
// outfit parts below and the turban above.
constexpr Point kGroomEyes{336, 890};
constexpr double kGroomHeadR = 90;  // so his eyes stand 27 from the middle

void KurtaPattern(Canvas& cv, int pattern, const Rgb& c) {
  cairo_t* cr = cv.cr();
  const Rgb gold = ColorByName("gold");
  const bool golden = std::abs(c.r - gold.r) + std::abs(c.g - gold.g) + std::abs(c.b - gold.b) < .3;
  const Rgb ink =
      golden ? ColorByName("maroon") : gold;  // gold shows on every kurta but a gold one
  if (pattern == 1) {                         // paisley buti in rows
    for (int row = 0; row < 7; ++row)
      for (int i = 0; i < 6; ++i) {
        double x = 200 + i * 60 + (row % 2) * 30, y = 230 + row * 72;
        InHeadFrame(cv, {x, y}, 14, true, [&](HeadPen&) {
          cairo_move_to(cr, 0, -1);
          cairo_curve_to(cr, 1.1, -1, 1, .3, .2, .9);
          cairo_curve_to(cr, -.2, 1, -.4, .7, -.1, .6);
          cairo_curve_to(cr, -1, .3, -1, -1, 0, -1);
          cairo_close_path(cr);
        });
        cv.Fill(ink, .85);
      }
  } else if (pattern == 2) {  // fine stripes
    for (double x = 150; x < 580; x += 26) {
      cairo_move_to(cr, x, 170);
      cairo_line_to(cr, x, 760);
    }
    cv.Stroke(c.Darker(.25), 7, .6);
  } else if (pattern == 3) {  // a brocade of small diamonds
    for (double y = 200; y < 750; y += 40)
      for (double x = 160 + (static_cast<int>(y) / 40 % 2) * 20; x < 570; x += 40) {
        cv.Polygon({{x, y - 10}, {x + 8, y}, {x, y + 10}, {x - 8, y}});
        cv.Fill(c.Lighter(.4), .8);
      }
  }
  // every kurta: an embroidered hem and a border down the opening
  cv.RoundRect(245, 190, 230, 40, 14);
  cv.Fill(ink, .9);
  cv.RoundRect(345, 190, 30, 555, 8);
  cv.Fill(pattern == 0 ? ink : c.Darker(.2), .8);
}

bool DrawGroomLayer(Canvas& cv, const LayerRequest& r) {
  Rgb skin = ColorByName("skin2");
  int n = r.n;
  if (r.part == "face") {
    cv.RoundRect(kGroomEyes.x - 22, 760, 44, 80, 12);  // the neck
    cv.Fill(skin.Darker(.08));
    cv.RoundRect(kGroomEyes.x - 42, 738, 84, 52, 14);  // the high collar, above the kurta's
    LitFillOutlined(cv, ColorByName("gold"), 3);
    InHeadFrame(
        cv, kGroomEyes, kGroomHeadR, true,
        [&](HeadPen& pen) { DrawCastHead(pen, Person::kGroom, -1); }, kTallHead);
  } else if (r.part == "kurta") {
    // ten colours, the four patterns in turn: no two kurtas alike at thumbnail size
    Rgb c = Pick(n, {"cream", "cream", "gold", "maroon", "navy", "teal", "purple", "orange",
                     "green", "rose", "#3A6EA5"});
    auto kurta = [&](Canvas& c2, const PieceFn& use) {
      c2.RoundRect(245, 190, 230, 555, 54);
      use();
      c2.Capsule({262, 700}, {230, 345}, 32);
      use();
      c2.Capsule({458, 700}, {490, 345}, 32);
      use();
    };
    Silhouette(cv, kurta, c, 4);
    InsideShape(cv, kurta, [&] {
      KurtaPattern(cv, (n - 1) % 4, c);
      RoundTheBody(cv, 245, 475);
    });
    for (int i = 0; i < 5; ++i) {
      cv.Ellipse(360, 700 - i * 60, 8, 8);
      cv.FillOutlined(ColorByName(n % 3 == 2 ? "red" : "gold"), 2);
    }
    cv.RoundRect(318, 712, 84, 40, 14);  // the high collar
    cv.FillOutlined(ColorByName("gold"), 3);
    for (int s = -1; s <= 1; s += 2) {
      cv.RoundRect(360 + s * 130 - 34, 330, 68, 26, 10);  // cuffs and hands
      cv.FillOutlined(ColorByName("gold"), 3);
      DrawCastHand(cv, {360 + s * 132.0, 335}, -M_PI / 2 - s * .08, 85, skin, 3);
    }
  } else if (r.part == "trousers") {
    Rgb c = Pick(n, {"ivory", "ivory", "#7A1F2B", "gold", "silver", "orange", "black", "rose",
                     "green", "purple", "#2F3E66"});
    auto legs = [&](Canvas& c2, const PieceFn& use) {
      c2.RoundRect(254, -205, 80, 445, 30);
      use();
      c2.RoundRect(346, -205, 80, 445, 30);
      use();
      c2.RoundRect(250, 160, 182, 80, 20);
      use();
    };
    Silhouette(cv, legs, c, 4);
    InsideShape(cv, legs, [&] {  // the churidar gathers in folds above the ankles
      for (int k = 0; k < 7; ++k)
        for (double x : {294.0, 386.0}) {
          cairo_move_to(cv.cr(), x - 40, -190 + k * 22);
          cairo_curve_to(cv.cr(), x - 15, -178 + k * 22, x + 15, -178 + k * 22, x + 40,
                         -190 + k * 22);
        }
      cv.Stroke(c.Darker(.25), 3, .8);
    });
    Rgb shoe = Pick(n, {"gold", "gold", "maroon", "gold", "red", "brown", "gold", "navy", "gold",
                        "maroon", "gold"});
    for (int s = -1; s <= 1; s += 2) {  // mojari with toes curling outward
      double x = 340 + s * 46;
      cairo_move_to(cv.cr(), x - s * 38, -200);
      cairo_curve_to(cv.cr(), x - s * 40, -240, x + s * 30, -244, x + s * 62, -230);
      cairo_curve_to(cv.cr(), x + s * 74, -222, x + s * 74, -210, x + s * 66, -214);
      cairo_curve_to(cv.cr(), x + s * 40, -205, x + s * 20, -195, x - s * 38, -200);
      cairo_close_path(cv.cr());
      cv.FillOutlined(shoe, 3);
    }
  } else if (r.part == "turban") {
    Rgb c = Pick(n, {"saffron", "#3A6EA5", "red", "rose", "gold", "orange", "maroon", "teal",
                     "purple", "magenta", "green"});
    InHeadFrame(
        cv, kGroomEyes, kGroomHeadR, true, [&](HeadPen& pen) { DrawTurban(pen, n, c, false); },
        kTallHead);
  } else {
    return false;
  }
  return true;
}

// The bride of the turmeric stage: face, arms, midriff, shins and feet are bare, so the turmeric
// coat (the same pieces) covers every one of the 31 checkpoints. She wears a short choli, a
// white wrap tied low at the hip with its end hanging beside her, and a veil over one shoulder.
namespace {
constexpr Point kHaldiEyes{398, 800};
constexpr double kHaldiHeadR = 78;

struct Joint {
  Point at;
  double r;
};

// A limb that tapers smoothly through its joints: both sides are curves through the joints'
// offsets, with round ends.
void TaperedLimb(Canvas& cv, std::initializer_list<Joint> joints) {
  std::vector<Joint> j(joints);
  std::vector<Point> left, right;
  for (size_t i = 0; i < j.size(); ++i) {
    Point a = j[i == 0 ? 0 : i - 1].at, b = j[i + 1 == j.size() ? i : i + 1].at;
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    left.push_back({j[i].at.x - dy / len * j[i].r, j[i].at.y + dx / len * j[i].r});
    right.push_back({j[i].at.x + dy / len * j[i].r, j[i].at.y - dx / len * j[i].r});
  }
  cairo_t* cr = cv.cr();
  auto side = [&](const std::vector<Point>& pts, bool reverse) {
    std::vector<Point> q(pts);
    if (reverse) std::reverse(q.begin(), q.end());
    for (size_t i = 1; i + 1 < q.size(); ++i) {  // through each midpoint, bent at the joint
      Point m{(q[i].x + q[i + 1].x) / 2, (q[i].y + q[i + 1].y) / 2};
      cairo_curve_to(cr, q[i].x, q[i].y, q[i].x, q[i].y, m.x, m.y);
    }
    cairo_line_to(cr, q.back().x, q.back().y);
  };
  cairo_move_to(cr, left[0].x, left[0].y);
  side(left, false);
  const Joint& end = j.back();
  double a_end = std::atan2(left.back().y - end.at.y, left.back().x - end.at.x);
  cairo_arc_negative(cr, end.at.x, end.at.y, end.r, a_end, a_end - M_PI);
  side(right, true);
  const Joint& start = j.front();
  double a_start = std::atan2(right[0].y - start.at.y, right[0].x - start.at.x);
  cairo_arc_negative(cr, start.at.x, start.at.y, start.r, a_start, a_start - M_PI);
  cairo_close_path(cr);
}

// A relaxed hand hanging from the wrist: a soft palm, slim fingers of natural lengths slightly
// curled, and the thumb toward the body (`inward`).
void HaldiHand(Canvas& cv, const PieceFn& use, Point palm, int inward) {
  cairo_t* cr = cv.cr();
  cairo_move_to(cr, palm.x - 14, palm.y + 26);
  cairo_curve_to(cr, palm.x - 24, palm.y + 6, palm.x - 22, palm.y - 16, palm.x - 14, palm.y - 20);
  cairo_line_to(cr, palm.x + 14, palm.y - 20);
  cairo_curve_to(cr, palm.x + 22, palm.y - 16, palm.x + 24, palm.y + 6, palm.x + 14, palm.y + 26);
  cairo_close_path(cr);
  use();
  constexpr double kLength[4] = {30, 38, 40, 34};
  for (int i = 0; i < 4; ++i) {
    int k = inward > 0 ? 3 - i : i;  // the little finger away from the body
    double x = palm.x - 15 + i * 10;
    double curl = (i - 1.5) * 1.5;
    TaperedLimb(cv, {{{x, palm.y - 14}, 5.2},
                     {{x + curl, palm.y - 14 - kLength[k] * .6}, 4.6},
                     {{x + curl * 1.6 - inward * 2, palm.y - 14 - kLength[k]}, 3.8}});
    use();
  }
  TaperedLimb(cv, {{{palm.x + inward * 12, palm.y + 12}, 7},
                   {{palm.x + inward * 24, palm.y - 4}, 5.5},
                   {{palm.x + inward * 27, palm.y - 20}, 4.5}});
  use();
}

void HaldiSkin(Canvas& cv, const PieceFn& use) {
  InHeadFrame(
      cv, kHaldiEyes, kHaldiHeadR, true, [&](HeadPen&) { FacePath(cv.cr()); }, kTallHead);
  use();
  cairo_t* cr = cv.cr();
  cairo_move_to(cr, 374, 740);  // neck and bare shoulders, sloping down to the arms
  cairo_line_to(cr, 376, 694);
  cairo_curve_to(cr, 340, 684, 296, 680, 282, 652);
  cairo_curve_to(cr, 274, 630, 290, 600, 318, 592);
  cairo_line_to(cr, 482, 592);
  cairo_curve_to(cr, 514, 598, 538, 626, 534, 658);
  cairo_curve_to(cr, 520, 686, 460, 686, 422, 694);
  cairo_line_to(cr, 424, 740);
  cairo_close_path(cr);
  use();
  TaperedLimb(cv, {{{298, 640}, 26}, {{284, 544}, 21}, {{268, 444}, 15}, {{257, 300}, 11}});
  use();
  HaldiHand(cv, use, {256, 276}, 1);
  TaperedLimb(cv, {{{504, 640}, 26}, {{527, 540}, 21}, {{539, 448}, 15}, {{553, 318}, 11}});
  use();
  HaldiHand(cv, use, {554, 294}, -1);
  cairo_move_to(cr, 330, 600);  // the midriff, narrow at the waist, flaring to the hips
  cairo_curve_to(cr, 336, 520, 334, 480, 318, 440);
  cairo_curve_to(cr, 310, 410, 312, 390, 316, 370);
  cairo_line_to(cr, 484, 370);
  cairo_curve_to(cr, 488, 390, 490, 410, 480, 440);
  cairo_curve_to(cr, 464, 480, 462, 520, 468, 600);
  cairo_close_path(cr);
  use();
  TaperedLimb(cv, {{{362, 420}, 31}, {{366, 300}, 20}, {{368, 262}, 19}, {{364, 214}, 11}});
  use();
  TaperedLimb(cv, {{{448, 420}, 31}, {{446, 300}, 20}, {{445, 262}, 19}, {{444, 212}, 11}});
  use();
  for (int s = -1; s <= 1; s += 2) {  // bare feet, the toes turned a little outward
    double x = s < 0 ? 356 : 452, y = s < 0 ? 196 : 190;
    cairo_move_to(cr, x - s * 12, y + 22);
    cairo_curve_to(cr, x - s * 26, y + 10, x - s * 28, y - 12, x - s * 10, y - 16);
    cairo_curve_to(cr, x + s * 14, y - 20, x + s * 34, y - 12, x + s * 30, y + 2);
    cairo_curve_to(cr, x + s * 24, y + 14, x + s * 14, y + 20, x - s * 12, y + 22);
    cairo_close_path(cr);
    use();
    for (int t = 0; t < 5; ++t) {  // toes along the front of the foot
      cv.Ellipse(x - 16 + t * 10 + s * 4, y - 16 + std::abs(t - (s < 0 ? 1 : 3)) * 1.2,
                 5.2 - std::abs(t - 2) * .5, 4.6);
      use();
    }
  }
}

// A closed outline through a table of curves, each from where the last one ended.
struct Curve {
  Point c1, c2, to;
};
void ClosedOutline(Canvas& cv, Point from, std::initializer_list<Curve> curves) {
  cairo_t* cr = cv.cr();
  cairo_move_to(cr, from.x, from.y);
  for (const Curve& c : curves) cairo_curve_to(cr, c.c1.x, c.c1.y, c.c2.x, c.c2.y, c.to.x, c.to.y);
  cairo_close_path(cr);
}

// Her choli: short, ending above the midriff and leaving both shoulders bare.
void HaldiBlouse(Canvas& cv) {
  ClosedOutline(cv, {334, 548},
                {{{338, 600}, {330, 650}, {338, 680}},
                 {{356, 700}, {386, 694}, {398, 676}},
                 {{410, 694}, {440, 700}, {456, 680}},
                 {{462, 650}, {456, 600}, {460, 548}},
                 {{430, 540}, {364, 540}, {334, 548}}});
}
// The wrap, slung low on her right hip where it is knotted and falling to mid-thigh on her
// left, between the checkpoints above and below it.
void HaldiWrap(Canvas& cv) {
  ClosedOutline(cv, {308, 446},
                {{{360, 446}, {400, 410}, {494, 400}},
                 {{498, 396}, {496, 392}, {490, 390}},
                 {{440, 392}, {400, 380}, {374, 377}},
                 {{356, 376}, {338, 344}, {318, 318}},
                 {{306, 340}, {300, 400}, {308, 446}}});
}
// The wrap's pleats, tucked in at the front and falling between her knees to her calves.
void HaldiPleatsPath(Canvas& cv) {
  ClosedOutline(cv, {384, 420},
                {{{384, 420}, {436, 412}, {436, 412}},
                 {{432, 340}, {430, 290}, {432, 236}},
                 {{416, 230}, {400, 240}, {384, 232}},
                 {{386, 300}, {382, 360}, {384, 420}}});
}
// The veil's fold over her left shoulder.
void HaldiVeilOnShoulder(Canvas& cv) {
  ClosedOutline(cv, {282, 640},
                {{{286, 676}, {320, 690}, {350, 690}},
                 {{344, 664}, {330, 632}, {318, 600}},
                 {{300, 604}, {284, 618}, {282, 640}}});
}
// The veil falling behind her from the shoulder.
void HaldiDrapesBehind(Canvas& cv, const Rgb& veil, const Rgb& border) {
  cairo_t* cr = cv.cr();
  cairo_move_to(cr, 300, 660);
  cairo_curve_to(cr, 250, 600, 220, 420, 214, 250);
  cairo_curve_to(cr, 240, 236, 290, 236, 318, 250);
  cairo_curve_to(cr, 314, 400, 330, 560, 330, 640);
  cairo_close_path(cr);
  LitFillOutlined(cv, veil, 3, .95);
  cairo_move_to(cr, 214, 250);
  cairo_curve_to(cr, 240, 236, 290, 236, 318, 250);
  cv.Stroke(border, 10);
}
void HaldiWrapEndPath(Canvas& cv) {
  ClosedOutline(cv, {480, 410},
                {{{500, 360}, {496, 300}, {490, 250}},
                 {{490, 250}, {518, 256}, {518, 256}},
                 {{524, 310}, {516, 370}, {500, 414}}});
}
void HaldiKnotPath(Canvas& cv) {
  cv.Ellipse(488, 410, 13, 11);
}
// The wrap's loose end hanging from its knot, between her hip and her hand.
void HaldiWrapEnd(Canvas& cv, const Rgb& cloth, const Rgb& border) {
  cairo_t* cr = cv.cr();
  HaldiWrapEndPath(cv);
  LitFillOutlined(cv, cloth, 3);
  cairo_move_to(cr, 490, 254);
  cairo_line_to(cr, 518, 260);
  cv.Stroke(border, 8);
  for (int t = 0; t < 4; ++t) {  // tassels on its end
    cv.Capsule({494 + t * 7.5, 252 + t * 1.6}, {493 + t * 7.5, 238 + t * 1.6}, 2.4);
    cv.Fill(border.Darker(.15));
  }
}

// Her marigold choker: a string of small flowers around the base of her neck.
constexpr double kChokerT[] = {0, .2, .4, .6, .8, 1};
Point ChokerFlower(double t) {
  return {380 + t * 38, 708 - std::sin(t * M_PI) * 8};
}
void HaldiChokerPath(Canvas& cv, const PieceFn& use) {
  for (double t : kChokerT) {
    Point p = ChokerFlower(t);
    cv.Ellipse(p.x, p.y, 6, 6);
    use();
  }
}
// The clothes over her skin, which the coat leaves bare.
void HaldiClothes(Canvas& cv, const PieceFn& use) {
  HaldiBlouse(cv);
  use();
  HaldiWrap(cv);
  use();
  HaldiPleatsPath(cv);
  use();
  HaldiVeilOnShoulder(cv);
  use();
  HaldiWrapEndPath(cv);
  use();
  HaldiKnotPath(cv);
  use();
  HaldiChokerPath(cv, use);
}

// The paste: translucent, laid on in smears, with grains of turmeric and a wet sheen.
void TurmericPaste(Canvas& cv) {
  cairo_t* cr = cv.cr();
  const Rgb t = ColorByName("turmeric");
  cairo_set_source_rgba(cr, t.r, t.g, t.b, .62);
  cairo_paint(cr);
  Rng rng("turmeric");
  for (int i = 0; i < 260; ++i) {  // smears along the brush's strokes
    double x = rng.Range(200, 600), y = rng.Range(150, 900), a = rng.Range(-.6, .6) + M_PI / 2;
    double len = rng.Range(20, 60);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + std::cos(a) * len * .3 + 8, y + std::sin(a) * len * .3,
                   x + std::cos(a) * len * .7 - 8, y + std::sin(a) * len * .7,
                   x + std::cos(a) * len, y + std::sin(a) * len);
    cv.Stroke(i % 2 ? t.Darker(.2) : t.Lighter(.3), rng.Range(5, 14), rng.Range(.15, .35));
  }
  for (int i = 0; i < 500; ++i) {  // grains
    cv.Ellipse(rng.Range(200, 600), rng.Range(150, 900), rng.Range(1, 2.5), rng.Range(1, 2.5));
    cv.Fill(ColorByName("orange").Darker(.2), rng.Range(.4, .8));
  }
  for (int i = 0; i < 60; ++i) {  // the wet sheen
    double x = rng.Range(200, 600), y = rng.Range(150, 900);
    cairo_arc(cr, x, y, rng.Range(6, 14), M_PI * .6, M_PI * .9);
    cv.Stroke(ColorByName("white"), 3, .35);
  }
}
}  // namespace

bool DrawHaldiLayer(Canvas& cv, const LayerRequest& r) {
  cairo_t* cr = cv.cr();
  const Rgb yellow = ColorByName("yellow"), gold = ColorByName("gold");
  const Rgb white = ColorByName("ivory"), marigold = ColorByName("orange");
  if (r.part == "girl") {
    InHeadFrame(
        cv, kHaldiEyes, kHaldiHeadR, true,
        [&](HeadPen& pen) { DrawBrideHairBack(pen, ColorByName("hair")); }, kTallHead);
    HaldiDrapesBehind(cv, yellow.Lighter(.25), marigold);
    Silhouette(cv, HaldiSkin, ColorByName("skin"), 3);
    InsideShape(cv, HaldiSkin, [&] {  // the choli's soft shadow on her midriff
      cairo_pattern_t* shade = cairo_pattern_create_linear(0, 548, 0, 518);
      const Rgb dark = ColorByName("skin").Darker(.3);
      cairo_pattern_add_color_stop_rgba(shade, 0, dark.r, dark.g, dark.b, .35);
      cairo_pattern_add_color_stop_rgba(shade, 1, dark.r, dark.g, dark.b, 0);
      cairo_set_source(cr, shade);
      cairo_rectangle(cr, 300, 518, 200, 32);
      cairo_fill(cr);
      cairo_pattern_destroy(shade);
    });
    HaldiBlouse(cv);
    LitFillOutlined(cv, yellow, 3);
    cairo_move_to(cr, 338, 680);  // the sweetheart neckline and the hem, edged in gold
    cairo_curve_to(cr, 356, 700, 386, 694, 398, 676);
    cairo_curve_to(cr, 410, 694, 440, 700, 456, 680);
    cv.Stroke(gold, 6);
    cairo_move_to(cr, 336, 554);
    cairo_curve_to(cr, 366, 546, 428, 546, 458, 554);
    cv.Stroke(gold, 8);
    HaldiWrap(cv);
    LitFillOutlined(cv, white, 3);
    cairo_save(cr);  // a marigold border along the hem and the waist
    HaldiWrap(cv);
    cairo_clip(cr);
    cairo_move_to(cr, 300, 446);
    cairo_curve_to(cr, 360, 446, 400, 410, 500, 399);
    cv.Stroke(marigold, 12);
    cairo_move_to(cr, 496, 390);
    cairo_curve_to(cr, 440, 392, 400, 380, 374, 377);
    cairo_curve_to(cr, 356, 376, 338, 344, 314, 314);
    cv.Stroke(yellow.Darker(.05), 16);
    cairo_restore(cr);
    for (double t = 0; t < 1; t += .125) {  // little gold buttis scattered over the cloth
      cv.Ellipse(330 + t * 140, 404 - t * 8 + std::sin(t * 20) * 6, 3, 3);
      cv.Fill(gold);
    }
    HaldiPleatsPath(cv);
    LitFillOutlined(cv, white, 3);
    for (double x = 394; x < 432; x += 9) {  // the folds, fanning a little toward the hem
      cairo_move_to(cr, x, 414);
      cairo_curve_to(cr, x, 340, x + (x - 410) * .06, 290, x + (x - 410) * .08, 240);
    }
    cv.Stroke(white.Darker(.18), 2);
    cairo_save(cr);
    HaldiPleatsPath(cv);
    cairo_clip(cr);
    cairo_move_to(cr, 380, 240);
    cairo_curve_to(cr, 400, 246, 416, 236, 440, 242);
    cv.Stroke(marigold, 14);
    cairo_restore(cr);
    HaldiWrapEnd(cv, white, marigold);
    HaldiKnotPath(cv);
    LitFillOutlined(cv, white.Darker(.06), 2);
    HaldiVeilOnShoulder(cv);
    LitFillOutlined(cv, yellow.Lighter(.25), 3, .95);
    cairo_move_to(cr, 282, 640);
    cairo_curve_to(cr, 286, 676, 320, 690, 350, 690);
    cv.Stroke(marigold, 6);
    HaldiChokerPath(cv, [&] { LitFillOutlined(cv, marigold, 1.5); });
    for (double t : kChokerT) {
      Point p = ChokerFlower(t);
      cv.Ellipse(p.x, p.y, 2, 2);
      cv.Fill(yellow);
    }
    InHeadFrame(
        cv, kHaldiEyes, kHaldiHeadR, true,
        [&](HeadPen& pen) { DrawCastHead(pen, Person::kBride, 0, false); }, kTallHead);
  } else if (r.part == "turmeric") {
    InsideShape(cv, HaldiSkin, [&] { TurmericPaste(cv); });
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    HaldiClothes(cv, [&] { cairo_fill(cr); });
    // her eyes, her smile and her hair stay clear
    InHeadFrame(
        cv, kHaldiEyes, kHaldiHeadR, true,
        [&](HeadPen&) {
          for (int s = -1; s <= 1; s += 2) {
            cv.Ellipse(s * EyeDx(Person::kBride), 0, .3, .24);
            cairo_fill(cr);
          }
          cv.Ellipse(0, .57, .26, .16);
          cairo_fill(cr);
          BrideHairFrontPath(cr);
          cairo_fill(cr);
        },
        kTallHead);
    cairo_restore(cr);
  } else {
    return false;
  }
  return true;
}

// The bride seen from behind in the hair-flower stage: her head at (385, 600), the bun, the
// gajra ring and the hair jewellery centred on the back of the head.
bool DrawGajraLayer(Canvas& cv, const LayerRequest& r) {
  int n = r.n;
  Rgb hair = ColorByName("hair");
  if (r.part == "girl") {
    auto back = [&](Canvas& c2, const PieceFn& use) {  // her back in a blouse
      c2.RoundRect(220, 40, 330, 380, 120);
      use();
    };
    Silhouette(cv, back, ColorByName("rose"), 4);
    InsideShape(cv, back, [&] {
      cv.RoundRect(300, 250, 170, 200, 60);  // the blouse's open back
      LitFillOutlined(cv, ColorByName("skin"), 3);
      cv.RoundRect(200, 40, 370, 30, 8);  // the hem's gold border
      cv.Fill(ColorByName("gold"));
    });
    cv.RoundRect(345, 400, 80, 110, 30);
    LitFillOutlined(cv, ColorByName("skin"), 3);
    for (int s = -1; s <= 1; s += 2) {  // ears and earrings at the sides of her head
      cv.Ellipse(385 + s * 108, 600, 16, 26);
      LitFillOutlined(cv, ColorByName("skin"), 3);
      cv.Ellipse(385 + s * 110, 560, 9, 12);
      LitFillOutlined(cv, ColorByName("gold"), 2);
    }
    auto head = [&](Canvas& c2, const PieceFn& use) {
      c2.Ellipse(385, 610, 112, 118);
      use();
    };
    Silhouette(cv, head, hair, 4);
    InsideShape(cv, head, [&] {
      for (int k = 0; k < 18; ++k) {  // strands gathered into the bun
        double a = 2 * M_PI * k / 18;
        cairo_move_to(cv.cr(), 385 + std::cos(a) * 125, 610 + std::sin(a) * 130);
        cairo_curve_to(cv.cr(), 385 + std::cos(a + .3) * 80, 610 + std::sin(a + .3) * 90,
                       385 + std::cos(a + .2) * 40, 585 + std::sin(a + .2) * 40, 385, 580);
      }
      cv.Stroke(hair.Lighter(.25), 3, .5);
      cairo_arc(cv.cr(), 385, 610, 92, M_PI * .6, M_PI * .85);  // the shine
      cv.Stroke(ColorByName("white"), 16, .22);
    });
  } else if (r.part == "bun") {
    // design 0 a plain coil; then five forms (coil, braided, double, ribboned, tall), each twice
    // with its own pins
    const int form = n == 0 ? -1 : (n - 1) % 5;
    const Rgb pin = Pick(n, {"gold", "gold", "red", "silver", "green", "rose", "blue", "gold",
                             "purple", "orange", "teal"});
    const double rx = form == 4 ? 46 : form == 1 ? 66 : 58, ry = form == 4 ? 66 : 50;
    if (form == 2) {
      for (int s = -1; s <= 1; s += 2) {
        cv.Ellipse(385 + s * 34, 578, 40, 42);
        cv.FillOutlined(hair.Lighter(.15), 3);
      }
    } else {
      cv.Ellipse(385, 578, rx, ry);
      cv.FillOutlined(hair.Lighter(.15), 3);
    }
    if (form == 1) {  // braided rows
      for (int row = -2; row <= 2; ++row)
        for (int k = -2; k <= 2; ++k) {
          cv.Ellipse(385 + k * 22 + (row % 2) * 11, 578 + row * 17, 12, 8);
          cv.Stroke(hair.Lighter(.35), 2);
        }
    } else if (form != 2) {
      for (int k = 0; k < 3; ++k) {
        cairo_arc(cv.cr(), 385, 578, std::min(rx, ry) * (.3 + .2 * k), .4 + k + n, 3.6 + k + n);
        cv.Stroke(hair.Lighter(.3), 3);
      }
    }
    if (form == 3) {  // a ribbon round the bun
      cv.RoundRect(385 - rx, 570, 2 * rx, 16, 6);
      cv.FillOutlined(pin, 2);
    }
    if (n > 0) {  // pins in the bun's sides, clear of the jewellery over its top
      const int pins = 1 + (n > 5) + (form == 4);
      const std::array<Point, 3> heads{
          {{385 + rx + 8, 578 - ry * .45}, {385 - rx - 8, 578 - ry * .45}, {385, 578 - ry - 10}}};
      for (int k = 0; k < pins; ++k) {
        const Point head = heads[k];
        cairo_move_to(cv.cr(), head.x, head.y);
        cairo_line_to(cv.cr(), 385 + (head.x - 385) * .5, 578 + (head.y - 578) * .5);
        cv.Stroke(pin.Darker(.2), 3);
        UprightShape(cv, n > 5 ? "star" : "dot", pin, head, 28);
      }
    }
  } else if (r.part == "gajra") {
    if (n == 0) return true;  // no flowers before the first tap
    // ten strings: the flowers' colours alternate in pairs, some strings leafy or doubled
    struct String {
      const char* a;
      const char* b;
      int count;
      bool leaves, twoRings;
    };
    static const String kStrings[] = {
        {"white", "white", 16, false, false},   {"white", "saffron", 18, false, false},
        {"pink", "pink", 14, true, false},      {"yellow", "orange", 18, false, false},
        {"red", "rose", 14, false, false},      {"white", "white", 12, true, true},
        {"orange", "orange", 20, false, false}, {"lilac", "white", 16, false, false},
        {"white", "pink", 14, false, true},     {"rose", "white", 18, true, false},
    };
    const String& s = kStrings[(n - 1) % 10];
    auto ring = [&](double rx, double ry, int count, double size) {
      for (int i = 0; i < count; ++i) {
        double a = 2 * M_PI * i / count;
        double x = 385 + std::cos(a) * rx, y = 589 + std::sin(a) * ry;
        if (s.leaves && i % 2) {
          DrawShape(cv, "leaf", ColorByName("leaf"), {x - size, y - size, 2 * size, 2 * size});
          continue;
        }
        cv.Ellipse(x, y, size, size);
        cv.FillOutlined(ColorByName(i % 2 ? s.b : s.a), 2);
      }
    };
    ring(78, 70, s.count, 13);
    if (s.twoRings) ring(96, 88, s.count + 6, 10);
  } else if (r.part == "jewellery") {
    if (n == 0) return true;
    // one to five stones on a chain over the bun; the second five are stars on a heavier chain
    Rgb c = Pick(n, {"gold", "gold", "red", "green", "silver", "blue", "rose", "teal", "purple",
                     "orange", "white"});
    const int stones = 1 + (n - 1) % 5;
    const bool stars = n > 5;
    cairo_arc(cv.cr(), 386, 592, 62, M_PI * .1, M_PI * .9);  // over the top of the bun
    cv.Stroke(ColorByName("gold"), stars ? 6 : 4);
    for (int i = 0; i < stones; ++i) {
      double a = stones == 1 ? M_PI / 2 : M_PI * (.2 + .6 * i / (stones - 1));
      double x = 386 + std::cos(a) * 62, y = 592 + std::sin(a) * 62;
      if (stars) {
        UprightShape(cv, "star", c, {x, y}, 34);
      } else {
        cv.Ellipse(x, y, 13, 13);
        cv.FillOutlined(c, 2);
      }
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace assetgen
