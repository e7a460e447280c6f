/*
 * Pairs each variable's name with its address rather than a copy, so a reader of the table sees
 * the value as it stands at that moment.
 */
#include "app/game_globals.h"

#include <array>

#include "app/choice_globals.h"
#include "app/game_state.h"

namespace {
// The array's length follows from its entries. The address type picks the variant's alternative:
// &isIphone5 is held as bool*, &Music as int*, so readers must handle both.
const std::array kGlobals{
    GameGlobal{"whichLevel", &whichLevel},
    GameGlobal{"Music", &Music},
    GameGlobal{"isIphone5", &isIphone5},
    GameGlobal{"WhichHairTouch", &WhichHairTouch},
    GameGlobal{"WhichNoseRingTouch", &WhichNoseRingTouch},
    GameGlobal{"WhichBlushTouch", &WhichBlushTouch},
    GameGlobal{"WhichEaringTouch", &WhichEaringTouch},
    GameGlobal{"WhichEyeBallTouch", &WhichEyeBallTouch},
    GameGlobal{"WhichEyeLashTouch", &WhichEyeLashTouch},
    GameGlobal{"WhichEyeShadowTouch", &WhichEyeShadowTouch},
    GameGlobal{"WhichLipstickTouch", &WhichLipstickTouch},
    GameGlobal{"WhichNecklaceTouch", &WhichNecklaceTouch},
    GameGlobal{"WhichBindiTouch", &WhichBindiTouch},
    GameGlobal{"WhichEyeBrowTouch", &WhichEyeBrowTouch},
    GameGlobal{"WhichDressTouch", &WhichDressTouch},
    GameGlobal{"WhichJewelleryTouch", &WhichJewelleryTouch},
    GameGlobal{"WhichKurtaTouch", &WhichKurtaTouch},
    GameGlobal{"WhichTrousersTouch", &WhichTrousersTouch},
    GameGlobal{"WhichTurbanTouch", &WhichTurbanTouch},
};
}  // namespace

std::span<const GameGlobal> gameGlobals() {
  // The span views a static array, so callers may keep it without copying.
  return kGlobals;
}
