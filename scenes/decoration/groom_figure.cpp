/*
 * Adds the groom's five sprites to a given node, starts his blinking and puts his kept outfit
 * back. The sprites come back in Part order, and both the blink and the restores pick theirs by
 * that index, so kParts and the enum must change together.
 */
#include "scenes/decoration/groom_figure.h"

#include <array>

#include "app/choice_globals.h"
#include "engine/actions.h"
#include "scenes/kit/dresser.h"

namespace groom {

namespace {
// The trousers draw under the kurta, whose hem covers their waistband.
constexpr std::array<kit::FigurePart, kPartCount> kParts{{
    {.picture = "MD_Face.png", .at = {344, 858}, .z = 2},
    {.picture = "SV_Character4.png", .at = {336, 890}, .z = 3, .scale = {0.27f, 0.28f}},
    {.picture = "MDV_Panel1_UI1.png", .at = {360, 460}, .z = 3},
    {.picture = "MDV_Panel2_UI1.png", .at = {340, 1}, .z = 2},
    {.picture = "MDV_Panel3_UI0.png", .at = {347, 998}, .z = 3, .scale = {0.6f, 0.6f}},
}};

// Face and eyelids have no row because nothing in his outfit replaces them.
constexpr std::array<kit::Restore, 3> kOutfitRestores{{
    {&WhichKurtaTouch, Kurta, kKurtaWorn},
    {&WhichTrousersTouch, Trousers, kTrousersWorn},
    {&WhichTurbanTouch, Turban, kTurbanWorn},
}};

constexpr float kEyesShutSeconds = 0.2f, kEyesOpenSeconds = 3.5f;

// Opaque lids mean shut eyes. The zero-second fades are jumps, so each round shuts the eyes for
// 0.2 seconds and opens them for 3.5, a cycle of 3.7 seconds that starts with a blink.
void blink(eng::Sprite* eyelids) {
  using namespace eng::act;
  eyelids->setOpacity(0);
  eyelids->run(forever(
      sequence(fadeTo(0, 255), delay(kEyesShutSeconds), fadeTo(0, 0), delay(kEyesOpenSeconds))));
}
}  // namespace

std::vector<eng::Sprite*> addGroom(eng::Node& node) {
  std::vector<eng::Sprite*> parts = kit::addFigureParts(node, kParts);
  blink(parts[Eyelids]);
  return parts;
}

void restoreOutfit(std::span<eng::Sprite* const> parts) {
  kit::restoreChoices(parts, kOutfitRestores);
}

}  // namespace groom
