// Fills the game's scene table with the menus and every stage that exists, so scenes can
// start one another by name or stage number without including each other.
#pragma once

void installSceneTable();
