// Volume for flat shapes: fills lit from above, outlines whose width follows the picture's shown
// size, gloss, soft ground shadows and blurred drop shadows. Each works on the canvas's current
// path or space, so the same calls serve pixel painters and design-space layers.
#pragma once

#include <functional>

#include "canvas.h"

namespace assetgen {

// An outline width in the current space's units that shows about as wide as the pack's lines at
// the picture's shown size: thin on a particle, bolder on a full-screen prop.
double OutlineWidth(const Canvas& cv);

// Fills the current path with `c` lit from above (lighter at the top of the path, a little
// darker at its foot) and keeps the path for a following stroke.
void LitFillPreserve(Canvas& cv, const Rgb& c, double alpha = 1);
// Lit fill and a soft outline in a darker shade, of OutlineWidth unless `line` is given.
void LitFillOutlined(Canvas& cv, const Rgb& c, double line = 0, double alpha = 1);

// Fills the current path as a round body standing upright between x0 and x1 (a pillar, a jar):
// lit on its left, shaded at its right edge, with a soft outline; clears the path.
void CylinderFillOutlined(Canvas& cv, double x0, double x1, const Rgb& c, double line);

// A white highlight over the upper part of the current path (a button's or a bead's gloss);
// clears the path.
void Gloss(Canvas& cv, double strength = 0.45);

// A soft shadow on the ground, an ellipse centred on (cx, cy) that fades at its rim.
void GroundShadow(Canvas& cv, double cx, double cy, double rx, double ry, double alpha = 0.3);

// Runs `draw`, then puts it on the canvas over a blurred copy of its alpha, offset by (dx, dy)
// pixels of the file, that fades into the background.
void WithDropShadow(Canvas& cv, const std::function<void()>& draw, double dx = 0, double dy = 4,
                    double blur = 5, double alpha = 0.35);

}  // namespace assetgen
