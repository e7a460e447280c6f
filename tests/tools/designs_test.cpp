// Parts whose designs a tap cycles through, and the henna designs of the mehndi stages' strips:
// every design must look different from every other design of the same part, or a tap would
// seem to do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "pack_fixture.h"

namespace assetgen::testing {
namespace {

struct Cycled {
  const char* prefix;  // design n is prefix + n + ".png"
  int first, last;
};

void PrintTo(const Cycled& part, std::ostream* os) {
  *os << part.prefix << part.first << ".." << part.last;
}

const Cycled kCycled[] = {
    {"CD_Panel1_Use", 1, 10},    {"CD_Panel2_Use", 1, 10},   {"CD_Panel3_Use", 1, 10},
    {"CD_Panel4_Use", 1, 10},    {"SD_Panel1_Use", 1, 6},    {"SD_Panel2_Use", 0, 10},
    {"SD_Panel3_Use", 1, 6},     {"GV_Bun_Use_", 0, 10},     {"GV_Gajra_Use_", 1, 10},
    {"GV_jwellery_Use_", 1, 10}, {"HM_MehandiThumb", 1, 10}, {"LM_MehandiThumb", 1, 10},
};

// A pixel counts as changed when one of its premultiplied channels moves by more than this.
constexpr int kChannelStep = 24;
// Changed pixels, as a share of the picture, that a player notices.
constexpr double kVisibleShare = 0.005;

double ChangedShare(const Picture& a, const Picture& b) {
  long changed = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const auto p = a.PremultipliedPixel(x, y), q = b.PremultipliedPixel(x, y);
      for (int c = 0; c < 3; ++c)
        if (std::abs(p[c] - q[c]) > kChannelStep) {
          ++changed;
          break;
        }
    }
  return double(changed) / (double(a.width()) * a.height());
}

class CycledDesigns : public ::testing::TestWithParam<Cycled> {};

TEST_P(CycledDesigns, EachLooksDifferentFromEveryOther) {
  const Cycled& part = GetParam();
  std::vector<std::unique_ptr<Picture>> pictures;
  for (int n = part.first; n <= part.last; ++n) {
    const std::string name = part.prefix + std::to_string(n) + ".png";
    pictures.push_back(
        std::make_unique<Picture>((std::filesystem::path(ProjectPack().dir) / name).string()));
    ASSERT_TRUE(pictures.back()->ok()) << name;
  }
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_GT(ChangedShare(*pictures[i], *pictures[j]), kVisibleShare)
          << part.prefix << part.first + int(i) << " and " << part.first + int(j);
}

INSTANTIATE_TEST_SUITE_P(Pack, CycledDesigns, ::testing::ValuesIn(kCycled),
                         [](const auto& info) { return std::string(info.param.prefix); });

}  // namespace
}  // namespace assetgen::testing
