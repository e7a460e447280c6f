// What the device gives the game: its screen, the app's private folder, and the SDL settings a
// phone game needs before its window opens.
#pragma once

#include <string>

#include "engine/math.h"

namespace device {

// The screen's size in pixels; the portrait design size when SDL cannot say.
eng::Size screenSize();
// The app's internal storage folder (SDL's Android storage path); off a device, the per-user
// data folder of the desktop player. Empty when there is none.
std::string storageFolder();
// Portrait only, and the back key left to the game (its exit popup) rather than the activity.
void prepareSdl();

}  // namespace device
