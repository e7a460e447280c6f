// The nine tools of a mehndi stage, in the order the player uses them: what each does, the
// group of the tray it belongs to, its pictures in the tray and in the hand, and where it rests.
// The hand and the foot share them. Tool numbers (1 to 9) index this table and the
// configuration's per-tool rows; the stage asks the table what a tool is, never its number.
#pragma once

#include <array>

#include "engine/math.h"
#include "scenes/mehndi/mehndi_config.h"

namespace mehndi {

enum class ToolRole { Soap, Shower, Towel, Cream, Cone, Dryer };

// The stage's steps, as Tool_Entry_Exit takes them: a group of three tools in the tray, or
// the design strip.
enum class Step { Washing = 1, Creaming = 2, Choosing = 3, Drawing = 4 };

// What a shower washes off when it completes.
enum class Rinse { Nothing, Dust, Cream, DriedPaste };

struct ToolLook {
  ToolRole role;
  Step group;
  const char* trayPicture;
  const char* heldPicture;
  eng::Vec2 trayAt;
  Rinse rinses = Rinse::Nothing;
  // Where the holder stands from the finger, in the layer's coordinates, for as long as the
  // tool is held: the cream and the cone sit above the finger so it does not hide them.
  eng::Vec2 heldFromFinger{};
  // Where a brush tool's stamps fall from the finger: the cream's cap, the cone's tip.
  eng::Vec2 stampFromFinger{};
};

// Tool k is kTools[k - 1]. The cone has a tray picture of its own, lying flat with its label;
// the held one is the tilted cone whose tip is where the stamps fall.
constexpr std::array<ToolLook, kToolCount> kTools{{
    {.role = ToolRole::Soap,
     .group = Step::Washing,
     .trayPicture = "LMV_Tool_1.png",
     .heldPicture = "SV_UseSoap.png",
     .trayAt = {164.86f, 109.77f}},
    {.role = ToolRole::Shower,
     .group = Step::Washing,
     .trayPicture = "LMV_Tool_2.png",
     .heldPicture = "LMV_Tool_2.png",
     .trayAt = {388.10f, 96.72f},
     .rinses = Rinse::Dust},
    {.role = ToolRole::Towel,
     .group = Step::Washing,
     .trayPicture = "LMV_Tool_3.png",
     .heldPicture = "LMV_UseTool3.png",
     .trayAt = {631.81f, 105.16f}},
    {.role = ToolRole::Cream,
     .group = Step::Creaming,
     .trayPicture = "LMV_Tool_4.png",
     .heldPicture = "LMV_UseTool4.png",
     .trayAt = {180.22f, 123.59f},
     .heldFromFinger = {-20, 35},
     .stampFromFinger = {-30, 100}},
    {.role = ToolRole::Shower,
     .group = Step::Creaming,
     .trayPicture = "LMV_Tool_2.png",
     .heldPicture = "LMV_Tool_2.png",
     .trayAt = {390.14f, 95.95f},
     .rinses = Rinse::Cream},
    {.role = ToolRole::Towel,
     .group = Step::Creaming,
     .trayPicture = "LMV_Tool_3.png",
     .heldPicture = "LMV_UseTool3.png",
     .trayAt = {629.76f, 103.63f}},
    {.role = ToolRole::Cone,
     .group = Step::Drawing,
     .trayPicture = "LMV_Tool_7.png",
     .heldPicture = "HM_UseTool1.png",
     .trayAt = {165.89f, 102.86f},
     .heldFromFinger = {-20, 75},
     .stampFromFinger = {30, -25}},
    {.role = ToolRole::Shower,
     .group = Step::Drawing,
     .trayPicture = "LMV_Tool_2.png",
     .heldPicture = "LMV_Tool_2.png",
     .trayAt = {387.07f, 95.18f},
     .rinses = Rinse::DriedPaste},
    {.role = ToolRole::Dryer,
     .group = Step::Drawing,
     .trayPicture = "LMV_Tool_9.png",
     .heldPicture = "LMV_UseTool9.png",
     .trayAt = {634.88f, 101.33f}},
}};

constexpr const ToolLook& toolLook(int tool) {
  return kTools[size_t(tool - 1)];
}

// The number of the first tool of a group; the group's tools follow it.
constexpr int firstToolOf(Step group) {
  for (int k = 1; k <= kToolCount; ++k)
    if (toolLook(k).group == group) return k;
  return 0;
}
constexpr int kGroupSize = 3;

// The tools that play the towel's rubbing loop while held.
constexpr bool rubsLikeATowel(ToolRole r) {
  return r == ToolRole::Towel || r == ToolRole::Dryer;
}

// The step after a tool group's last tool is done.
constexpr Step stepAfter(Step s) {
  return Step(int(s) + 1);
}

}  // namespace mehndi
