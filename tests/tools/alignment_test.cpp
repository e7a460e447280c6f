// Pictures that the scenes stack: masks and designs stay inside the hand or the foot, and each
// red design has the very shape of its design. (skin_points_test.cpp checks the scenes' points.)
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "pack_fixture.h"

namespace assetgen::testing {
namespace {

struct Placed {
  const char* name;
  double x, y;  // where the scene centres it
};

// "HM_Hand.png" -> "HM_Hand", for readable test names.
std::string Stem(const char* name) {
  std::string s = name;
  s = s.substr(0, s.find('.'));
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

std::string PathOf(const char* name) {
  return (std::filesystem::path(ProjectPack().dir) / name).string();
}

struct InsideCase {
  Placed layer;
  Placed base;
};

void PrintTo(const InsideCase& c, std::ostream* os) {
  *os << c.layer.name;
}

class StaysInside : public ::testing::TestWithParam<InsideCase> {};

// Wherever the layer shows, the base picture beneath it is there too (one unit of slack for
// antialiased edges), so fading the layer reveals only the base.
TEST_P(StaysInside, ItsBasePicture) {
  const InsideCase& c = GetParam();
  Picture layer(PathOf(c.layer.name)), base(PathOf(c.base.name));
  ASSERT_TRUE(layer.ok() && base.ok());
  int outside = 0;
  for (int py = 0; py < layer.height(); ++py)
    for (int px = 0; px < layer.width(); ++px) {
      if (layer.AlphaPixel(px, py) < 16) continue;
      double x = c.layer.x - layer.width() / 2.0 + px + 0.5;
      double y = c.layer.y + layer.height() / 2.0 - py - 0.5;
      int best = 0;
      for (double dx : {-1.0, 0.0, 1.0})
        for (double dy : {-1.0, 0.0, 1.0})
          best = std::max(best, base.AlphaAt(x + dx, y + dy, c.base.x, c.base.y));
      if (best == 0) ++outside;
    }
  EXPECT_EQ(outside, 0) << c.layer.name << " shows outside " << c.base.name;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, StaysInside,
    ::testing::Values(
        InsideCase{{"HMV_Dust_Mask.png", 381, 301}, {"HM_Hand.png", 379, 437}},
        InsideCase{{"HMV_Mask.png", 380, 477}, {"HM_Hand.png", 379, 437}},
        InsideCase{{"HM_Mehandi1.png", 380, 424}, {"HM_Hand.png", 379, 437}},
        InsideCase{{"HM_RedMehandi7.png", 380, 424}, {"HM_Hand.png", 379, 437}},
        InsideCase{{"LMV_Dust_Mask.png", 385.90, 717.27}, {"LM_Leg.png", 385.02, 723.09}},
        InsideCase{{"LMV_Mask.png", 385.42, 722.49}, {"LM_Leg.png", 385.02, 723.09}},
        InsideCase{{"LM_Mehnadi4.png", 384, 745.36}, {"LM_Leg.png", 385.02, 723.09}},
        InsideCase{{"LM_RedMehandi10.png", 384, 745.36}, {"LM_Leg.png", 385.02, 723.09}},
        InsideCase{{"H_haldi.png", 375, 536}, {"H_girl.png", 375, 538}}),
    [](const auto& info) { return Stem(info.param.layer.name); });

// A picture whose drawing runs into its left or right edge shows a figure cut off by a straight
// line.
TEST(Edges, TheDinnerDateCoupleIsNotCutOffAtTheSides) {
  Picture pic(PathOf("Dating_Character.png"));
  ASSERT_TRUE(pic.ok());
  int touching = 0;
  for (int py = 0; py < pic.height(); ++py)
    touching += (pic.AlphaPixel(0, py) >= 16) + (pic.AlphaPixel(pic.width() - 1, py) >= 16);
  EXPECT_EQ(touching, 0);
}

// Every skirt of the bride, the anarkali's too, reaches down over her shoes: just below the hem
// her lower body shows a shoe's tip, never a strip of pale leg between the two.
TEST(Edges, TheBridesShoesPeekOutFromUnderHerHem) {
  constexpr Placed kLower{"DV_bodyLower.png", 388, 456};
  Picture lower(PathOf(kLower.name));
  ASSERT_TRUE(lower.ok());
  for (int n = 0; n <= 10; ++n) {
    const std::string name = "DV_BRIDE_DRESS_USE_" + std::to_string(n) + ".png";
    Picture dress(PathOf(name.c_str()));
    ASSERT_TRUE(dress.ok()) << name;
    int legs = 0;
    for (double x = kLower.x - 120; x <= kLower.x + 120; x += 2) {
      double hem = 0;  // the lowest point of the skirt in this column
      while (hem < 400 && dress.AlphaAt(x, hem, 391, 455) < 128) ++hem;
      const auto below = lower.ColourAt(x, hem - 2, kLower.x, kLower.y);
      legs += below[3] >= 128 && below[2] > 180;  // ivory, not gold
    }
    EXPECT_EQ(legs, 0) << name;
  }
}

// The tray "MD_Panel.png" (768 x 300 at (384, 0)) draws its inner frame 14 units in from its
// edges; the cone that lies in it stays inside.
TEST(TrayFrame, TheConeLiesInsideTheTraysInnerFrame) {
  constexpr Placed kCone{"LMV_Tool_7.png", 165.89, 102.86};
  constexpr double kFrameTop = 150 - 14, kFrameLeft = 14;
  Picture pic(PathOf(kCone.name));
  ASSERT_TRUE(pic.ok());
  int outside = 0;
  for (int py = 0; py < pic.height(); ++py)
    for (int px = 0; px < pic.width(); ++px) {
      if (pic.AlphaPixel(px, py) < 16) continue;
      const double x = kCone.x - pic.width() / 2.0 + px, y = kCone.y + pic.height() / 2.0 - py;
      outside += y > kFrameTop || x < kFrameLeft;
    }
  EXPECT_EQ(outside, 0);
}

// (hand, design number): the hand's and the foot's designs are named differently.
class RedForm : public ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(RedForm, HasTheShapeOfItsDesign) {
  auto [hand, n] = GetParam();
  std::string k = std::to_string(n);
  std::string design = (hand ? "HM_Mehandi" : "LM_Mehnadi") + k + ".png";
  std::string red = (hand ? "HM_RedMehandi" : "LM_RedMehandi") + k + ".png";
  Picture a(PathOf(design.c_str())), b(PathOf(red.c_str()));
  ASSERT_TRUE(a.ok() && b.ok()) << design;
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  int differ = 0;
  for (int py = 0; py < a.height(); ++py)
    for (int px = 0; px < a.width(); ++px) differ += a.AlphaPixel(px, py) != b.AlphaPixel(px, py);
  EXPECT_EQ(differ, 0) << red;
}

INSTANTIATE_TEST_SUITE_P(Designs, RedForm,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(1, 11)));

}  // namespace
}  // namespace assetgen::testing
