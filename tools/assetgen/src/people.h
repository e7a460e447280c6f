// The bride and the groom standing, for the scenes that show them whole (the menu, the phone
// call, the dinner date), on a video call, and seated, for the mandap.
#pragma once

#include "cast.h"

namespace assetgen {

// Draws a standing figure whose feet rest on `base_y` (pixels, y down), `height` tall; the
// eyes sit 0.885 of the height above the feet.
void DrawPerson(Canvas& cv, Person who, double cx, double base_y, double height, const Rgb& outfit);
// The other end of a phone call: the figure waist-up in a video-call window, its eyes at
// (`cx`, `eyes_y`) as a standing figure `height` tall would have them.
void DrawPersonOnCall(Canvas& cv, Person who, double cx, double eyes_y, double height,
                      const Rgb& outfit);
// A seated figure in a layer's design space (y up), eyes at `eyes`, head radius `r`.
void DrawSeatedPerson(Canvas& cv, Person who, Point eyes, double r, const Rgb& outfit);

}  // namespace assetgen
