/*
 * Fills the shared scene table with functions that make scenes: the splash, the main menu, the
 * level map and one row per stage. Installing builds no scene; that happens when a stored maker is
 * called.
 */
#include "game/scene_table.h"

#include "app/game_state.h"
#include "app/navigation.h"
#include "game/stage_list.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/splash_screen.h"
#include "scenes/courtship/call_view.h"
#include "scenes/courtship/dating_view.h"
#include "scenes/decoration/card_decoration.h"
#include "scenes/decoration/dressup_view.h"
#include "scenes/decoration/makeup_view.h"
#include "scenes/decoration/men_dressup.h"
#include "scenes/decoration/photoshoot.h"
#include "scenes/decoration/stage_decoration.h"
#include "scenes/mehndi/gajra_view.h"
#include "scenes/mehndi/hand_mahendi_view.h"
#include "scenes/mehndi/leg_mahendi_view.h"
#include "scenes/ritual/ganpati_sthapan.h"
#include "scenes/ritual/haldi.h"
#include "scenes/ritual/haldi_making.h"
#include "scenes/ritual/mandap_decoration.h"

namespace {
// The lambda captures nothing, and each call runs Screen::scene() again.
template <class Screen>
SceneMaker maker() {
  return [] { return Screen::scene(); };
}

// The class is passed once and gives both the maker and, through #Scene, its name as text, so the
// two cannot drift apart. Extra arguments land as further designated initializers, so they must
// name fields declared after make, in their declared order.
#define WEDDING_STAGE_ROW(number_, Scene, title_, player, ...) \
  StageRow{.number = number_,                                  \
           .title = title_,                                    \
           .gameClass = #Scene,                                \
           .make = maker<Scene>(),                             \
           __VA_ARGS__},
std::vector<StageRow> stageRows() {
  return {WEDDING_STAGES(WEDDING_STAGE_ROW)};
}
#undef WEDDING_STAGE_ROW
}  // namespace

void installSceneTable() {
  auto& table = sceneTable();
  table.splash = maker<SplashScreen>();
  table.mainMenu = maker<MainScreen>();
  table.levelMap = maker<LevelScreen>();
  table.stages = stageRows();
}
