// Plays through every screen the game has, in the generated asset pack, and checks that no
// picture, sound, particle description or font the game asks for is missing. A stage added
// to the scene table is covered without touching this test.
#include <gtest/gtest.h>

#include <string>

#include "app/game_application.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "engine/engine.h"
#include "game/scene_table.h"
#include "tests/harness/harness.h"

namespace {

using eng::engine;

std::string runningClass() {
  auto* scene = engine().runningScene();
  auto* layer = scene ? scene->mainLayer() : nullptr;
  return layer && layer->gameClass() ? layer->gameClass() : "";
}

// Taps a coarse grid over the design area, so tools, thumbnails and buttons get pressed.
void tapAround(testkit::Harness& h) {
  for (float y = 60; y < 1024; y += 160)
    for (float x = 60; x < 768; x += 160) {
      h.tapView(engine().view().glToView({x, y}));
      h.wait(0.3f);
    }
}

// On a device the game can be launched again in a process that played a stage before.
TEST(WholeGame, ALaunchAfterAStageInTheSameProcessReachesTheMainMenu) {
  testkit::Harness h;
  installSceneTable();
  whichLevel = 5;
  wedding_main();
  ASSERT_TRUE(engine().application()->launched());
  h.wait(4);
  EXPECT_EQ(runningClass(), "MainScreen");
}

TEST(WholeGame, EveryScreenFindsEveryFileItAsksFor) {
  testkit::Harness h;
  installSceneTable();
  wedding_main();
  ASSERT_TRUE(engine().application()->launched());
  h.wait(4);
  EXPECT_EQ(runningClass(), "MainScreen");
  tapAround(h);  // may open the map; whatever it does must find its files

  int stages = 0;
  for (int stage = 1; stage <= stageCount(); ++stage) {
    whichLevel = stage;
    auto scene = makeStageScene(stage);
    if (!scene) continue;
    ++stages;
    engine().setDispatchEnabled(true);
    engine().runScene(scene);
    h.wait(3);
    tapAround(h);
    h.wait(2);
  }
  EXPECT_GE(stages, 1);
  engine().runScene(makeLevelMapScene());
  h.wait(3);

  std::string missing;
  for (const auto& name : engine().assets().missing()) missing += name + " ";
  EXPECT_TRUE(missing.empty()) << missing;
  for (const auto& effect : h.audio().effects())
    EXPECT_TRUE(engine().assets().exists(effect.name)) << effect.name;
  ASSERT_TRUE(h.audio().music().has_value());
  EXPECT_TRUE(engine().assets().exists(h.audio().music()->name));
}

}  // namespace
