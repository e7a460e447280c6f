// Where the turmeric stage shows the bride and her coat, and the checkpoints over her face, arms,
// midriff and legs that the brush must reach, in the order they are tested. The pictures are
// drawn so that every checkpoint lies on her skin.
#pragma once

#include <array>

#include "engine/math.h"

namespace haldi {

inline constexpr std::array<eng::Vec2, 31> kCheckpoints{{
    {365, 760}, {431, 763}, {396, 834}, {285, 544}, {276, 503}, {272, 479}, {268, 445}, {263, 415},
    {257, 380}, {259, 352}, {256, 307}, {256, 288}, {468, 656}, {518, 653}, {522, 614}, {527, 531},
    {534, 481}, {543, 422}, {536, 447}, {552, 371}, {552, 328}, {354, 503}, {353, 483}, {355, 457},
    {365, 358}, {367, 247}, {443, 204}, {444, 243}, {448, 305}, {449, 373}, {451, 424},
}};

inline constexpr eng::Vec2 kBrideAt{375, 538}, kTurmericAt{375, 536};

}  // namespace haldi
