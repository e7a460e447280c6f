// The registry of the game's process-wide variables by their names in the game, which the
// state dump (and anything else that shows the game's state) walks. A new global is one line
// in game_globals.cpp.
#pragma once

#include <span>
#include <variant>

struct GameGlobal {
  const char* name;
  std::variant<int*, bool*> value;
};

std::span<const GameGlobal> gameGlobals();
