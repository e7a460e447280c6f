// The interactive loop, on the desktop and on the device: frames at the game's pace until the
// window closes, the app ends or the game ends itself.
#pragma once

#include "player/session.h"

namespace player {

// Runs a launched window session; returns the exit status.
int runPlayer(Session& session);

}  // namespace player
