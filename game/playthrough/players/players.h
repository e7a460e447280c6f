// One player per stage: each plays the running stage's scene through touches, as a player
// would, until its settings panel opens (or gives up; the caller checks the panel).
#pragma once

#include "game/playthrough/finger.h"

namespace play {

void playPhoneCall(Finger& finger);
void playDinnerDate(Finger& finger);
void playMehndi(Finger& finger);
void playMakeup(Finger& finger);

}  // namespace play
