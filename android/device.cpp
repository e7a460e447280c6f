/*
 * Answers the game's start-up questions through SDL, or through the desktop player's code off
 * Android; the functions share no state.
 */
#include "android/device.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/sources/apk_source.h"
#include "player/session.h"

namespace device {

eng::Size screenSize() {
  SDL_DisplayMode mode{};
  // SDL counts subsystem starts, so the matching quit below leaves video running if something else
  // had started it.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {768, 1024};
  const bool known = SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!known) return {768, 1024};
  return {float(mode.w), float(mode.h)};
}

std::string storageFolder() {
#ifdef __ANDROID__
  const char* path = SDL_AndroidGetInternalStoragePath();
  // Building a std::string from a null pointer is undefined, so null becomes empty.
  return path ? path : "";
#else
  return player::userDataFolder();
#endif
}

void readPackFromApk() {
#ifdef __ANDROID__
  eng::engine().assets().setSources({std::make_shared<eng::ApkSource>()});
#endif
}

void prepareSdl() {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

}  // namespace device
