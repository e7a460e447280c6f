/*
 * Pairs each name with the variable's address, so a reader of the table sees the current value.
 */
#include "desktop/game_globals.h"

#include <array>

#include "app/game_state.h"

namespace desktop {

namespace {
const std::array kGlobals{
    GameGlobal{"whichLevel", &whichLevel},
    GameGlobal{"Music", &Music},
    GameGlobal{"isIphone5", &isIphone5},
};
}  // namespace

std::span<const GameGlobal> gameGlobals() {
  return kGlobals;
}

}  // namespace desktop
