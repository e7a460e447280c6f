// Pictures that the scenes stack or test against fixed points: the hand and the foot cover
// every sample point, the turmeric bride every checkpoint; masks and designs stay inside the
// hand or the foot, and each red design has the very shape of its design.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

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

using Points = std::vector<std::pair<double, double>>;

const Points kHandPoints{
    {30, 556},  {96, 455},  {107, 652}, {122, 525}, {170, 696}, {176, 563}, {245, 686}, {251, 541},
    {97, 443},  {247, 489}, {122, 384}, {235, 417}, {107, 331}, {249, 298}, {332, 488}, {309, 387},
    {415, 510}, {469, 381}, {520, 676}, {539, 507}, {584, 721}, {587, 577}, {663, 658}, {639, 564},
    {731, 565}, {685, 465}, {531, 493}, {622, 465}, {648, 370}, {542, 411}, {512, 307}};

const Points kFootPoints{
    {180.22, 857.43}, {238.59, 865.87}, {260.10, 805.23}, {176.13, 771.45}, {190.46, 706.21},
    {286.72, 743.82}, {277.50, 667.83}, {284.67, 599.51}, {293.89, 523.51}, {171.01, 627.14},
    {150.53, 558.82}, {136.19, 488.97}, {220.16, 607.18}, {212.99, 525.82}, {204.80, 449.82},
    {275.46, 434.47}, {312.32, 444.45}, {117.76, 404.53}, {163.84, 363.08}, {232.45, 343.12},
    {314.37, 358.48}, {305.15, 300.91}, {231.42, 315.49}, {277.50, 862.03}, {493.57, 861.27},
    {562.18, 855.89}, {590.85, 839.77}, {496.64, 788.34}, {584.70, 761.48}, {486.40, 730.00},
    {557.06, 690.85}, {586.75, 673.97}, {474.11, 663.99}, {473.09, 587.23}, {548.86, 592.60},
    {610.30, 591.06}, {465.92, 515.07}, {557.06, 515.07}, {628.74, 515.84}, {633.86, 460.57},
    {529.41, 443.68}, {459.78, 445.22}, {454.66, 391.48}, {460.80, 306.28}, {539.65, 387.65},
    {522.24, 316.26}, {613.38, 389.95}, {579.58, 347.73}, {632.83, 417.58}};

const Points kTurmericCheckpoints{
    {365, 760}, {431, 763}, {396, 834}, {285, 544}, {276, 503}, {272, 479}, {268, 445}, {263, 415},
    {257, 380}, {259, 352}, {256, 307}, {256, 288}, {468, 656}, {518, 653}, {522, 614}, {527, 531},
    {534, 481}, {543, 422}, {536, 447}, {552, 371}, {552, 328}, {354, 503}, {353, 483}, {355, 457},
    {365, 358}, {367, 247}, {443, 204}, {444, 243}, {448, 305}, {449, 373}, {451, 424}};

struct CoverCase {
  Placed picture;
  const Points* points;
};

void PrintTo(const CoverCase& c, std::ostream* os) {
  *os << c.picture.name;
}

class Covers : public ::testing::TestWithParam<CoverCase> {};

// Each point is solidly inside: the picture is opaque 6 units around it, where a bubble or a
// drop sits on it.
TEST_P(Covers, EverySamplePoint) {
  const CoverCase& c = GetParam();
  Picture pic(PathOf(c.picture.name));
  ASSERT_TRUE(pic.ok()) << c.picture.name;
  for (const auto& [x, y] : *c.points)
    for (double dx : {-6.0, 0.0, 6.0})
      for (double dy : {-6.0, 0.0, 6.0})
        EXPECT_GT(pic.AlphaAt(x + dx, y + dy, c.picture.x, c.picture.y), 200)
            << c.picture.name << " at (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, Covers,
    ::testing::Values(CoverCase{{"HM_Hand.png", 379, 437}, &kHandPoints},
                      CoverCase{{"LM_Leg.png", 385.02, 723.09}, &kFootPoints},
                      CoverCase{{"H_girl.png", 375, 538}, &kTurmericCheckpoints},
                      CoverCase{{"H_haldi.png", 375, 536}, &kTurmericCheckpoints}),
    [](const auto& info) { return Stem(info.param.picture.name); });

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
