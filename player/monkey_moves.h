// The monkey's events: random script commands made up from what the running scene shows, so
// most of them land on something the player could touch, and every one can be written down
// and played again as a script line.
#pragma once

#include <cstdint>
#include <random>

#include "engine/math.h"
#include "player/script.h"

namespace player {

class MonkeyMoves {
 public:
  explicit MonkeyMoves(uint32_t seed) : rng_(seed) {}

  // The next event. In the background only what can arrive there: the way back to the
  // foreground, the host's calls and time.
  Command next(bool inBackground);

 private:
  // A point in the running scene's layer space: on a shown node, anywhere on the screen, or
  // (rarely) far off it.
  eng::Vec2 somewhere(bool farAllowed = true);
  eng::Vec2 onScreen();
  eng::Vec2 farOff();
  int below(int n) { return int(rng_() % uint32_t(n)); }
  double frames(int most) { return double(1 + below(most)) / 60.0; }

  std::mt19937 rng_;
};

}  // namespace player
