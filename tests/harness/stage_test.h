// The fixture the stage and menu tests start from: a headless engine with the game's real scene
// table (so the settings panel and the back key lead where they do in the game), a count of the
// level maps made, a way to start a stage as the level map does, and what is running and
// sounding.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game_state.h"
#include "engine/engine.h"
#include "tests/harness/harness.h"

namespace testkit {

class StageTest : public ::testing::Test {
 protected:
  StageTest() = default;
  // A window of that size; one wider than tall shows the portrait layout scaled down.
  explicit StageTest(eng::Size window) : h(window) {}
  void SetUp() override;
  void TearDown() override;

  // Runs the stage's scene as the level map does and returns its layer.
  template <class S>
  S& play(int stage) {
    whichLevel = stage;
    playedAt_ = eng::engine().time();
    auto scene = S::scene();
    auto* layer = static_cast<S*>(scene->mainLayer());
    eng::engine().runScene(std::move(scene));
    return *layer;
  }
  // Seconds since play() started the stage.
  double sincePlay() const { return eng::engine().time() - playedAt_; }
  // The game class of the running scene's layer ("CallView", "LevelScreen" …), "" for none.
  static std::string running();
  // How often a sound effect was started.
  int effectCount(const std::string& name);
  // The sparkles of finished tools and items, whichever of the three sounds each drew.
  int sparkles();

  Harness h;
  int levelMapsMade = 0;

 private:
  double playedAt_ = 0;
};

}  // namespace testkit
