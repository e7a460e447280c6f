// The self-playing demo headless: its exit status and last line, the screenshots and the
// contact sheet it leaves behind.
#include "desktop/demo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/navigation.h"
#include "desktop/contact_sheet.h"
#include "engine/picture_file.h"
#include "engine/renderer.h"
#include "tests/harness/harness.h"

namespace {

namespace fs = std::filesystem;

std::string lastLine(const std::string& text) {
  std::string line, last;
  std::istringstream in(text);
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last;
}

// As a fresh process: the stage left over from an earlier run in this one would keep the
// splash from leaving.
void freshLaunch() {
  whichLevel = 0;
  player::launchGame();
}

struct Folder {
  std::string path = testkit::makeTempFolder();
  ~Folder() { testkit::removeFolder(path); }
};

TEST(SelfPlayingDemo, EndsWithTheLastPanelOrNamesTheStageItStoppedAt) {
  struct Case {
    const char* name;
    player::Launcher launcher;
    int status;
    const char* lastLine;
    int pictures;
    // Of the gallery's tiles, seven to a row: one for every stage, reached or not.
    int galleryRows;
  };
  // A stage 2 that starts the phone call again: the demo meets the wrong scene there.
  const auto wrongSecondStage = [] {
    freshLaunch();
    sceneTable().stages[1].make = sceneTable().stages[0].make;
  };
  // A fifteenth stage, a second photoshoot: the demo plays and pictures as many stages as the
  // table has.
  const auto fifteenStages = [] {
    freshLaunch();
    StageRow encore = sceneTable().stages.back();
    encore.number = 15;
    encore.title = "Encore";
    sceneTable().stages.push_back(encore);
  };
  const Case cases[] = {
      {"the whole game", freshLaunch, 0,
       "demo: the whole wedding played to the last stage's settings panel", 14, 2},
      {"fifteen stages", fifteenStages, 0,
       "demo: the whole wedding played to the last stage's settings panel", 15, 3},
      {"a wrong stage 2", wrongSecondStage, 1,
       "demo: stage 2: CallView runs instead of Dating_View", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder out;
    std::ostringstream printed;
    int status = -1;
    {
      desktop::Session session(desktop::Display::Headless, printed, c.launcher);
      status = desktop::runDemo(session, out.path, printed);
    }
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(lastLine(printed.str()), c.lastLine);
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(out.path))
      pictures += entry.path().filename().string().starts_with("stage-");
    EXPECT_EQ(pictures, c.pictures);
    for (int stage = 1; stage <= c.pictures; ++stage) {
      const std::string file =
          out.path + "/stage-" + (stage < 10 ? "0" : "") + std::to_string(stage) + ".png";
      EXPECT_TRUE(fs::exists(file)) << file;
      EXPECT_NE(printed.str().find(file), std::string::npos) << file << " not said";
    }
    const std::string sheet = out.path + "/" + desktop::kGalleryFile;
    std::string why;
    const eng::PicturePtr gallery = eng::loadPicture(sheet, why);
    ASSERT_NE(gallery, nullptr) << why;
    // A title band, then rows of a 288-high tile, its caption band and a gap.
    EXPECT_EQ(gallery->height(), 56 + c.galleryRows * (288 + 34 + 12));
  }
}

// A pixel of a picture file, as RGB.
std::array<int, 3> pixelAt(const eng::Picture& p, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(p.surface()->pixels) + y * p.surface()->pitch;
  const uint8_t* px = row + x * 4;
  return {px[0], px[1], px[2]};
}

TEST(ContactSheet, ShrinksEachPictureIntoItsTileAndGreysTheOnesThatAreMissing) {
  testkit::Harness h;
  Folder folder;
  // A plain green screen-sized picture.
  SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 200, 0, 255));
  const std::string picture = folder.path + "/green.png";
  ASSERT_TRUE(eng::savePng(eng::Picture(green), picture));

  const std::string sheet = folder.path + "/sheet.png";
  const std::vector<desktop::SheetTile> tiles{
      {picture, "1  Green", "not reached"},
      {folder.path + "/absent.png", "2  Absent", "not reached"},
  };
  EXPECT_EQ(desktop::writeContactSheet("Two", tiles, 2, sheet), "");
  std::string why;
  const eng::PicturePtr made = eng::loadPicture(sheet, why);
  ASSERT_NE(made, nullptr) << why;
  // Two 216 x 288 tiles side by side with 12 between and around, a title band and a caption
  // band under each.
  EXPECT_EQ(made->width(), 12 + 2 * (216 + 12));
  EXPECT_EQ(made->height(), 56 + 288 + 34 + 12);
  const std::array<int, 3> greenTile = pixelAt(*made, 12 + 20, 56 + 20);
  const std::array<int, 3> greyTile = pixelAt(*made, 12 + 228 + 20, 56 + 20);
  EXPECT_EQ(greenTile, (std::array<int, 3>{0, 200, 0}));
  EXPECT_EQ(greyTile, (std::array<int, 3>{70, 62, 80}));

  EXPECT_NE(desktop::writeContactSheet("Two", tiles, 2, folder.path + "/no/such/folder.png"), "");
}

}  // namespace
