// The interactive player: frames at the display's pace until the window closes or the game
// ends itself.
#pragma once

#include <SDL.h>

#include "desktop/session.h"

namespace desktop {

// A window size that keeps the design's aspect and fits the screen (90 % of its height).
eng::Size fittingWindowSize(bool landscape = false);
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

}  // namespace desktop
