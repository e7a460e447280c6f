// The player window's size when none is asked for.
#pragma once

#include "engine/math.h"

namespace desktop {

// A window size that keeps the design's aspect and fits the screen (90 % of its height).
eng::Size fittingWindowSize(bool landscape = false);

}  // namespace desktop
