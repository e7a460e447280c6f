#include "menus/scene_table.h"

#include "app/navigation.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/splash_screen.h"
#include "scenes/courtship/call_view.h"
#include "scenes/courtship/dating_view.h"
#include "scenes/mehndi/hand_mahendi_view.h"

namespace {
// Stages whose scenes are not written yet give null; the redirects then keep the player on
// the level map.
std::shared_ptr<eng::Scene> stageScene(int stage) {
  switch (stage) {
    case 1:
      return CallView::scene();
    case 2:
      return Dating_View::scene();
    case 5:
      return Hand_Mahendi_View::scene();
    default:
      return nullptr;
  }
}
}  // namespace

void installSceneTable() {
  auto& table = sceneTable();
  table.splash = [] { return SplashScreen::scene(); };
  table.mainMenu = [] { return MainScreen::scene(); };
  table.levelMap = [] { return LevelScreen::scene(); };
  table.stage = stageScene;
}
