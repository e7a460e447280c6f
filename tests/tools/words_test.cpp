// The pack's pictures speak without words: none writes text but the game's own titles, and the
// tools that a tray shows side by side differ at thumbnail size.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "generate.h"
#include "pack_fixture.h"

namespace assetgen::testing {
namespace {

TEST(Words, NoPictureWritesAnyButTheGamesTitles) {
  // The game's name on the splash, its icon and the menu title, and the exit popup's question.
  const std::set<std::string> titles{"SPlash_Bg.jpg", "M_Icon.png", "Ms_title.png",
                                     "Exit_Popup.png"};
  for (const auto& e : ProjectPack().manifest.entries) {
    if (e.type != FileType::kPicture) continue;
    std::string error;
    auto cv = RenderPicture(e, error);
    ASSERT_TRUE(cv) << e.name << ": " << error;
    EXPECT_EQ(cv->words_written() > 0, titles.count(e.name) > 0) << e.name;
  }
}

constexpr int kThumb = 16;

// The picture shrunk to kThumb x kThumb: premultiplied red, green and blue of each cell.
std::vector<double> Thumbnail(const Picture& pic) {
  std::vector<double> cells(kThumb * kThumb * 3, 0);
  std::vector<int> counts(kThumb * kThumb, 0);
  for (int py = 0; py < pic.height(); ++py)
    for (int px = 0; px < pic.width(); ++px) {
      const int cell = py * kThumb / pic.height() * kThumb + px * kThumb / pic.width();
      const auto rgb = pic.PremultipliedPixel(px, py);
      for (int c = 0; c < 3; ++c) cells[cell * 3 + c] += rgb[c];
      ++counts[cell];
    }
  for (size_t i = 0; i < cells.size(); ++i) cells[i] /= std::max(1, counts[i / 3]);
  return cells;
}

// Mean difference of two thumbnails, 0 (alike) to 255; tools of one tray told apart by shape
// or by colour alone lie above 7.
double Distance(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / a.size();
}

struct Tray {
  const char* stage;
  std::vector<std::string> tools;
};

std::vector<std::string> Numbered(const std::string& stem, int first, int last,
                                  const std::string& tail = ".png") {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(stem + std::to_string(n) + tail);
  return names;
}

void PrintTo(const Tray& t, std::ostream* os) {
  *os << t.stage;
}

class TrayTools : public ::testing::TestWithParam<Tray> {};

TEST_P(TrayTools, DifferAtThumbnailSize) {
  const Tray& tray = GetParam();
  std::vector<std::vector<double>> thumbs;
  for (const auto& name : tray.tools) {
    Picture pic((std::filesystem::path(ProjectPack().dir) / name).string());
    ASSERT_TRUE(pic.ok()) << name;
    thumbs.push_back(Thumbnail(pic));
  }
  for (size_t i = 0; i < thumbs.size(); ++i)
    for (size_t j = i + 1; j < thumbs.size(); ++j)
      EXPECT_GT(Distance(thumbs[i], thumbs[j]), 5)
          << tray.tools[i] << " looks like " << tray.tools[j];
}

INSTANTIATE_TEST_SUITE_P(
    Stages, TrayTools,
    ::testing::Values(Tray{"DinnerDate", Numbered("Dating_Tool_", 1, 5)},
                      Tray{"Card", Numbered("CD_Thumb_", 1, 4)},
                      Tray{"Stage", Numbered("SD_Tool_", 1, 3)},
                      Tray{"Mehndi",
                           {"LMV_Tool_1.png", "LMV_Tool_2.png", "LMV_Tool_3.png", "LMV_Tool_4.png",
                            "LMV_Tool_7.png", "LMV_Tool_9.png"}},
                      Tray{"HairFlowers", Numbered("GV_Thumb_", 1, 3)},
                      Tray{"Ganpati", Numbered("GS_Tool_", 1, 10)},
                      Tray{"Makeup", Numbered("MV_panel_tools_", 1, 11)},
                      Tray{"GroomCategories", Numbered("MDV_Panel_item_", 1, 3)},
                      Tray{"Mandap", Numbered("MD_Tool_", 1, 7)},
                      Tray{"LevelMap", Numbered("Level", 1, 14)},
                      Tray{"PhotoBackdrops", Numbered("PS_Bg_", 0, 10)}),
    [](const auto& info) { return std::string(info.param.stage); });

// The cast's clothes as their pickers show them side by side (designs_test.cpp checks the
// henna designs, fine lines that a coarse thumbnail blurs).
INSTANTIATE_TEST_SUITE_P(Cast, TrayTools,
                         ::testing::Values(Tray{"Dresses", Numbered("DV_BRIDE_DRESS_USE_", 0, 10)},
                                           Tray{"Kurtas", Numbered("MDV_Panel1_UI", 1, 10)},
                                           Tray{"Trousers", Numbered("MDV_Panel2_Thumb", 1, 10)},
                                           Tray{"Turbans", Numbered("MDV_Panel3_UI", 0, 10)}),
                         [](const auto& info) { return std::string(info.param.stage); });

}  // namespace
}  // namespace assetgen::testing
