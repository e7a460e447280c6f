// The short built-in demo the player runs when there is no display: launch, the splash, the
// main menu, the level map and the first stage, with a screenshot of each. A screen that does
// not appear ends the demo early; it says what it showed and where the pictures are.
#pragma once

#include <iosfwd>
#include <string>

#include "desktop/session.h"

namespace desktop {

// Runs on a launched-to-be session; returns the exit status (0, or 2 when nothing could be
// set up or saved).
int runDemo(Session& session, const std::string& outFolder, std::ostream& out);

}  // namespace desktop
