// The interactive loop, on the desktop and on the device: frames at the game's pace until the
// window closes, the app ends or the game ends itself.
#pragma once

#include <SDL.h>

#include "player/session.h"

namespace player {

// Holds each frame to the game's frame interval, at the display's pace.
class FramePacer {
 public:
  FramePacer();
  // Waits until the frame's interval (seconds) since the last one has passed.
  void pace(double interval);

 private:
  Uint64 frequency_, next_;
};

// Runs a launched window session; returns the exit status.
int runPlayer(Session& session);

}  // namespace player
