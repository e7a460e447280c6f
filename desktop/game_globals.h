// The game's process-wide variables the state dump shows, by their names in the game.
#pragma once

#include <span>
#include <variant>

namespace desktop {

struct GameGlobal {
  const char* name;
  std::variant<const int*, const bool*> value;
};

std::span<const GameGlobal> gameGlobals();

}  // namespace desktop
