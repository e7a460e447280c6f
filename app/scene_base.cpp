#include "app/scene_base.h"

#include "app/effects.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"

namespace {
constexpr float kGuardSeconds = 2.0f;
constexpr float kBackFadeSeconds = 0.5f;
constexpr float kLeaveFadeSeconds = 1.0f;
constexpr const char* kEnableTouchKey = "EnableTouch";
constexpr const char* kRegisterKey = "setTouchRegister";
// What every screen lays out in; a landscape window shows it whole, at the window's height.
constexpr eng::Size kPortraitDesign{768, 1024};
}  // namespace

bool SceneLayer::init() {
  if (!eng::Layer::init()) return false;
  // Every screen lays out in the portrait design and scales about its middle, in either shape
  // of window.
  setContentSize(kPortraitDesign);
  if (setup_.wideLayout) applyWideLayout();
  build();
  if (setup_.panelGlobal) *setup_.panelGlobal = settingPanel;
  registerInput();
  return true;
}

// Only if it still names this screen's panel, so a replay that built a new one keeps it.
SceneLayer::~SceneLayer() {
  SettingPanel** global = setup_.panelGlobal;
  if (global && settingPanel && *global == settingPanel) *global = nullptr;
}

void SceneLayer::applyWideLayout() {
  if (!isIphone5) return;
  wideMargin = kWideMargin;
  setScaleY(kWideSqueeze);
}

void SceneLayer::fitToWindow() {
  if (!isLandscape()) return;
  const eng::Size window = eng::engine().view().designSize();
  const float fit = window.height / kPortraitDesign.height;
  setScaleX(scaleX() * fit);
  setScaleY(scaleY() * fit);
  // The layer scales about the layout's middle; this puts that middle at the window's.
  setPosition(
      {(window.width - kPortraitDesign.width) / 2, (window.height - kPortraitDesign.height) / 2});
}

void SceneLayer::standOnTheWindow() {
  fitToWindow();
  const eng::Affine own = nodeToParent();
  const eng::Affine wanted = parent() ? parent()->nodeToWorld().inverse() * own : own;
  // A layer scales about its anchor; its position is its lower-left corner.
  const eng::Size size = contentSize();
  const eng::Vec2 pivot{anchor().x * size.width, anchor().y * size.height};
  setScaleX(wanted.a);
  setScaleY(wanted.d);
  setPosition({wanted.tx - pivot.x + wanted.a * pivot.x, wanted.ty - pivot.y + wanted.d * pivot.y});
}

void SceneLayer::convert(const eng::Touch& touch) {
  touchPoint = toNodeSpace(touch.gl);
}

void SceneLayer::logTouchEnd() {
  if (!setup_.logTouchEnds) return;
  eng::logf(eng::LogLevel::Debug, "touch", "%u: (%.2f, %.2f)", positionLogCount, touchPoint.x,
            touchPoint.y);
  ++positionLogCount;
}

void SceneLayer::registerListeners() {
  auto touch = std::make_shared<eng::TouchListener>();
  touch->began = [this](const eng::Touch& t) {
    convert(t);
    return touchBegan(t);
  };
  touch->moved = [this](const eng::Touch& t) {
    convert(t);
    touchMoved(t);
  };
  touch->ended = [this](const eng::Touch& t) {
    convert(t);
    touchEnded(t);
    logTouchEnd();
  };
  touch->cancelled = [this](const eng::Touch& t) {
    convert(t);
    touchCancelled(t);
  };
  touchListener = addTouchListener(std::move(touch));

  // With None there is no key listener at all; Ignored still registers one, and keyReleased drops
  // the key.
  if (setup_.back == BackKey::None) return;
  auto key = std::make_shared<eng::KeyListener>();
  key->released = [this](int code) { keyReleased(code); };
  keyListener = addKeyListener(std::move(key));
}

bool SceneLayer::guardBusy() const {
  return guardNode && guardNode->runningActions() > 0;
}

void SceneLayer::holdGuard(float seconds) {
  if (guardNode) guardNode->run(eng::act::delay(seconds));
}

void SceneLayer::keyReleased(int keyCode) {
  if (keyCode != eng::kKeyBack) return;
  const BackKey back = setup_.back;
  if (back == BackKey::None || back == BackKey::Ignored) return;
  // Tested before the guard and the level map, so a screen's own handling depends on neither.
  if (back == BackKey::Own) return backPressed();
  if ((back == BackKey::GuardedFade || back == BackKey::GuardedCut) && guardBusy()) return;

  // Without a level map to go to, leaving would only strand the player with input off.
  auto levelMap = makeLevelMapScene();
  if (!levelMap) return;
  auto& e = eng::engine();
  switch (back) {
    case BackKey::GuardedFade:
    case BackKey::GuardedCut:
      // While this 2 s delay runs, guardBusy is true and a second back press starts no second
      // scene change. Without a guardNode nothing is held.
      holdGuard(kGuardSeconds);
      e.replaceScene(std::move(levelMap), back == BackKey::GuardedFade ? kBackFadeSeconds : 0.0f);
      return;
    case BackKey::UnguardedFade:
      e.replaceScene(std::move(levelMap), kBackFadeSeconds);
      return;
    case BackKey::Leave:
    case BackKey::LeaveDispatchOn:
      e.audio().stopAllEffects();
      // LeaveDispatchOn skips only this step. With Leave, input stays off until dispatch is
      // enabled again.
      if (back == BackKey::Leave) e.setDispatchEnabled(false);
      eng::logf(eng::LogLevel::Debug, "scene", "Keyback Called");
      e.replaceScene(std::move(levelMap), kLeaveFadeSeconds);
      return;
    default:
      return;
  }
}

void ListenerGated::registerInput() {
  // The screen stays deaf until its listeners exist, so early taps are not delivered at all.
  if (const auto delay = setup().registerAfter)
    schedule(kRegisterKey, *delay, [this] { setTouchRegister(); });
  else
    setTouchRegister();
}

void ListenerGated::setTouchRegister() {
  if (touchListener) return;  // registered once; a second set would deliver every touch twice
  registerListeners();
}

void ListenerGated::DisableTouch() {
  // With the listener gate, a call before setTouchRegister changes nothing, since there is no
  // listener yet to switch off.
  if (setup().gate == TouchGate::GlobalDispatch)
    eng::engine().setDispatchEnabled(false);
  else if (touchListener)
    touchListener->enabled = false;
}

void ListenerGated::EnableTouch() {
  if (setup().gate == TouchGate::GlobalDispatch)
    eng::engine().setDispatchEnabled(true);
  else if (touchListener)
    touchListener->enabled = true;
}

void ListenerGated::HoldTouchOFF(float t) {
  DisableTouch();
  schedule(kEnableTouchKey, t, [this] { EnableTouch(); });
}

void DispatchGated::registerInput() {
  registerListeners();
}

void DispatchGated::Disable_touch() {
  eng::engine().setDispatchEnabled(false);
}
void DispatchGated::Enable_touch() {
  eng::engine().setDispatchEnabled(true);
}
void DispatchGated::Tap_Sound() {
  PlaySound("Tap_Sound.mp3");
}
