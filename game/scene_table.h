// The composition root: fills the game's scene table with the menus and every stage, so scenes
// start one another by name or stage number without including each other. The only code that
// knows every scene; the player program and the Android library call it before launch.
#pragma once

void installSceneTable();
