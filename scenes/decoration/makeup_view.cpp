/*
 * Builds the bride's scene and turns a tap on a thumbnail into a change on her. A touch goes to
 * the item panel; when that reports an item, chooseItem settles the lock, plays the feedback and
 * calls ChangeCharacterItem, which reads the selection back from the panel instead of taking
 * arguments. The dresser has to be dressed before kept choices are restored, because restoring
 * works on its parts.
 */
#include "scenes/decoration/makeup_view.h"

#include "app/bridge.h"
#include "app/effects.h"
#include "app/game_state.h"
#include "app/screen_shape.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"
#include "scenes/decoration/makeup_config.h"

namespace {
constexpr int kPanelZ = 10, kBackgroundZ = 1, kCharacterZ = 1;
constexpr float kRegisterAfter = 1.0f;
// The first hair item's lock: its badge, and the stored key that undoes it for good.
constexpr const char* kVideoLockKey = "VideoLock_8";
constexpr const char* kBadgePicture = "video ads.png";
constexpr int kLockedItem = 1;
constexpr eng::Vec2 kItemBurstAt{373, 633};
// After an item the back key waits a few whole seconds, so the sparkle can be seen.
constexpr int kBackWaitMin = 3, kBackWaitMax = 8;

bool hairLocked() {
  return !eng::engine().store().boolValue(kVideoLockKey);
}
}  // namespace

MakeupView::MakeupView()
    : Screen({.name = "MakeupView",
              .registerAfter = kRegisterAfter,
              .back = BackKey::GuardedCut,
              .logTouchEnds = true}) {}

void MakeupView::build() {
  eng::engine().audio().stopAllEffects();
  // The optional is empty until here, so this must come before the two panel calls below and any
  // touch, which dereference it.
  panel_.emplace(makeup::panelConfig(wideMargin), [this](float seconds) { HoldTouchOFF(seconds); });
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  background_ = createSprite(this, "Makeup bg.png", screenCentre(), kBackgroundZ);
  guardNode = background_;
  CreateCharacter();
  CreateBottomPanel();
  CreateSidePanel();
  InitMaintain();
}

void MakeupView::CreateCharacter() {
  character_ = addChild(eng::Node::create(), kCharacterZ);
  // The torso goes in first and its sprite is not handed to the dresser, so part numbers count
  // from the first face part.
  kit::addFigureParts(*character_, std::span(&bride::kTorso, 1));
  dresser_.dress(makeup::categories(), kit::addFigureParts(*character_, bride::faceParts()));
}

void MakeupView::CreateBottomPanel() {
  panel_->CreateBottomPanel(*this);
}

void MakeupView::CreateSidePanel() {
  panel_->CreateSidePanel(*this);
  if (!hairLocked()) return;
  eng::Sprite* locked = panel_->thumbnail(makeup::kHairCategory, kLockedItem);
  const eng::Size size = locked->contentSize();
  // As a child of the thumbnail the badge moves with it; half the size is its middle, so 100 by 80
  // gives (50, 40).
  badge_ = createSprite(locked, kBadgePicture, {size.width / 2, size.height / 2});
}

void MakeupView::InitMaintain() {
  kit::restoreChoices(dresser_.parts(), bride::faceRestores());
}

bool MakeupView::touchBegan(const eng::Touch&) {
  const kit::PanelTap tap = panel_->touch(touchPoint);
  if (tap.kind == kit::PanelTap::Item) chooseItem(tap.category, tap.item);
  return true;
}

void MakeupView::chooseItem(int category, int item) {
  // Only category 1, item 1 with the key still unset takes this path; the choice then goes on as
  // for any other item.
  if (category == makeup::kHairCategory && item == kLockedItem && hairLocked()) unlockFirstHair();
  TapButtonSound();
  ScaleInOutEffectOnce(panel_->thumbnail(category, item));
  ChangeCharacterItem();
}

// The item is the player's at the tap: nothing waits for the video's answer.
void MakeupView::unlockFirstHair() {
  if (badge_) badge_->removeFromParent();
  // Cleared because the badge has left its parent and videoBadge() reports null for an unlocked
  // item.
  badge_ = nullptr;
  BridgeClass::ShowRewardedVideo();
  storeAndFlush(kVideoLockKey, true);
}

void MakeupView::ChangeCharacterItem() {
  const int category = panel_->category(), item = panel_->selectedItem();
  // A wait already running is left alone, so quick taps neither restart nor lengthen it.
  if (!guardBusy()) holdGuard(float(eng::engine().random().range(kBackWaitMin, kBackWaitMax)));
  dresser_.apply(category, item);
  if (category == makeup::kHairCategory) eng::logf(eng::LogLevel::Debug, "makeup", "%d", item);
  rewardStep(this, kItemBurstAt);
  // Ten of the eleven categories are not enough, however many items were tried in each.
  if (dresser_.allApplied()) end_.finish(*this, settingPanel, kit::EndStyle::PanelThenBurst);
}
