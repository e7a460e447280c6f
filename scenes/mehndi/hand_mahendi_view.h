// Stage 5: the bride's hands on a pillow, washed, creamed and decorated with the chosen design.
#pragma once

#include "scenes/mehndi/mehndi_stage.h"

class Hand_Mahendi_View final : public Screen<Hand_Mahendi_View, MehndiStage> {
 public:
  Hand_Mahendi_View() : Screen(mehndi::handMehndiConfig()) {}
};
