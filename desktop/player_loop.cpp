#include "desktop/player_loop.h"

#include <SDL.h>

#include <cmath>

namespace desktop {

eng::Size fittingWindowSize(bool landscape) {
  const eng::Size design = landscape ? eng::Size{1024, 768} : eng::Size{768, 1024};
  SDL_Rect usable{0, 0, int(design.width), int(design.height)};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_Rect whole{};
    if (SDL_GetDisplayBounds(0, &whole) == 0) usable = whole;
    SDL_Rect bounds{};
    // The usable area leaves out panels and docks; never exceed it.
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) usable.h = std::min(usable.h, bounds.h);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  const float height = std::floor(float(usable.h) * 0.9f);
  return {std::round(height * design.width / design.height), height};
}

FramePacer::FramePacer()
    : frequency_(SDL_GetPerformanceFrequency()), next_(SDL_GetPerformanceCounter()) {}

void FramePacer::pace(double interval) {
  // Vsync usually paces the frames; this keeps the game's rate where it does not.
  next_ += static_cast<Uint64>(double(frequency_) * interval);
  const Uint64 now = SDL_GetPerformanceCounter();
  if (now < next_)
    SDL_Delay(static_cast<Uint32>((next_ - now) * 1000 / frequency_));
  else
    next_ = now;
}

int runPlayer(Session& session) {
  FramePacer pacer;
  while (!session.quitRequested() && !eng::engine().ended()) {
    // The game sets its frame interval at launch; each frame steps the game by it.
    const double interval = eng::engine().frameInterval();
    session.frame(interval);
    pacer.pace(interval);
  }
  return 0;
}

}  // namespace desktop
