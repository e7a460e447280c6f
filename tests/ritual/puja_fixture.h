// What the Ganpati and mandap tests share: a headless engine with the game's real stage table
// (so the panel and the back key lead where they do in the game), a count of the level maps
// made, a way to start a stage as the level map does, and a restless player who taps and drags
// anywhere while the stage is busy.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "engine/engine.h"
#include "tests/harness/harness.h"

class PujaTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the stage's scene and returns its layer.
  template <class S>
  S& play(int stage) {
    whichLevel = stage;
    auto scene = S::scene();
    auto* layer = static_cast<S*>(scene->mainLayer());
    eng::engine().runScene(std::move(scene));
    return *layer;
  }
  // The game class of the running scene's layer ("Ganpati_Sthapan", "LevelScreen" …).
  static std::string running();
  int effectCount(const std::string& name);
  // Sparkle bursts heard so far: one per finished tool or item.
  int sparkles();

  // Presses the back key and checks that the stage leaves for the level map through a 1 s
  // fade, with input off until the fade ends.
  void expectBackKeyLeaves();
  // Began at the first point, moves through the others in steps of at most 10 units one frame
  // apart, and ends (or is cancelled) at the last.
  void dragThrough(const eng::Node& layer, const std::vector<eng::Vec2>& points,
                   eng::TouchPhase last = eng::TouchPhase::Ended);
  // For about the given seconds, taps and short drags at random points of the layer, away
  // from the settings button's row, one every few frames.
  void fidget(const eng::Node& layer, float seconds);

  testkit::Harness h;
  int levelMapsMade = 0;

 private:
  std::mt19937 random_{8};
};
