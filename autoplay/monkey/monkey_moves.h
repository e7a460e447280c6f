// The monkey's events: random script commands made up from what the running scene shows, so
// most of them land on something the player could touch, and every one can be written down
// and played again as a script line.
#pragma once

#include <cstdint>
#include <optional>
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
  // On the level map, often the middle of the arrow towards the card picked for this visit of
  // the map, or of that card once it shows; otherwise nothing.
  std::optional<eng::Vec2> towardsCard();
  int below(int n) { return int(rng_() % uint32_t(n)); }
  double frames(int most) { return double(1 + below(most)) / 60.0; }

  std::mt19937 rng_;
  std::optional<int> card_;  // the card picked on this visit of the level map
};

}  // namespace player
