// The bride's made-up face as layered pictures, shown by the makeup, the dress-up and the
// photoshoot alike, and the choices that put her look back when she is shown again.
#pragma once

#include <span>

#include "scenes/kit/dresser.h"

namespace bride {

// The face's parts in the order they are added; parts of one z-order draw in that order.
enum FacePart : int {
  Head,
  Eyeballs,
  Neck,
  EyeShadow,
  EyeLine,
  EyeLashes,
  EyeBrows,
  Lipstick,
  Blush,
  Earrings,
  Necklace,
  NoseRing,
  Bindi,
  Hair,
  Jewellery,
  kFacePartCount
};

// The shoulders under the face in the makeup; the dress-up's body takes their place.
extern const kit::FigurePart kTorso;
std::span<const kit::FigurePart> faceParts();

// Every kept choice of the face, the jewellery at its place on the forehead too. The necklace
// comes back as "DV_NACKLASH_SIDE_USE_%d.png", the picture the dress-up puts on.
std::span<const kit::Restore> faceRestores();

}  // namespace bride
