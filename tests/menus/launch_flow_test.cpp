/*
 * Starts the whole application and taps through splash, menu, map and stage, then back to the map,
 * checking which layer runs after each change of screen. The steps build on each other, and the
 * waits let each timed change finish before the next tap.
 */
#include "app/game_application.h"
#include "app/game_state.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/setting_panel.h"
#include "tests/menus/menu_fixture.h"

namespace {

using LaunchFlow = MenuTest;

// The player's way from launch to a stage and back, through every menu screen.
TEST_F(LaunchFlow, FromTheSplashThroughTheMenusIntoAStageAndBackToTheMap) {
  wedding_main();
  ASSERT_TRUE(eng::engine().application()->launched());
  EXPECT_EQ(running(), "SplashScreen");
  h.wait(3.4f);
  ASSERT_EQ(running(), "MainScreen");

  auto* menu = runningLayer<MainScreen>();
  h.tapAt(*menu, menu->playButton()->position());
  h.wait(0.7f);
  ASSERT_EQ(running(), "LevelScreen");

  h.wait(2.1f);
  auto* map = runningLayer<LevelScreen>();
  h.tapAt(*map, map->nextArrow()->position());
  h.wait(1.1f);
  h.tapAt(*map, {384, 574});  // the middle of the card
  h.wait(1.6f);
  ASSERT_EQ(running(), "StandInStage");
  // The map opens on page 0, the arrow turns it to page 1, and that card starts stage 2. Coming
  // back with stage 2 remembered must therefore show page 1 again.
  EXPECT_EQ(whichLevel, 2);

  h.wait(2.1f);
  auto* stage = runningLayer<StandInStage>();
  SettingPanel& panel = *stage->panel();
  h.tapAt(panel, panel.button(SettingPanel::Toggle)->position());
  h.wait(0.6f);
  h.tapAt(panel, panel.foldOutPosition(SettingPanel::LevelMap));
  h.wait(0.6f);
  ASSERT_EQ(running(), "LevelScreen");
  EXPECT_EQ(runningLayer<LevelScreen>()->page(), 1);
}

}  // namespace
