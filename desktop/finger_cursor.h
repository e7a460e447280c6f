// The finger the self-playing demo shows in a window instead of the mouse pointer: the game's
// tap hand with its fingertip on the point being touched, a little smaller while pressed.
#pragma once

#include <optional>

#include "engine/math.h"
#include "engine/renderer.h"

namespace desktop {

class FingerCursor {
 public:
  // In design units (origin bottom-left).
  void moveTo(eng::Vec2 at, bool pressed);
  void draw(eng::Renderer& renderer);

 private:
  std::optional<eng::Vec2> at_;
  bool pressed_ = false;
};

}  // namespace desktop
