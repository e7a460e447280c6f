// What the courtship tests share: a headless engine with the game's real scene table (so the
// settings panel and the back key lead where they do in the game), a count of the level maps
// made, and a way to start a stage as the level map does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game_state.h"
#include "engine/engine.h"
#include "tests/harness/harness.h"

class CourtshipTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the stage's scene and returns its layer.
  template <class S>
  S& play(int stage) {
    whichLevel = stage;
    playedAt_ = eng::engine().time();
    auto scene = S::scene();
    auto* layer = static_cast<S*>(scene->mainLayer());
    eng::engine().runScene(std::move(scene));
    return *layer;
  }
  // The game class of the running scene's layer ("CallView", "LevelScreen" …).
  static std::string running();
  // Seconds since the stage was started by play().
  double sincePlay() const;
  int effectCount(const std::string& name);

  testkit::Harness h;
  int levelMapsMade = 0;

 private:
  double playedAt_ = 0;
};
