// The nine tool sprites of a mehndi stage's tray. One group of three shows at a time; a tool
// coloured white may be picked up, one greyed out may not, and at most one is white: the next
// tool of the sequence.
#pragma once

#include <array>

#include "engine/node.h"
#include "engine/sprite.h"
#include "scenes/mehndi/mehndi_tools.h"

namespace mehndi {

class TrayTools {
 public:
  // Adds the tools to the stage, hidden and greyed out, and makes the first one white.
  void build(eng::Node& stage, int z);
  eng::Sprite* sprite(int tool) const { return sprites_[size_t(tool - 1)]; }

  // Hides every tool at scale 0, where none can be hit.
  void hideAll();
  // Shows a group's tools and scales them in one after another, left to right.
  void popIn(Step group);
  // Makes a tool white; a number past the last tool does nothing.
  void enable(int tool);
  void greyOut(int tool);
  // The shown white tool whose box holds the point, or 0.
  int usableAt(eng::Vec2 p) const;
  // Shows the tool again once the held one has flown home.
  void showAfter(int tool, float seconds);

 private:
  std::array<eng::Sprite*, kToolCount> sprites_{};
};

}  // namespace mehndi
