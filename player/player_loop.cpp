#include "player/player_loop.h"

namespace player {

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

}  // namespace player
