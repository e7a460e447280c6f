// Simple flat figures of the bride and the groom, used by the scenes that show them whole.
#pragma once

#include "canvas.h"

namespace assetgen {

enum class Person { kBride, kGroom };

// Draws a standing figure whose feet rest on `base_y` (pixels, y down), `height` tall.
void DrawPerson(Canvas& cv, Person who, double cx, double base_y, double height, const Rgb& outfit);
// Just the head, centred on (cx, cy) with radius r; eyes closed when `asleep`.
void DrawHead(Canvas& cv, Person who, double cx, double cy, double r);

}  // namespace assetgen
