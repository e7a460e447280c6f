#include "scenes/decoration/stage_decoration.h"

namespace {

// All three parts stand on the middle of the screen; the canopy and the backdrop cycle through
// six designs, the platform through ten. The platform is seen from the start in its bare design
// 0; the canopy and the backdrop appear with their first tap.
constexpr std::array<decoration::Part, StageDecoration::kParts> kStage{{
    {.design = {"SD_Panel1_Use", 6},
     .atStart = 1,
     .x = 384,
     .y = 706,
     .pushedUp = true,
     .z = 5,
     .opacity = 255,
     .button = "SD_Tool_1.png",
     .buttonX = 150},
    {.design = {"SD_Panel2_Use", 10},
     .atStart = 0,
     .x = 384,
     .y = 228,
     .pushedUp = false,
     .z = 5,
     .opacity = 255,
     .button = "SD_Tool_2.png",
     .buttonX = 384},
    {.design = {"SD_Panel3_Use", 6},
     .atStart = 1,
     .x = 384,
     .y = 767,
     .pushedUp = false,
     .z = 4,
     .opacity = 255,
     .button = "SD_Tool_3.png",
     .buttonX = 618},
}};

// The panel opens first, then the stage celebrates; each part sparkles where it stands.
constexpr decoration::Config kConfig{.name = "StageDecoration",
                                     .background = "SD_bg.png",
                                     .parts = kStage,
                                     .shownAtStart = 1,
                                     .buttonY = 60,
                                     .burstAt = std::nullopt,
                                     .end = kit::EndStyle::PanelThenBurst};

}  // namespace

StageDecoration::StageDecoration() : Screen(kConfig) {}
