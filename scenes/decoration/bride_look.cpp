// The bride's face in the makeup's character coordinates: the start pictures, where each stands
// and which are shown before anything is chosen.
#include "scenes/decoration/bride_look.h"

#include <array>

#include "app/choice_globals.h"

namespace bride {

// Stands outside the unnamed namespace because bride_look.h declares it extern; in there it would
// be a different object, local to this unit.
const kit::FigurePart kTorso{.picture = "SV_Character1.png", .at = {368, 333}, .z = 1};

namespace {
// Rows must follow FacePart, since a part's enumerator is its index in the sprite list. Row order
// also settles drawing within one z: at z 2 the hair covers necklace, nose ring and bindi, while
// the jewellery, one row later, lies over the hair. Earrings stand at z 3 and so cover the hair
// despite their earlier row. Rows with .shown = false still take up an index.
constexpr std::array<kit::FigurePart, kFacePartCount> kFace{{
    {.picture = "SV_Character2.png", .at = {368, 701}, .z = 1},
    {.picture = "MV_EYEBALL_SIDE_USE_0.png", .at = {370, 703}, .z = 1, .scale = {0.9f, 1}},
    {.picture = "SV_Character5.png", .at = {369, 523}, .z = 1},
    {.picture = "MV_EYESHADOW_SIDE_USE_3.png", .at = {369, 734}, .z = 1, .shown = false},
    {.picture = "SV_EyeLine.png", .at = {369, 704}, .z = 1},
    {.picture = "MV_EYELASH_SIDE_USE_7.png", .at = {366, 712}, .z = 1, .scale = {0.93f, 1}},
    {.picture = "MV_EyeBrow9.png", .at = {371, 756}, .z = 1},
    {.picture = "MV_LIPSTICK_SIDE_USE_0.png", .at = {369, 546}, .z = 1},
    {.picture = "MV_UseItem_2_8.png", .at = {370, 612}, .z = 1, .shown = false},
    {.picture = "MV_EARRING_SIDE_USE_5.png",
     .at = {369, 555},
     .z = 3,
     .scale = {0.75f, 1},
     .shown = false},
    {.picture = "MV_NACKLASH_SIDE_USE_1.png", .at = {368, 338}, .z = 2, .shown = false},
    {.picture = "MV_NOSERING_SIDE_USE_1.png", .at = {461, 608}, .z = 2, .shown = false},
    {.picture = "MV_BINDI_SIDE_USE_1.png", .at = {372, 748}, .z = 2, .shown = false},
    {.picture = "MV_Hair0.png", .at = {420, 535}, .z = 2},
    {.picture = "MV_JWELLERY_SIDE_USE_10.png", .at = {378, 864}, .z = 2, .shown = false},
}};

// Ties a kept choice to a part and a picture pattern: a kept hair of 4 gives "MV_Hair4.png" on the
// Hair part. Rows name their part, so their order is free. Head, neck, eye line and eyebrows have
// no row because they offer no choice.
constexpr std::array<kit::Restore, 11> kFaceRestores{{
    {&WhichHairTouch, Hair, "MV_Hair%d.png"},
    {&WhichNoseRingTouch, NoseRing, "MV_NOSERING_SIDE_USE_%d.png"},
    {&WhichBindiTouch, Bindi, "MV_BINDI_SIDE_USE_%d.png"},
    {&WhichEaringTouch, Earrings, "MV_EARRING_SIDE_USE_%d.png"},
    {&WhichNecklaceTouch, Necklace, "DV_NACKLASH_SIDE_USE_%d.png"},
    {&WhichBlushTouch, Blush, "MV_UseItem_2_%d.png"},
    {&WhichEyeBallTouch, Eyeballs, "MV_EYEBALL_SIDE_USE_%d.png"},
    {&WhichEyeLashTouch, EyeLashes, "MV_EYELASH_SIDE_USE_%d.png"},
    {&WhichEyeShadowTouch, EyeShadow, "MV_EYESHADOW_SIDE_USE_%d.png"},
    {&WhichLipstickTouch, Lipstick, "MV_LIPSTICK_SIDE_USE_%d.png"},
    {&WhichJewelleryTouch, Jewellery, "MV_JWELLERY_SIDE_USE_%d.png"},
}};
}  // namespace

// The span views an array with static storage, so callers may hold on to it.
std::span<const kit::FigurePart> faceParts() {
  return kFace;
}

std::span<const kit::Restore> faceRestores() {
  return kFaceRestores;
}

}  // namespace bride
