// The pieces a backdrop is built from: walls, floors in perspective, arched windows, pillars,
// drapes, marigold garlands, tables and night skies. Each draws in the canvas's pixel space (y
// down) with the pack's shading, so every scene is lit the same way.
#pragma once

#include "canvas.h"

namespace assetgen {

// A wall from y = 0 to `foot`, shaded from `top` to `bottom`, with a faint repeated motif.
void Wall(Canvas& cv, const Rgb& top, const Rgb& bottom, double foot, int motif);
// A floor from `horizon` to the bottom, tiles or planks running towards the middle of the
// horizon, and a skirting board along the wall's foot.
void Floor(Canvas& cv, const Rgb& c, double horizon, bool planks);
// An arched window whose sill is at `sill`, showing a sky, with a carved lattice at its crown.
void ArchedWindow(Canvas& cv, double cx, double sill, double width, double height, const Rgb& frame,
                  const Rgb& sky);
// A round pillar standing on the floor at `foot`, with a base and a capital at `top`.
void Pillar(Canvas& cv, double cx, double top, double foot, double width, const Rgb& c);
// A curtain hanging from a rod at `top`, gathered towards the outer side and tied back.
void Drape(Canvas& cv, double x_outer, double x_inner, double top, double foot, const Rgb& c);
// A marigold string swagged from `a` to `b`, sagging by `sag`, with a strand hanging at each end.
void Garland(Canvas& cv, Point a, Point b, double sag, double bead);
// Marigold strands hanging from a beam (a toran), `count` of them between x0 and x1.
void Toran(Canvas& cv, double x0, double x1, double beam, double length, int count);
// A round side table whose top is at (cx, top), `width` across, standing on the floor.
void SideTable(Canvas& cv, double cx, double top, double width, double height, const Rgb& c);
// A plant in a clay pot standing on the floor at (x, foot), `height` tall.
void PottedPlant(Canvas& cv, double x, double foot, double height);
// A night sky from y = 0 to `foot`: deep blue, stars and a moon.
void NightSky(Canvas& cv, double foot, const std::string& seed);
// A low wall across the view with a lit coping, behind what stands on the floor.
void Parapet(Canvas& cv, double top, double foot, const Rgb& c);

}  // namespace assetgen
