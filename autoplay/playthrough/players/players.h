// One player per stage: each plays the running stage's scene through touches, as a player
// would, until its settings panel opens (or gives up; the caller checks the panel).
#pragma once

#include "autoplay/playthrough/finger.h"

namespace play {

void playPhoneCall(Finger& finger);
void playDinnerDate(Finger& finger);
void playMehndi(Finger& finger);
// The invitation card and the wedding stage alike.
void playDecoration(Finger& finger);
void playHairFlowers(Finger& finger);
void playGanpati(Finger& finger);
void playTurmeric(Finger& finger);
void playMakeup(Finger& finger);
void playBrideDress(Finger& finger);
void playGroomDress(Finger& finger);
void playMandap(Finger& finger);
void playPhotoshoot(Finger& finger);

}  // namespace play
