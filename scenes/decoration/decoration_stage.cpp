/*
 * Runs a decoration stage from a Config: one sprite and one button per part, tied together by the
 * part's index in config_.parts. build creates the sprites and buttons and registers both with
 * picker_; touchBegan then asks picker_ which button was hit, lets it change the design and shows
 * the part. When the picker reports every part chosen, end_ takes over and brings in the settings
 * panel made during build.
 */
#include "scenes/decoration/decoration_stage.h"

#include "app/bridge.h"
#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"

namespace {
constexpr int kBackgroundZ = 1, kBottomPanelZ = 6, kButtonZ = 6, kPanelZ = 100;
constexpr std::uint8_t kHidden = 0, kAtStart = 254;
constexpr eng::Vec2 kStandOnLowerEdge{0.5f, 0};
constexpr float kRegisterSeconds = 1.0f;
constexpr kit::DesignPicker::Press kPress{.dip = 0.8f, .minScale = 0.5f};
}  // namespace

// The config is held by reference and must outlive the stage. The picker gets its design rows in
// the order of config.parts, so the same index serves both.
DecorationStage::DecorationStage(const decoration::Config& config)
    : ListenerGated({.name = config.name,
                     .registerAfter = kRegisterSeconds,
                     .back = BackKey::GuardedFade,
                     .logTouchEnds = true}),
      config_(config),
      picker_(kit::designRowsOf(config.parts), kPress) {}

// Order matters where z-orders tie: decorate runs after createParts so its additions draw over
// parts of equal z, and the bottom panel comes last so its buttons cover parts that also stand at
// z 6.
void DecorationStage::build() {
  eng::engine().audio().stopAllEffects();
  BridgeClass::RequestFullScreenAd();
  guardNode = createSprite(this, config_.background, screenCentre(), kBackgroundZ);
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  createParts();
  decorate();
  CreateBottomPanel();
  selected_ = 0;
  positionLogCount = 0;
}

void DecorationStage::createParts() {
  for (std::size_t i = 0; i < config_.parts.size(); ++i) {
    const decoration::Part& part = config_.parts[i];
    const eng::Vec2 at{part.x, part.y + (part.pushedUp ? wideMargin : 0)};
    eng::Sprite* shown =
        createSprite(this, kit::designPicture(part.design.prefix, part.atStart), at, part.z);
    // Unchosen parts are hidden by opacity alone, so their sprites exist from the start and the
    // picker can hold them.
    shown->setOpacity(i == config_.shownAtStart ? kAtStart : kHidden);
    picker_.setShown(i, shown);
  }
}

void DecorationStage::CreateBottomPanel() {
  bottomPanel_ = addChild(eng::Node::create(), kBottomPanelZ);
  for (std::size_t i = 0; i < config_.parts.size(); ++i) {
    const decoration::Part& part = config_.parts[i];
    // The wide-layout margin lowers the buttons: with buttonY 40 and a margin of 30 they stand at
    // y 10.
    eng::Sprite* button = createSprite(bottomPanel_, part.button,
                                       {part.buttonX, config_.buttonY - wideMargin}, kButtonZ);
    button->setAnchor(kStandOnLowerEdge);
    picker_.setButton(i, button);
  }
}

bool DecorationStage::touchBegan(const eng::Touch&) {
  const auto part = picker_.buttonUnder(touchPoint);
  // A touch that misses the buttons is still claimed, but changes nothing.
  if (!part) return true;
  TapButtonSound();
  selected_ = int(*part);
  picker_.pick(*part);
  eng::Sprite* shown = picker_.shown(*part);
  // Set on every tap, though it makes a difference on the first: the card's pattern goes from 0 to
  // 70, its paper from 254 to 255.
  shown->setOpacity(config_.parts[*part].opacity);
  rewardStep(this, config_.burstAt.value_or(shown->position()));
  // Buttons keep working after the end, so this line can call finish again on later taps.
  if (picker_.allChosen()) end_.finish(*this, settingPanel, config_.end);
  return true;
}
