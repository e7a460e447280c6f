#include "menus/setting_panel.h"

#include "app/appearance.h"
#include "app/bridge.h"
#include "app/effects.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "menus/splash_screen.h"

namespace {
constexpr std::array<const char*, SettingPanel::kButtonCount> kPictures{
    "Setting.png", "Replay.png", "setting_Menu.png", "video ads.png", "setting_next.png"};

constexpr float kToggleX = 60;
constexpr float kButtonSpacing = 100;
// The row runs along the top edge, above the figures and what the player chose or earned: lower,
// it would cover a finished stage's turban, tikka or reward.
constexpr float kRowTop = 965;

// The settings button's tag says whether the row is out.
constexpr int kFoldedOutTag = 10, kFoldedInTag = 1;
constexpr int kOverlayTag = 1, kOverlayZ = 100;
constexpr float kFoldSeconds = 0.5f;
constexpr float kTapBusySeconds = 0.5f, kVideoBusySeconds = 2.0f, kLeavingBusySeconds = 10.0f;
constexpr float kBeforeHostCall = 1.0f, kAfterHostCall = 2.0f;

bool unlocked(const char* key) {
  return key && eng::engine().store().boolValue(key);
}

// Some stages may not be played straight from the panel; the map opens instead.
std::shared_ptr<eng::Scene> redirectScene(int stage) {
  if (const StageRow* row = findStage(stage)) {
    const bool toMap =
        row->panelNext == PanelLeadsTo::LevelMap ||
        (row->panelNext == PanelLeadsTo::LevelMapUnlessUnlocked && !unlocked(row->unlockKey));
    if (toMap) return makeLevelMapScene();
  }
  // A stage not built yet leaves the player on the map rather than in a finished stage.
  if (auto scene = makeStageScene(stage)) return scene;
  return makeLevelMapScene();
}
}  // namespace

SettingPanel::SettingPanel()
    : Screen({.name = "SettingPanel",
              .wideLayout = false,  // the stage's layer is squeezed already
              .registerAfter = 2.0f,
              .back = BackKey::None,
              .logTouchEnds = true}) {}

void SettingPanel::build() {
  if (isIphone5) yMargin_ = kWideMargin;
  for (int b = 0; b < kButtonCount; ++b)
    // Built parked and moved into place by createSettingPanel.
    buttons_[b] = createSprite(this, kPictures[b], ui::kParked, 1);
  buttons_[Next]->setOpacity(0);
  buttons_[Toggle]->setZ(10);
  createSettingPanel(RowToTheRight);
}

void SettingPanel::createSettingPanel(orientation layout) {
  layout_ = layout;
  for (int b = 0; b < kButtonCount; ++b)
    positions_[b] = {kToggleX + kButtonSpacing * b, yMargin_ + kRowTop};
  for (int b = 0; b < kButtonCount; ++b) {
    buttons_[b]->setPosition(positions_[Toggle]);
    if (b != Toggle) buttons_[b]->setScale(0);
  }
}

bool SettingPanel::isFoldedOut() const {
  return buttons_[Toggle]->tag() == kFoldedOutTag;
}

void SettingPanel::foldOut() {
  using namespace eng::act;
  for (int b = Replay; b < kButtonCount; ++b) {
    buttons_[b]->stopAllActions();
    buttons_[b]->run(
        together(backOut(scaleTo(kFoldSeconds, 1)), backOut(moveTo(kFoldSeconds, positions_[b]))));
  }
}

void SettingPanel::foldIn() {
  using namespace eng::act;
  for (int b = Replay; b < kButtonCount; ++b) {
    buttons_[b]->stopAllActions();
    buttons_[b]->run(together(backIn(scaleTo(kFoldSeconds, 0)),
                              backIn(moveTo(kFoldSeconds, positions_[Toggle]))));
  }
}

void SettingPanel::openSettingPanel() {
  buttons_[Toggle]->setTag(kFoldedOutTag);
  buttons_[Next]->setOpacity(ui::kUsable);
  foldOut();
}

std::optional<SettingPanel::Button> SettingPanel::hitButton() const {
  for (int b = 0; b < kButtonCount; ++b) {
    const eng::Sprite* button = buttons_[b];
    if (button->opacity() == ui::kUsable && ui::hits(*button, touchPoint)) return Button(b);
  }
  return std::nullopt;
}

bool SettingPanel::touchBegan(const eng::Touch&) {
  eng::Sprite* toggle = buttons_[Toggle];
  if (toggle->runningActions() > 0) return true;
  const auto hit = hitButton();
  if (!hit) return true;
  toggle->run(eng::act::delay(kTapBusySeconds));
  TapSound();
  switch (*hit) {
    case Toggle:
      if (isFoldedOut()) {
        toggle->setTag(kFoldedInTag);
        foldIn();
      } else {
        toggle->setTag(kFoldedOutTag);
        foldOut();
      }
      break;
    case Replay:
      replayStage();
      break;
    case LevelMap:
      openLevelMap();
      break;
    case Video:
      watchVideo();
      break;
    case Next:
      nextStage();
      break;
    case kButtonCount:
      break;
  }
  return true;
}

void SettingPanel::replayStage() {
  buttons_[Toggle]->run(eng::act::delay(kLeavingBusySeconds));
  levelRedirect();
}

void SettingPanel::openLevelMap() {
  auto& e = eng::engine();
  e.audio().stopAllEffects();
  buttons_[Toggle]->run(eng::act::delay(kLeavingBusySeconds));
  e.replaceScene(makeLevelMapScene(), 0.5f);
}

// Nothing waits for the host's answer and no reward is granted; the overlay only covers the
// moment the host takes over the screen.
void SettingPanel::watchVideo() {
  using namespace eng::act;
  eng::Sprite* toggle = buttons_[Toggle];
  toggle->run(delay(kVideoBusySeconds));
  toggle->run(sequence(call([this] { showWaitingOverlay(); }), delay(kBeforeHostCall),
                       call([] { BridgeClass::ShowRewardedVideo(); }), delay(kAfterHostCall),
                       call([this] { removeWaitingOverlay(); })));
}

void SettingPanel::nextStage() {
  using namespace eng::act;
  eng::Sprite* toggle = buttons_[Toggle];
  toggle->run(delay(kLeavingBusySeconds));
  ++whichLevel;
  BridgeClass::RequestFullScreenAd();
  eng::logf(eng::LogLevel::Debug, "menus", "whichLevel%d", whichLevel);
  toggle->run(sequence(call([this] { showWaitingOverlay(); }), delay(kBeforeHostCall), call([] {
                         const StageRow* row = findStage(whichLevel);
                         if (row && row->advertOnArrival) BridgeClass::ShowFullScreenAd();
                       }),
                       delay(kAfterHostCall), call([this] {
                         removeWaitingOverlay();
                         levelRedirect();
                       })));
}

// The splash layer covers the stage with its picture and a filling bar. It is built for a
// screen of its own, so here it undoes what the stage's layer does to the panel.
void SettingPanel::showWaitingOverlay() {
  auto overlay = SplashScreen::make();
  if (!overlay) return;
  addChild(std::move(overlay), kOverlayZ, kOverlayTag)->standOnTheWindow();
}

// The settings button may carry the same tag after folding in, so the overlay is found by kind.
void SettingPanel::removeWaitingOverlay() {
  for (const auto& child : children()) {
    if (child->tag() == kOverlayTag && dynamic_cast<SplashScreen*>(child.get())) {
      removeChild(child.get());
      return;
    }
  }
}

void SettingPanel::levelRedirect() {
  if (whichLevel <= 0) return;
  // Past the last stage the last one plays again.
  if (const int last = stageCount(); last > 0 && whichLevel > last) whichLevel = last;
  eng::engine().replaceScene(redirectScene(whichLevel), 1.0f);
}
