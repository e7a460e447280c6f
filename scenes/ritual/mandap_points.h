// Where the mandap shows the seated couple, and the points on them where the rituals leave their
// marks: a tilak on each forehead (the groom's first) and the sindoor in the bride's parting.
#pragma once

#include <array>

#include "engine/math.h"

namespace mandap {

inline constexpr eng::Vec2 kGroomAt{560.83f, 660.86f}, kBrideAt{210.96f, 600.65f};
inline constexpr std::array<eng::Vec2, 2> kTilaks{{{555, 874}, {201, 850}}};
inline constexpr eng::Vec2 kSindoorAt{201, 884};

}  // namespace mandap
