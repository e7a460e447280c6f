#include "scenes/decoration/stage_decoration.h"

#include <array>

#include "app/bridge.h"
#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"

namespace {

// All three parts stand on the middle of the screen. The platform is seen from the start in its
// bare design 0; the canopy and the backdrop appear with their first tap.
struct StagePart {
  kit::DesignRow design;
  int atStart;
  float y;
  int z;
  const char* tool;
};
constexpr std::array<StagePart, StageDecoration::kParts> kStage{{
    {.design = {"SD_Panel1_Use", 6}, .atStart = 1, .y = 706, .z = 5, .tool = "SD_Tool_1.png"},
    {.design = {"SD_Panel2_Use", 10}, .atStart = 0, .y = 228, .z = 5, .tool = "SD_Tool_2.png"},
    {.design = {"SD_Panel3_Use", 6}, .atStart = 1, .y = 767, .z = 4, .tool = "SD_Tool_3.png"},
}};
constexpr int kCanopyPart = 0, kPlatformPart = 1;

constexpr uint8_t kShown = 255, kHidden = 0;
// The platform shows from the start, one step short of the full opacity its first tap gives it.
constexpr uint8_t kPlatformAtStart = 254;

constexpr int kBackgroundZ = 1, kBottomPanelZ = 6, kToolZ = 6, kPanelZ = 100;
// Tools stand on their lower edge, pushed below the bottom by the wide-layout margin.
constexpr float kToolY = 60, kFirstToolX = 150;
constexpr float kThirdToolX = 618, kThirdToolXLandscape = 874;
constexpr eng::Vec2 kStandOnLowerEdge{0.5f, 0};

constexpr float kRegisterSeconds = 1.0f;
constexpr kit::DesignPicker::Press kPress{.dip = 0.8f, .minScale = 0.5f};

}  // namespace

StageDecoration::StageDecoration()
    : Screen({.name = "StageDecoration",
              .registerAfter = kRegisterSeconds,
              .back = BackKey::GuardedFade,
              .logTouchEnds = true,
              .stage = 4}),
      picker_(kit::designRowsOf(kStage), kPress) {}

void StageDecoration::build() {
  eng::engine().audio().stopAllEffects();
  BridgeClass::RequestFullScreenAd();
  guardNode = createSprite(this, "SD_bg.png", screenCentre(), kBackgroundZ);
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  CreateStageDecoration();
  CreateBottomPanel();
  selected_ = 0;
  positionLogCount = 0;
}

void StageDecoration::CreateStageDecoration() {
  const float centreX = screenCentre().x;
  for (int i = 0; i < kParts; ++i) {
    const StagePart& part = kStage[i];
    // The canopy hangs from the top edge, so the wide layout pushes it up with the margin.
    const float y = part.y + (i == kCanopyPart ? wideMargin : 0);
    eng::Sprite* shown = createSprite(this, kit::designPicture(part.design.prefix, part.atStart),
                                      {centreX, y}, part.z);
    shown->setOpacity(i == kPlatformPart ? kPlatformAtStart : kHidden);
    picker_.setShown(i, shown);
  }
}

void StageDecoration::CreateBottomPanel() {
  auto* panel = addChild(eng::Node::create(), kBottomPanelZ);
  const std::array<float, kParts> xs{kFirstToolX, screenCentre().x,
                                     isLandscape() ? kThirdToolXLandscape : kThirdToolX};
  for (int i = 0; i < kParts; ++i) {
    eng::Sprite* tool = createSprite(panel, kStage[i].tool, {xs[i], kToolY - wideMargin}, kToolZ);
    tool->setAnchor(kStandOnLowerEdge);
    picker_.setButton(i, tool);
  }
}

bool StageDecoration::touchBegan(const eng::Touch&) {
  const auto part = picker_.buttonUnder(touchPoint);
  if (!part) return true;
  TapButtonSound();
  selected_ = int(*part);
  picker_.pick(*part);
  eng::Sprite* shown = picker_.shown(*part);
  shown->setOpacity(kShown);
  ToolBurst(this, shown->position());
  AppriciationSound(this);
  if (picker_.allChosen()) end_.finish(*this, settingPanel, kit::EndStyle::PanelThenBurst);
  return true;
}
