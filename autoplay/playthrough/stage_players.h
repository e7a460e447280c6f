// The players of the stages, by stage number, shared by the self-playing demo and the
// whole-game test so the two can never disagree about how a stage is finished.
#pragma once

#include "autoplay/playthrough/finger.h"

namespace play {

struct StagePlayer {
  int stage;
  // The game class of the scene the stage starts with.
  const char* scene;
  // Plays that scene (and any scene it hands over to) until the settings panel opens.
  void (*play)(Finger&);
};

// Null for a stage without a player.
const StagePlayer* stagePlayer(int stage);
// What the stage is, in a few words ("Phone call"), for the gallery; "" outside 1 to 14.
const char* stageTitle(int stage);

}  // namespace play
