// The players of the stages, found by the game class of the scene each stage starts with, so
// the self-playing demo and the whole-game test can never disagree about how a stage is
// finished.
#pragma once

#include <string_view>

#include "autoplay/playthrough/finger.h"

namespace play {

// Plays a scene (and any scene it hands over to) until the settings panel opens.
using StagePlayer = void (*)(Finger&);

// The player of the stage that starts with the scene of this game class, null for none.
StagePlayer stagePlayer(std::string_view gameClass);

}  // namespace play
