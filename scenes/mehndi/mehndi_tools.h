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
};

// Tool k is kTools[k - 1]. The dryer is shown with the towel's pictures.
constexpr std::array<ToolLook, kToolCount> kTools{{
    {ToolRole::Soap, Step::Washing, "LMV_Tool_1.png", "SV_UseSoap.png", {164.86f, 109.77f}},
    {ToolRole::Shower,
     Step::Washing,
     "LMV_Tool_2.png",
     "LMV_Tool_2.png",
     {388.10f, 96.72f},
     Rinse::Dust},
    {ToolRole::Towel, Step::Washing, "LMV_Tool_3.png", "LMV_UseTool3.png", {631.81f, 105.16f}},
    {ToolRole::Cream, Step::Creaming, "LMV_Tool_4.png", "LMV_UseTool4.png", {180.22f, 123.59f}},
    {ToolRole::Shower,
     Step::Creaming,
     "LMV_Tool_2.png",
     "LMV_Tool_2.png",
     {390.14f, 95.95f},
     Rinse::Cream},
    {ToolRole::Towel, Step::Creaming, "LMV_Tool_3.png", "LMV_UseTool3.png", {629.76f, 103.63f}},
    {ToolRole::Cone, Step::Drawing, "HM_UseTool1.png", "HM_UseTool1.png", {165.89f, 102.86f}},
    {ToolRole::Shower,
     Step::Drawing,
     "LMV_Tool_2.png",
     "LMV_Tool_2.png",
     {387.07f, 95.18f},
     Rinse::DriedPaste},
    {ToolRole::Dryer, Step::Drawing, "LMV_Tool_3.png", "LMV_UseTool3.png", {634.88f, 101.33f}},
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
