// What the Ganpati and mandap tests add to the stage fixture: the back key's way out, drags
// along paths, and a restless player who taps and drags anywhere while the stage is busy.
#pragma once

#include <random>
#include <vector>

#include "tests/harness/stage_test.h"

class PujaTest : public testkit::StageTest {
 protected:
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

 private:
  std::mt19937 random_{8};
};
