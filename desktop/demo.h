// The self-playing demo: the whole wedding played by itself, stage after stage, as a player
// would (autoplay/playthrough/). In a window it plays at the display's pace with a finger in place
// of the mouse pointer; headless it plays as fast as it goes and writes a screenshot of every stage
// and a contact sheet of them all, and says where they are.
#pragma once

#include <iosfwd>
#include <string>

#include "desktop/session.h"

namespace desktop {

// The contact sheet's name in the output folder.
constexpr const char* kGalleryFile = "wedding.png";

// Launches the session and plays. The exit status: 0 when the last stage's settings panel
// opened; 1, with one line naming the stage, when the run ended before; 2 when nothing could
// be set up or saved.
int runDemo(Session& session, const std::string& outFolder, std::ostream& out);

}  // namespace desktop
