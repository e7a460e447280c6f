// The one bride and groom of the whole game. Every picture that shows them draws their heads,
// hands and clothes from these functions, so they are the same two people everywhere.
//
// A head is drawn in its own frame: the origin between the eyes, one unit the head's radius,
// y pointing down. InHeadFrame sets that frame up in pixel space (y down) or in a layer's design
// space (y up), so one drawing serves both.
#pragma once

#include <functional>

#include "canvas.h"
#include "shading.h"

namespace assetgen {

enum class Person { kBride, kGroom };

// Head-frame landmarks every picture relies on (blink lids, tilak, sindoor, turmeric points).
// Each eye's distance from the middle: the groom's eyes are set a little closer.
constexpr double EyeDx(Person who) {
  return who == Person::kBride ? .36 : .3;
}
constexpr double kChinY = .84;       // below the eyes
constexpr double kForeheadY = -.62;  // the tilak's place
constexpr double kCrownY = -1.2;     // the top of the bride's hair, where the parting starts

// `line` is the outline width in head units, so outlines keep their width on screen.
struct HeadPen {
  Canvas& cv;
  double line;
};

// Pictures that must keep their points (the groom's parts, the mandap couple, the turmeric
// bride) are drawn unstretched, and the squeezed layer shows them at 0.8 of their height; their
// heads are drawn this much taller, so that they still show round.
constexpr double kTallHead = 1 / .8;

// Runs `draw` in the head frame of a head of radius `r` whose eyes are centred on `eyes`; the
// frame is `tall` times as tall as wide.
void InHeadFrame(Canvas& cv, Point eyes, double r, bool design_space,
                 const std::function<void(HeadPen&)>& draw, double tall = 1);

// The face's outline as the current path (cranium, cheeks and chin).
void FacePath(cairo_t* cr);

// Fills the current path with `c`, lit from above, and strokes its outline in a darker shade.
void FillShaded(Canvas& cv, const Rgb& c, double line);

// The head: ears, face, eyes, brows, nose, smile, blush and front hair (the groom's turban when
// `turban` >= 0), the bride's maang tikka and bindi when `jewels`. The bride's back hair goes
// behind her body, so it is drawn apart, first.
void DrawCastHead(HeadPen& pen, Person who, int turban = 0, bool jewels = true);
// Pieces of the head the layered faces also use.
void DrawEye(HeadPen& pen, double x, Person who, const Rgb& iris);
void DrawSmile(HeadPen& pen, Person who, const Rgb& lips);
void DrawBrideHairBack(HeadPen& pen, const Rgb& c);
void DrawBrideHairFront(HeadPen& pen, const Rgb& c, bool tikka);
// The front hair's outline as the current path.
void BrideHairFrontPath(cairo_t* cr);
void DrawGroomFace(HeadPen& pen);
// Turban style `n` (0 to 10) in colour `c`: wraps, dots, brooch and plume vary with `n`; its
// loose end hangs behind his ear when `tail`.
void DrawTurban(HeadPen& pen, int n, const Rgb& c, bool tail);

// A small hand (palm, four fingers and a thumb) at `wrist`, pointing along `angle` (radians,
// y down), `size` long.
void DrawCastHand(Canvas& cv, Point wrist, double angle, double size, const Rgb& skin, double line);

}  // namespace assetgen
