#include "player/player_loop.h"

#include <SDL.h>

namespace player {

int runPlayer(Session& session) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 next = SDL_GetPerformanceCounter();
  while (!session.quitRequested() && !eng::engine().ended()) {
    // The game sets its frame interval at launch; each frame steps the game by it.
    const double interval = eng::engine().frameInterval();
    session.frame(interval);
    // Vsync usually paces the frames; this keeps the game's rate where it does not.
    next += static_cast<Uint64>(double(frequency) * interval);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next)
      SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
    else
      next = now;
  }
  return 0;
}

}  // namespace player
