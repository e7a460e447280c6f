// Every screen lays out in the portrait design, 768 by 1024; a window wider than tall shows that
// layout whole, scaled down and centred (SceneLayer::fitToWindow), its scenery reaching out to
// the sides.
#pragma once

#include "engine/engine.h"

// Wider than tall. A square window plays as a portrait one.
inline bool isLandscape() {
  const eng::Size window = eng::engine().windowSize();
  return window.width > window.height;
}

// The middle of the design area, where full-screen pictures stand.
inline eng::Vec2 screenCentre() {
  return {384, 512};
}
