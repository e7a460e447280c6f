/*
 * Describes the invitation card as data and leaves building, tapping and finishing to
 * DecorationStage. The base's build creates the four part sprites first and then calls decorate,
 * which adds the ornament and the names. That order matters because some of them share a z-order
 * with the parts.
 */
#include "scenes/decoration/card_decoration.h"

#include "app/effects.h"

namespace {

// The card's parts lie over one another; only the paper is seen until a part's first tap. The
// pattern lies faintly over the paper.
constexpr std::array<decoration::Part, CardDecoration::kParts> kCard{{
    {.design = {"CD_Panel1_Use", 10},
     .atStart = 1,
     .x = 414,
     .y = 625,
     .pushedUp = false,
     .z = 5,
     .opacity = 255,
     .button = "CD_Thumb_1.png",
     .buttonX = 100},
    {.design = {"CD_Panel2_Use", 10},
     .atStart = 1,
     .x = 390,
     .y = 607,
     .pushedUp = false,
     .z = 5,
     .opacity = 70,
     .button = "CD_Thumb_2.png",
     .buttonX = 280},
    {.design = {"CD_Panel3_Use", 10},
     .atStart = 1,
     .x = 370,
     .y = 622,
     .pushedUp = false,
     .z = 6,
     .opacity = 255,
     .button = "CD_Thumb_3.png",
     .buttonX = 460},
    {.design = {"CD_Panel4_Use", 10},
     .atStart = 1,
     .x = 382,
     .y = 184,
     .pushedUp = false,
     .z = 6,
     .opacity = 255,
     .button = "CD_Thumb_4.png",
     .buttonX = 640},
}};

// DecorationStage keeps a reference to this object, so it needs static storage. With burstAt set,
// a tap for the floral band, which stands at y 184, still sparkles up at y 615 near the paper's
// position.
constexpr decoration::Config kConfig{.name = "CardDecoration",
                                     .background = "CD_bg.png",
                                     .parts = kCard,
                                     .shownAtStart = 0,
                                     .buttonY = 40,
                                     .burstAt = eng::Vec2{394, 615},
                                     .end = kit::EndStyle::BurstThenPanel};

// Equal to the paper's and the pattern's z: added later, the ornament and names draw over those
// two but stay under the border and the floral band at z 6.
constexpr int kCardZ = 5;
constexpr eng::Vec2 kOrnamentAt{380, 641};
// The label aligns left, so the spaces before the ampersand are what indent the middle line.
constexpr const char* kNames = "Tavo \n   & \nLirn";
constexpr float kNamesSize = 50;
constexpr eng::Vec2 kNamesAt{388, 566};
// Dark ink, so the names read on every paper.
constexpr eng::Color3 kNamesInk{128, 0, 32};

}  // namespace

CardDecoration::CardDecoration() : Screen(kConfig) {}

void CardDecoration::decorate() {
  createSprite(this, "CD_Design.png", kOrnamentAt, kCardZ);
  names_ = addChild(eng::Label::withFontFile(kNames, "arial.ttf", kNamesSize), kCardZ);
  names_->setAlignment(eng::HAlign::Left, eng::VAlign::Top);
  names_->setColor(kNamesInk);
  names_->setPosition(kNamesAt);
}
