/*
 * Fills the shared scene table with makers for the menus and the stages. Installing only stores
 * functions; a screen's scene() runs when its maker is called. Each stage row also carries the
 * data for its place in the game, such as how the panel leads to it, its lock and a second scene.
 */
#include "game/scene_table.h"

#include "app/game_state.h"
#include "app/navigation.h"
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
template <class Screen>
SceneMaker maker() {
  // Captures nothing, so a stored maker depends on no object that could go away before it is
  // called.
  return [] { return Screen::scene(); };
}

// After stages 4, 7 and 9 the panel sends the player to the map; stages 8 and 10 open from the
// panel only once their video lock is undone.
std::vector<StageRow> stageRows() {
  // A row's panelNext describes the way into that stage, not out of it: row 5 holds LevelMap, so
  // it is stage 4's panel that goes to the map. panelGlobal holds a variable's address, so its
  // value is not fixed at installation. Designated initializers must keep the order in which
  // StageRow declares its fields.
  return {
      {.number = 1, .make = maker<CallView>(), .advertOnArrival = true},
      {.number = 2, .make = maker<Dating_View>()},
      {.number = 3, .make = maker<CardDecoration>()},
      {.number = 4, .make = maker<StageDecoration>()},
      {.number = 5,
       .make = maker<Hand_Mahendi_View>(),
       .panelNext = PanelLeadsTo::LevelMap,
       .panelGlobal = &setting_HMV},
      {.number = 6, .make = maker<Leg_Mahendi_View>(), .panelGlobal = &setting_LMV},
      {.number = 7, .make = maker<Gajra_View>(), .advertOnArrival = true},
      {.number = 8,
       .make = maker<Ganpati_Sthapan>(),
       .panelNext = PanelLeadsTo::LevelMapUnlessUnlocked,
       .unlockKey = keys::kVideoLocks[1]},
      {.number = 9, .make = maker<HaldiMaking>(), .handOver = maker<Haldi>()},
      {.number = 10,
       .make = maker<MakeupView>(),
       .panelNext = PanelLeadsTo::LevelMapUnlessUnlocked,
       .unlockKey = keys::kVideoLocks[2],
       .advertOnArrival = true},
      {.number = 11, .make = maker<DressupView>()},
      {.number = 12, .make = maker<MenDressup>()},
      {.number = 13,
       .make = maker<Mandap_Decoration>(),
       .advertOnArrival = true,
       .panelGlobal = &setting},
      {.number = 14, .make = maker<Photoshoot>()},
  };
}
}  // namespace

void installSceneTable() {
  auto& table = sceneTable();
  table.splash = maker<SplashScreen>();
  table.mainMenu = maker<MainScreen>();
  table.levelMap = maker<LevelScreen>();
  // Assigns the whole list, so a repeated call replaces the rows instead of adding them twice.
  table.stages = stageRows();
}
