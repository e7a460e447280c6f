// What the device gives the game: its screen, the app's private folder, the pack inside the APK,
// and the SDL settings a phone game needs before its window opens.
#pragma once

#include <string>

#include "engine/math.h"

namespace device {

// The screen's size in pixels; the portrait design size when SDL cannot say.
eng::Size screenSize();
// The app's internal storage folder (SDL's Android storage path); off a device, the per-user
// data folder of the desktop player. Empty when there is none.
std::string storageFolder();
// Points the engine's assets at the pack inside the APK. Off a device (the JVM test) the
// engine keeps reading the generated pack's folder.
void readPackFromApk();
// Portrait only, and the back key left to the game (its exit popup) rather than the activity.
void prepareSdl();

}  // namespace device
