// Stage 4, the wedding stage: three tools in a bottom panel, one for each part of the stage
// (canopy, platform with the couple's sofa, backdrop); every tap on a tool shows the next design
// of its part. Once all three parts have been chosen the settings panel opens and the stage
// celebrates; the tools go on working.
#pragma once

#include "scenes/decoration/decoration_stage.h"

class StageDecoration final : public Screen<StageDecoration, DecorationStage> {
 public:
  static constexpr int kParts = 3;

  StageDecoration();
};
