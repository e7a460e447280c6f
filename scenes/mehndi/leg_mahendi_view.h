// Stage 6: the bride's feet on a pillow, washed, creamed and decorated with the chosen design.
#pragma once

#include "scenes/mehndi/mehndi_stage.h"

class Leg_Mahendi_View final : public Screen<Leg_Mahendi_View, MehndiStage> {
 public:
  Leg_Mahendi_View() : Screen(mehndi::footMehndiConfig()) {}
};
