// The nine tools of a mehndi stage, in the order the player uses them, with the tray pictures,
// what the holder shows while a tool is dragged and where each rests in the tray. The hand and
// the foot share them.
#pragma once

#include <array>

#include "engine/math.h"
#include "scenes/mehndi/mehndi_config.h"

namespace mehndi {

enum class ToolRole { Soap, Shower, Towel, Cream, Cone, Dryer };

struct ToolLook {
  ToolRole role;
  const char* trayPicture;
  const char* heldPicture;
  eng::Vec2 trayAt;
};

// Tool k is kTools[k - 1]. The dryer is shown with the towel's pictures.
constexpr std::array<ToolLook, kToolCount> kTools{{
    {ToolRole::Soap, "LMV_Tool_1.png", "SV_UseSoap.png", {164.86f, 109.77f}},
    {ToolRole::Shower, "LMV_Tool_2.png", "LMV_Tool_2.png", {388.10f, 96.72f}},
    {ToolRole::Towel, "LMV_Tool_3.png", "LMV_UseTool3.png", {631.81f, 105.16f}},
    {ToolRole::Cream, "LMV_Tool_4.png", "LMV_UseTool4.png", {180.22f, 123.59f}},
    {ToolRole::Shower, "LMV_Tool_2.png", "LMV_Tool_2.png", {390.14f, 95.95f}},
    {ToolRole::Towel, "LMV_Tool_3.png", "LMV_UseTool3.png", {629.76f, 103.63f}},
    {ToolRole::Cone, "HM_UseTool1.png", "HM_UseTool1.png", {165.89f, 102.86f}},
    {ToolRole::Shower, "LMV_Tool_2.png", "LMV_Tool_2.png", {387.07f, 95.18f}},
    {ToolRole::Dryer, "LMV_Tool_3.png", "LMV_UseTool3.png", {634.88f, 101.33f}},
}};

constexpr const ToolLook& toolLook(int tool) {
  return kTools[tool - 1];
}

// The tools that play the towel's rubbing loop while held.
constexpr bool rubsLikeATowel(ToolRole r) {
  return r == ToolRole::Towel || r == ToolRole::Dryer;
}

}  // namespace mehndi
