// The whole wedding as a player plays it: from the launch through the splash, the main menu and
// the level map to stage 1, then every stage in order through the settings panel's next button,
// and through the level map wherever the panel sends the player there. The demo and the
// whole-game test both run it.
#pragma once

#include <string>

#include "autoplay/playthrough/finger.h"

namespace play {

// How the player reached a stage.
enum class Route { LevelMap, NextButton };

class Watcher {
 public:
  virtual ~Watcher() = default;
  // The stage's scene runs and its fade is over.
  virtual void arrived(int /*stage*/, Route) {}
  // Its settings panel is open.
  virtual void finished(int /*stage*/) {}
};

struct Outcome {
  // The last stage whose settings panel opened, 0 for none.
  int lastFinished = 0;
  // Empty when the last stage's panel opened; otherwise one line naming the stage it ended at.
  std::string failure;
};

// Starts on a game just launched.
Outcome playWholeGame(Finger& finger, Watcher& watcher);

}  // namespace play
