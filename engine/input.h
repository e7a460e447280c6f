// Touches, key codes and the listeners that receive them.
#pragma once

#include <functional>
#include <memory>

#include "engine/math.h"

namespace eng {

constexpr int kKeyBack = 6;

struct Touch {
  int id = 0;
  Vec2 view, previousView;  // pixels, origin top-left, y down
  Vec2 gl, previousGl;      // design units, origin bottom-left
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A single-touch listener: began returns whether it claims the touch; only claimed touches
// reach moved, ended and cancelled. Any handler may be left empty.
struct TouchListener {
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved, ended, cancelled;
  bool enabled = true;
};

struct KeyListener {
  std::function<void(int keyCode)> released;
  bool enabled = true;
};

}  // namespace eng
