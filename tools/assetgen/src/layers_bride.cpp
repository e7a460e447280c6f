// The bride's made-up face (makeup, dress-up and photoshoot share it), her body and dresses,
// the groom's face and outfit, and the bride of the turmeric stage: every part is drawn in the
// coordinates of the node that holds it, from one set of features, so the parts stack up.
#include <array>
#include <cmath>

#include "layers.h"
#include "shapes.h"

namespace assetgen {
namespace {

// Face features, in the makeup scene's character-node coordinates.
constexpr Point kFace{369, 695};
constexpr double kFaceRx = 140, kFaceRy = 190;
constexpr double kEyeDx = 62, kEyeY = 705;
constexpr double kHairline = 855;

const Rgb Pick(int n, std::initializer_list<const char*> names) {
  auto it = names.begin();
  std::advance(it, static_cast<size_t>(n) % names.size());
  return ColorByName(*it);
}

void FaceShape(Canvas& cv, const PieceFn& use) {
  cv.Ellipse(kFace.x, kFace.y, kFaceRx, kFaceRy);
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
      cv.FillOutlined(skin, 3);
    }
    cv.Ellipse(kFace.x, kFace.y, kFaceRx, kFaceRy);
    cv.FillOutlined(skin, 4);
    Eyes([&](double x) {
      cv.Ellipse(x, kEyeY, 36, 18);
      cv.Fill(ColorByName("white"));
    });
    cairo_move_to(cv.cr(), kFace.x - 4, 680);
    cairo_curve_to(cv.cr(), kFace.x - 16, 640, kFace.x - 18, 625, kFace.x + 6, 622);
    cv.Stroke(skin.Darker(.3), 3);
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
      cv.Ellipse(x, kEyeY, 15, 15);
      cv.FillOutlined(iris, 2);
      cv.Ellipse(x, kEyeY, 6, 6);
      cv.Fill(ColorByName("black"));
      cv.Ellipse(x - 5, kEyeY + 5, 3, 3);
      cv.Fill(ColorByName("white"));
    });
  } else if (part == "eyeline") {
    Eyes([&](double x) {
      cv.Ellipse(x, kEyeY, 37, 19);
      cv.Stroke(ColorByName("black"), 3);
    });
  } else if (part == "eyelashes") {
    int count = 4 + n % 4;
    double len = 8 + (n % 3) * 4;
    Eyes([&](double x) {
      for (int i = 0; i < count; ++i) {
        double a = M_PI * (.15 + .7 * i / (count - 1));
        double bx = x + std::cos(a) * 36, by = kEyeY + std::sin(a) * 18;
        cairo_move_to(cv.cr(), bx, by);
        cairo_line_to(cv.cr(), bx + std::cos(a) * len, by + std::sin(a) * len * 1.4);
      }
      cv.Stroke(ColorByName("black"), 2.5);
    });
  } else if (part == "eyeshadow") {
    Rgb c = Pick(n, {"purple", "blue", "teal", "rose", "gold", "green", "brown", "magenta", "navy",
                     "orange", "silver"});
    Eyes([&](double x) {
      cv.Ellipse(x, 728, 44, 20);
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
    cv.Ellipse(369, 552, 34, 11);
    cv.FillOutlined(c, 2);
    cv.Ellipse(369, 540, 30, 10);
    cv.FillOutlined(c.Darker(.1), 2);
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

// The whole bride of the dress-up and photoshoot scenes, in the character node's coordinates;
// the face node (scale 0.26 about the screen centre, moved by (18, 300)) puts the neck at about
// (398, 780), where every dress begins.
bool DrawBrideBodyLayer(Canvas& cv, const LayerRequest& r) {
  Rgb skin = ColorByName("skin");
  if (r.part == "lower") {
    for (int s = -1; s <= 1; s += 2) {
      cv.Capsule({398 + s * 52.0, 772}, {398 + s * 100.0, 585}, 20);
      cv.FillOutlined(skin, 3);
      cv.Ellipse(398 + s * 102, 568, 22, 26);
      cv.FillOutlined(skin, 3);
      cv.Ellipse(398 + s * 40, 110, 36, 16);
      cv.FillOutlined(skin, 3);
    }
    return true;
  }
  if (r.part != "dress") return false;
  int n = r.n;
  Rgb c = n == 0 ? ColorByName("cream")
                 : Pick(n, {"red", "red", "maroon", "rose", "purple", "teal", "orange", "magenta",
                            "navy", "green", "gold"});
  auto dress = [&](Canvas& c2, const PieceFn& use) {
    c2.RoundRect(338, 590, 120, 215, 40);  // bodice and short sleeves
    use();
    c2.Polygon({{350, 610}, {446, 610}, {590, 110}, {206, 110}});  // the flared skirt
    use();
  };
  Silhouette(cv, dress, c, 4);
  InsideShape(cv, dress, [&] {
    for (int k = 0; k < 2 + n % 3; ++k) {  // gold borders on the skirt
      cairo_move_to(cv.cr(), 190, 150 + k * 40);
      cairo_line_to(cv.cr(), 610, 150 + k * 40);
      cv.Stroke(ColorByName("gold"), 5);
    }
    Rng rng("dress" + std::to_string(n));
    for (int i = 0; i < 30; ++i) {
      cv.Ellipse(rng.Range(220, 580), rng.Range(260, 560), 5, 5);
      cv.Fill(c.Lighter(.5), .8);
    }
    if (n % 2) {  // a dupatta across the body
      cv.Polygon({{340, 780}, {380, 790}, {560, 300}, {520, 280}});
      cv.Fill(c.Lighter(.35), .8);
    }
  });
  return true;
}

// The groom, in his node's coordinates: face at (344, 858), the blink overlay's eyes at
// (336 ± 27, 890), the outfit parts below and the turban above.
bool DrawGroomLayer(Canvas& cv, const LayerRequest& r) {
  Rgb skin = ColorByName("skin2");
  int n = r.n;
  if (r.part == "face") {
    // about the size of the bride's face beside him in the photoshoot, where he stands at 0.8
    cv.Ellipse(344, 858, 66, 84);
    cv.FillOutlined(skin, 4);
    for (int s = -1; s <= 1; s += 2) {
      cv.Ellipse(336 + s * 27, 890, 10, 7);
      cv.Fill(ColorByName("black"));
      cairo_move_to(cv.cr(), 336 + s * 27 - 14, 908);
      cairo_line_to(cv.cr(), 336 + s * 27 + 14, 910);
      cv.Stroke(ColorByName("hair"), 5);
    }
    cairo_move_to(cv.cr(), 312, 820);
    cairo_curve_to(cv.cr(), 325, 830, 355, 830, 368, 820);
    cv.Stroke(ColorByName("hair"), 6);  // moustache
    cairo_arc(cv.cr(), 340, 805, 16, M_PI * 1.15, M_PI * 1.85);
    cv.Stroke(ColorByName("maroon"), 3);
    cv.RoundRect(320, 735, 48, 40, 12);
    cv.Fill(skin);
  } else if (r.part == "kurta") {
    Rgb c = Pick(n, {"cream", "cream", "gold", "maroon", "navy", "ivory", "teal", "purple",
                     "orange", "green", "rose"});
    auto kurta = [&](Canvas& c2, const PieceFn& use) {
      c2.RoundRect(215, 190, 290, 555, 60);
      use();
      c2.Capsule({235, 700}, {190, 330}, 38);
      use();
      c2.Capsule({485, 700}, {530, 330}, 38);
      use();
    };
    Silhouette(cv, kurta, c, 4);
    for (int i = 0; i < 5; ++i) {
      cv.Ellipse(360, 700 - i * 60, 7, 7);
      cv.FillOutlined(ColorByName("gold"), 1.5);
    }
    cairo_move_to(cv.cr(), 360, 740);
    cairo_line_to(cv.cr(), 360, 200);
    cv.Stroke(c.Darker(.25), 3);
  } else if (r.part == "trousers") {
    Rgb c = Pick(n, {"ivory", "ivory", "cream", "white", "gold", "silver", "ivory", "cream",
                     "white", "peach", "ivory"});
    auto legs = [&](Canvas& c2, const PieceFn& use) {
      c2.RoundRect(250, -230, 86, 470, 30);
      use();
      c2.RoundRect(346, -230, 86, 470, 30);
      use();
      c2.RoundRect(250, 160, 182, 80, 20);
      use();
    };
    Silhouette(cv, legs, c, 4);
  } else if (r.part == "turban") {
    Rgb c = Pick(n, {"saffron", "saffron", "red", "rose", "gold", "orange", "maroon", "teal",
                     "purple", "magenta", "green"});
    cv.Ellipse(347, 968, 86, 48);  // over the top of the head, which ends at 942
    cv.FillOutlined(c, 4);
    for (int k = 0; k < 3; ++k) {
      cairo_arc(cv.cr(), 347, 925 + k * 8, 80 - k * 6, M_PI * .15, M_PI * .85);
      cv.Stroke(c.Darker(.2), 4);
    }
    cv.Ellipse(347, 990, 12, 15);
    cv.FillOutlined(ColorByName("gold"), 2);
    cv.Capsule({347, 1003}, {368, 1040}, 5);
    cv.FillOutlined(ColorByName("white"), 2);
  } else {
    return false;
  }
  return true;
}

// The bride of the turmeric stage: face, arms, midriff and legs are bare, so the turmeric coat
// (the same pieces) covers every one of the 31 checkpoints.
namespace {
void HaldiSkin(Canvas& cv, const PieceFn& use) {
  cv.Ellipse(398, 795, 74, 92);
  use();
  cv.RoundRect(372, 680, 52, 50, 14);
  use();
  cv.Ellipse(300, 650, 36, 34);
  use();
  cv.Capsule({302, 655}, {285, 544}, 30);
  use();
  cv.Capsule({285, 544}, {256, 288}, 28);
  use();
  cv.Ellipse(255, 268, 28, 30);
  use();
  cv.Ellipse(495, 645, 42, 36);
  use();
  cv.Capsule({488, 650}, {527, 531}, 30);
  use();
  cv.Capsule({527, 531}, {552, 328}, 28);
  use();
  cv.Ellipse(553, 308, 28, 30);
  use();
  cv.RoundRect(312, 405, 170, 145, 30);  // the midriff, down into the band
  use();
  cv.Capsule({365, 430}, {366, 225}, 32);
  use();
  cv.Capsule({450, 440}, {443, 205}, 32);
  use();
  cv.Ellipse(360, 200, 40, 18);  // feet, inside both pictures' lower edges
  use();
  cv.Ellipse(450, 190, 40, 18);
  use();
}
// The band she wears across her thighs, between the checkpoints above and below it; the coat
// leaves it bare.
void HaldiBand(Canvas& cv) {
  cv.RoundRect(305, 381, 190, 35, 16);
}
}  // namespace

bool DrawHaldiLayer(Canvas& cv, const LayerRequest& r) {
  if (r.part == "girl") {
    Rgb hair = ColorByName("hair");
    cv.Ellipse(398, 815, 96, 104);
    cv.FillOutlined(hair, 3);
    Silhouette(cv, HaldiSkin, ColorByName("skin"), 3);
    cv.RoundRect(318, 545, 160, 150, 40);  // blouse
    cv.FillOutlined(ColorByName("yellow"), 3);
    HaldiBand(cv);
    cv.FillOutlined(ColorByName("green"), 3);
    for (int s = -1; s <= 1; s += 2) {
      cv.Ellipse(398 + s * 26, 805, 8, 9);
      cv.Fill(ColorByName("black"));
    }
    cairo_arc(cv.cr(), 398, 770, 20, M_PI * 1.2, M_PI * 1.8);
    cv.Stroke(ColorByName("maroon"), 3);
    cv.Ellipse(398, 840, 6, 6);
    cv.Fill(ColorByName("red"));
  } else if (r.part == "turmeric") {
    Rng rng("turmeric");
    InsideShape(cv, HaldiSkin, [&] {
      Rgb t = ColorByName("turmeric");
      cairo_set_source_rgba(cv.cr(), t.r, t.g, t.b, .85);
      cairo_paint(cv.cr());
      for (int i = 0; i < 120; ++i) {
        cv.Ellipse(rng.Range(220, 590), rng.Range(160, 890), rng.Range(4, 12), rng.Range(3, 9));
        cv.Fill(ColorByName("orange"), .5);
      }
    });
    cairo_t* cr = cv.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cv.RoundRect(336, 545, 120, 150, 30);  // the blouse, but for the shoulders' edges
    cairo_fill(cr);
    HaldiBand(cv);
    cairo_fill(cr);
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
    cv.RoundRect(220, 40, 330, 380, 120);  // back in a blouse
    cv.FillOutlined(ColorByName("rose"), 4);
    cv.RoundRect(345, 400, 80, 110, 30);
    cv.FillOutlined(ColorByName("skin"), 3);
    cv.Ellipse(385, 610, 112, 118);
    cv.FillOutlined(hair, 4);
    cairo_move_to(cv.cr(), 385, 728);
    cairo_line_to(cv.cr(), 385, 640);
    cv.Stroke(hair.Lighter(.2), 3);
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
