// The wide layout shows every picture of a scene squeezed to 0.8 in height; the pack draws its
// pictures stretched to make up for it, so what is round shows round and stacked layers still
// line up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "generate.h"
#include "pack_fixture.h"

namespace assetgen::testing {
namespace {

constexpr double kLayerSqueeze = 0.8;

struct Extent {
  int width = 0, height = 0;
};

// The box of the picture's solid pixels.
Extent SolidExtent(const Picture& pic) {
  int left = pic.width(), right = -1, top = pic.height(), bottom = -1;
  for (int py = 0; py < pic.height(); ++py)
    for (int px = 0; px < pic.width(); ++px)
      if (pic.AlphaPixel(px, py) >= 128) {
        left = std::min(left, px), right = std::max(right, px);
        top = std::min(top, py), bottom = std::max(bottom, py);
      }
  return {right - left + 1, bottom - top + 1};
}

class ShowsRound : public ::testing::TestWithParam<const char*> {};

// Buttons, the tap hint's ring and the particles' dot: as wide as they show tall.
TEST_P(ShowsRound, InTheSqueezedLayer) {
  Picture pic((std::filesystem::path(ProjectPack().dir) / GetParam()).string());
  ASSERT_TRUE(pic.ok());
  const Extent e = SolidExtent(pic);
  ASSERT_GT(e.width, 0);
  EXPECT_NEAR(e.height * kLayerSqueeze / e.width, 1.0, 0.04)
      << e.width << " x " << e.height << " in the file";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ShowsRound,
    ::testing::Values("MainScreen_Play.png", "MS_SoundOn.png", "MS_Share.png", "MS_Rateus.png",
                      "home.png", "Setting.png", "Replay.png", "setting_close.png",
                      "Panel_Next.png", "Particle_Dot.png", "Common_Indication_Round.png"),
    [](const auto& info) {
      std::string s = info.param;
      s = s.substr(0, s.find('.'));
      s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return !std::isalnum(c); }), s.end());
      return s;
    });

Entry StageBackdrop(int width, int height, const std::string& at) {
  Entry e;
  e.name = "backdrop.png";
  e.width = width;
  e.height = height;
  e.kind = "layer";
  e.params = {{"geom", "stage"}, {"part", "backdrop"}, {"n", "1"},
              {"at", at},        {"squeeze", "0.8"},   {"squeeze-about", "384,767"}};
  return e;
}

// A whole backdrop and a crop of it centred elsewhere, both stretched about the same point: every
// point of the crop shows what the whole picture shows there.
TEST(SqueezedLayers, StretchedAboutOnePointLineUp) {
  const auto dir = std::filesystem::temp_directory_path() / "assetgen-squeeze-stack";
  std::filesystem::create_directories(dir);
  struct Shown {
    Entry entry;
    int x, y;  // where the scene centres it
  };
  const Shown whole{StageBackdrop(720, 700, "384,767"), 384, 767};
  const Shown crop{StageBackdrop(360, 300, "384,860"), 384, 860};
  std::vector<std::string> paths;
  for (const Shown* s : {&whole, &crop}) {
    std::string error;
    auto cv = RenderPicture(s->entry, error);
    ASSERT_TRUE(cv) << error;
    paths.push_back((dir / (std::to_string(s->entry.width) + ".png")).string());
    ASSERT_EQ(cairo_surface_write_to_png(cv->surface(), paths.back().c_str()),
              CAIRO_STATUS_SUCCESS);
  }
  const Picture big(paths[0]), small(paths[1]);
  const int dx = whole.x - whole.entry.width / 2 - (crop.x - crop.entry.width / 2);
  const int dy = (whole.y + whole.entry.height / 2) - (crop.y + crop.entry.height / 2);
  int differ = 0, drawn = 0;
  for (int py = 0; py < small.height(); ++py)
    for (int px = 0; px < small.width(); ++px) {
      const auto a = small.PremultipliedPixel(px, py);
      const auto b = big.PremultipliedPixel(px - dx, py + dy);
      drawn += small.AlphaPixel(px, py) > 0;
      for (int c = 0; c < 3; ++c) differ += std::abs(a[c] - b[c]) > 8;
    }
  std::filesystem::remove_all(dir);
  EXPECT_GT(drawn, small.width() * small.height() / 2);
  EXPECT_LT(differ, small.width() * small.height() / 100);
}

}  // namespace
}  // namespace assetgen::testing
