// What the tools leave on a mehndi stage's sample points: one mark for the washing, which the
// foam bubble and the water drop show, and one for the painting.
#pragma once

namespace mehndi {

enum class Wash {
  Dusty,   // as the stage begins
  Foamed,  // the soap raised a bubble
  Wet,     // a shower left a drop
  Dry,     // wiped, or dried
};

enum class Paint {
  Bare,     // not creamed yet
  Creamed,  // the cream reached it; every point once a design is chosen
  Drawn,    // the cone passed
  Dried,    // the dryer passed
};

}  // namespace mehndi
