// How the stages show what a tool or button can do, and the one hit test they share: a usable
// button stands at full opacity and a used-up one at 150; the tool that may be picked up is
// white and the others grey; a sprite that must exist unseen is parked far off screen.
#pragma once

#include <cstdint>

#include "engine/math.h"
#include "engine/node.h"

namespace ui {

constexpr std::uint8_t kUsable = 255, kUsedUp = 150;
constexpr eng::Color3 kToolWhite{255, 255, 255}, kToolGreyed{100, 100, 100};
constexpr eng::Vec2 kParked{100000, 100000};

// The point lies in the node's box, and the box is not empty (a node at scale 0, or one whose
// picture is missing, has none).
bool hits(const eng::Node& node, eng::Vec2 point);
// As hits, and the node is not busy with an animation and is grown past minScale: a tap on a
// button still popping in or out is not a press.
bool touchable(const eng::Node& node, eng::Vec2 point, float minScale = 0);

}  // namespace ui
