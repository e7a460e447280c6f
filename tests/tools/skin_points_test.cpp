// The game's own point tables against the pack's pictures: every sample point of the hand and
// the foot mehndi, every turmeric checkpoint and the mandap's tilaks lie on skin, the turmeric
// coat shows on every checkpoint and the sindoor lies in the bride's hair.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "pack_fixture.h"
#include "scenes/mehndi/mehndi_config.h"
#include "scenes/ritual/haldi_points.h"
#include "scenes/ritual/mandap_points.h"

namespace assetgen::testing {
namespace {

enum class Lies { kOnSkin, kUnderPaste, kInHair };

struct PointsCase {
  const char* title;
  const char* picture;
  eng::Vec2 at;
  std::vector<eng::Vec2> points;
  double reach;  // the neighbourhood that must qualify too
  Lies lies;
};

void PrintTo(const PointsCase& c, std::ostream* os) {
  *os << c.title;
}

// Skin tones of the cast, lit, shaded or blushed: warm, red over green over blue, neither
// yellow cloth nor red silk nor gold nor hair.
bool IsSkin(const std::array<int, 4>& c) {
  const auto [r, g, b, a] = c;
  return a > 200 && r >= 150 && r - g >= 20 && g - b >= 5 && r - b <= 140;
}

bool Qualifies(const std::array<int, 4>& c, Lies lies) {
  switch (lies) {
    case Lies::kOnSkin:
      return IsSkin(c);
    case Lies::kUnderPaste:
      return c[3] >= 100;  // the paste is translucent, but plainly there
    case Lies::kInHair:
      return c[3] > 200 && c[0] < 140 && c[1] < 140 && c[2] < 140;  // dark, strands and all
  }
  return false;
}

std::vector<eng::Vec2> Points(std::span<const eng::Vec2> s) {
  return {s.begin(), s.end()};
}

std::vector<PointsCase> Cases() {
  const mehndi::MehndiConfig& hand = mehndi::handMehndiConfig();
  const mehndi::MehndiConfig& foot = mehndi::footMehndiConfig();
  return {
      {"HandSamplePoints", hand.limb.picture, hand.limb.at, Points(hand.samplePoints), 6,
       Lies::kOnSkin},
      {"FootSamplePoints", foot.limb.picture, foot.limb.at, Points(foot.samplePoints), 6,
       Lies::kOnSkin},
      {"TurmericCheckpointsOnTheBride", "H_girl.png", haldi::kBrideAt, Points(haldi::kCheckpoints),
       6, Lies::kOnSkin},
      {"TurmericCheckpointsUnderTheCoat", "H_haldi.png", haldi::kTurmericAt,
       Points(haldi::kCheckpoints), 6, Lies::kUnderPaste},
      {"GroomsTilak",
       "MD_Charater_1.png",
       mandap::kGroomAt,
       {mandap::kTilaks[0]},
       3,
       Lies::kOnSkin},
      {"BridesTilak",
       "MD_Charater_2.png",
       mandap::kBrideAt,
       {mandap::kTilaks[1]},
       3,
       Lies::kOnSkin},
      {"Sindoor", "MD_Charater_2.png", mandap::kBrideAt, {mandap::kSindoorAt}, 3, Lies::kInHair},
  };
}

class PointsLie : public ::testing::TestWithParam<PointsCase> {};

TEST_P(PointsLie, WhereTheirPictureShowsThem) {
  const PointsCase& c = GetParam();
  Picture pic((std::filesystem::path(ProjectPack().dir) / c.picture).string());
  ASSERT_TRUE(pic.ok()) << c.picture;
  for (const eng::Vec2& p : c.points)
    for (double dx : {-c.reach, 0.0, c.reach})
      for (double dy : {-c.reach, 0.0, c.reach}) {
        const auto colour = pic.ColourAt(p.x + dx, p.y + dy, c.at.x, c.at.y);
        EXPECT_TRUE(Qualifies(colour, c.lies))
            << c.picture << " at (" << p.x + dx << ", " << p.y + dy << "): rgba " << colour[0]
            << " " << colour[1] << " " << colour[2] << " " << colour[3];
      }
}

INSTANTIATE_TEST_SUITE_P(Tables, PointsLie, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace assetgen::testing
