// The couple's look, the bride's chosen in the makeup and dress-up stages and the groom's in his
// dress-up, shown again when they come back and in the photoshoot: one process-wide number per
// part, the design chosen last, 0 while none has been chosen. Never stored; every run starts
// with the start look.
#pragma once

extern int WhichHairTouch;
extern int WhichNoseRingTouch;
extern int WhichBlushTouch;
extern int WhichEaringTouch;
extern int WhichEyeBallTouch;
extern int WhichEyeLashTouch;
extern int WhichEyeShadowTouch;
extern int WhichLipstickTouch;
extern int WhichNecklaceTouch;
extern int WhichBindiTouch;
// No stage chooses eyebrows: the bride keeps her start eyebrows, and this stays 0.
extern int WhichEyeBrowTouch;
extern int WhichDressTouch;
extern int WhichJewelleryTouch;
// The groom's outfit.
extern int WhichKurtaTouch;
extern int WhichTrousersTouch;
extern int WhichTurbanTouch;
