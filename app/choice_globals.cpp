/*
 * Defines the look's numbers as plain globals outside any scene, so a choice outlives the scene
 * that made it.
 */
#include "app/choice_globals.h"

int WhichHairTouch = 0;
int WhichNoseRingTouch = 0;
int WhichBlushTouch = 0;
int WhichEaringTouch = 0;
int WhichEyeBallTouch = 0;
int WhichEyeLashTouch = 0;
int WhichEyeShadowTouch = 0;
int WhichLipstickTouch = 0;
int WhichNecklaceTouch = 0;
int WhichBindiTouch = 0;
int WhichEyeBrowTouch = 0;
int WhichDressTouch = 0;
int WhichJewelleryTouch = 0;
int WhichKurtaTouch = 0;
int WhichTrousersTouch = 0;
int WhichTurbanTouch = 0;
