// The interactive player: frames at the display's pace until the window closes or the game
// ends itself.
#pragma once

#include "desktop/session.h"

namespace desktop {

// A window size that keeps the design's aspect and fits the screen (90 % of its height).
eng::Size fittingWindowSize(bool landscape = false);
// Runs a launched window session; returns the exit status.
int runPlayer(Session& session);

}  // namespace desktop
