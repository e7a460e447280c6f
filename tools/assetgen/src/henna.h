// Mehndi designs drawn procedurally over a hand or a foot: a motif on the palm (or the sole),
// fingertip caps and bands on the digits, a band along the digits' bases and a cuff at the wrist
// (or the ankle). The wet paste and the dried stain are drawn from one mask, so they cover
// exactly the same pixels.
#pragma once

#include <utility>
#include <vector>

#include "canvas.h"

namespace assetgen {

struct MehndiLayout {
  std::vector<Point> centres;  // one motif per palm or sole
  double radius;
  std::vector<std::pair<Point, Point>> digits;  // base → tip; five per limb, thumb first
  double band;                                  // a digit's half width
  std::vector<std::pair<Point, Point>> cuffs;   // across each wrist or ankle
};

enum class HennaForm { kWet, kDried };

// Design `n` (1 to 10): mandala, paisley, lattice, vine and lotus, plain and then dense.
void DrawHenna(Canvas& cv, const MehndiLayout& layout, int n, HennaForm form);

}  // namespace assetgen
