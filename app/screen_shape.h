// The window's shape picks between a screen's portrait and landscape layout.
#pragma once

#include "engine/engine.h"

// Wider than tall: the 1024 by 768 design. A square window plays the portrait one.
inline bool isLandscape() {
  const eng::Size window = eng::engine().windowSize();
  return window.width > window.height;
}

// The middle of the design area, where full-screen pictures stand.
inline eng::Vec2 screenCentre() {
  return isLandscape() ? eng::Vec2{512, 384} : eng::Vec2{384, 512};
}
