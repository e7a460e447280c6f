// The skeleton every screen of the game is built on, so each screen states only its own values.
//
// A screen is a layer class deriving from Screen<Itself, Family>. The family says how its
// input is switched: ListenerGated (setTouchRegister after a delay; DisableTouch, EnableTouch
// and HoldTouchOFF on its own touch listener, or on the global dispatch for the level map and
// the exit popup), DispatchGated (listeners registered in the build; Disable_touch and
// Enable_touch on the global dispatch) or Passive (no listeners). The screen passes its
// SceneSetup, writes build() and the touch handlers it needs, and sets guardNode and
// settingPanel there. Handlers find the touch already converted into touchPoint.
//
//   class CallView final : public Screen<CallView, ListenerGated> {
//    public:
//     CallView() : Screen({.name = "CallView", .registerAfter = 2.0f,
//                          .back = BackKey::GuardedFade, .logTouchEnds = true}) {}
//    private:
//     void build() override {
//       guardNode = createSprite(this, "Call_bg.png", {384, 512});
//       settingPanel = addChild(SettingPanel::make(), 10);
//     }
//   };
//   eng::engine().replaceScene(CallView::scene(), 1.0f);
#pragma once

#include <memory>
#include <optional>

#include "engine/layer.h"

class SettingPanel;

// The wide layout: the margin edge elements are pushed outward by, and the squeeze of the
// layer's height.
constexpr float kWideMargin = 130;
constexpr float kWideSqueeze = 0.8f;

// What the back key (code 6) does on a screen.
enum class BackKey {
  None,     // no key listener at all
  Ignored,  // a key listener that does nothing
  Own,      // the screen's backPressed()
  // Ignored while the guard node runs an action; otherwise a 2 s guard delay on it, then the
  // level map through a 0.5 s fade (or a cut).
  GuardedFade,
  GuardedCut,
  UnguardedFade,  // the level map through a 0.5 s fade
  // Effects stop, the dispatch goes off, "Keyback Called", the level map through a 1 s fade.
  Leave,
  LeaveDispatchOn,  // as Leave, with the dispatch left on
};

// What DisableTouch and EnableTouch of a listener-gated screen switch.
enum class TouchGate { OwnListener, GlobalDispatch };

struct SceneSetup {
  // The game's class name, for the state dump.
  const char* name = nullptr;
  // Squeeze the layer's height by 0.8 and keep a margin of 130.
  bool wideLayout = true;
  // Seconds from the build to setTouchRegister; none registers the listeners in the build.
  std::optional<float> registerAfter{};
  BackKey back = BackKey::None;
  TouchGate gate = TouchGate::OwnListener;
  // Log every touch end with a running number (a developer aid for placing things).
  bool logTouchEnds = false;
  // The global through which the screen's own handlers reach its settings panel, if it has
  // one: it holds the panel for as long as the screen lives.
  SettingPanel** panelGlobal = nullptr;
};

// The part of the skeleton both families share.
class SceneLayer : public eng::Layer {
 public:
  ~SceneLayer() override;
  const char* gameClass() const override { return setup_.name; }
  // The build step: the engine layer, the wide layout, the screen, then its input.
  bool init() final;

  // In a landscape window, shows the portrait layout whole: scaled to the window's height and
  // centred, the scenery reaching out to the sides. For a screen that is its scene's layer.
  void fitToWindow();
  // For a screen shown inside another (the settings panel's waiting overlay): undoes the scales
  // and shifts it inherits, so it stands on the window as it would as its scene's layer.
  void standOnTheWindow();

  eng::Vec2 lastTouchPoint() const { return touchPoint; }
  float wideLayoutMargin() const { return wideMargin; }

 protected:
  explicit SceneLayer(SceneSetup setup) : setup_(setup) {}
  const SceneSetup& setup() const { return setup_; }

  // The screen itself.
  virtual void build() = 0;
  virtual void registerInput() = 0;
  // A began handler that returns true claims the touch, so its later phases arrive.
  virtual bool touchBegan(const eng::Touch&) { return true; }
  virtual void touchMoved(const eng::Touch&) {}
  virtual void touchEnded(const eng::Touch&) {}
  // A cancelled touch (the finger left the window, a call came in) does what an ended one
  // does, position log included, in every family: a stroke or a drag ends as on a release.
  virtual void touchCancelled(const eng::Touch& t) {
    touchEnded(t);
    logTouchEnd();
  }
  // The back key of a screen whose setup says BackKey::Own.
  virtual void backPressed() {}

  // Adds the single-touch listener and, unless the back key is None, the key listener.
  void registerListeners();
  // Writes the touch point with a running number, in screens that log their touch ends.
  void logTouchEnd();

  // True while the guard node runs any action.
  bool guardBusy() const;
  // Blocks guarded input for the given seconds.
  void holdGuard(float seconds);
  void keyReleased(int keyCode);

  // The last touch in this layer's own coordinates (the wide-layout squeeze undone).
  eng::Vec2 touchPoint;
  // 130 in the wide layout, else 0; screens push edge elements outward by it.
  float wideMargin = 0;
  // The node whose running actions block the back key (and, in some screens, touches).
  eng::Node* guardNode = nullptr;
  SettingPanel* settingPanel = nullptr;
  eng::TouchListener* touchListener = nullptr;
  eng::KeyListener* keyListener = nullptr;
  unsigned positionLogCount = 0;

 private:
  void applyWideLayout();
  void convert(const eng::Touch& touch);

  SceneSetup setup_;
};

// Screens that switch their own touch listener (or, for the level map and the exit popup,
// the global dispatch). Their listeners arrive with setTouchRegister, usually after a delay;
// until then the screen receives no touches and no keys.
class ListenerGated : public SceneLayer {
 public:
  void setTouchRegister();
  void DisableTouch();
  void EnableTouch();
  // Touch off now and on again t seconds after the latest call.
  void HoldTouchOFF(float t);

 protected:
  using SceneLayer::SceneLayer;
  void registerInput() override;
};

// Screens that switch the engine's global dispatch and register their listeners in the build.
class DispatchGated : public SceneLayer {
 public:
  void Disable_touch();
  void Enable_touch();
  // "Tap_Sound.mp3", once.
  void Tap_Sound();
  // The end of the stage.
  virtual void View_Done() = 0;

 protected:
  using SceneLayer::SceneLayer;
  void registerInput() override;
};

// Layers with no input of their own (the splash, the hint hand).
class Passive : public SceneLayer {
 protected:
  using SceneLayer::SceneLayer;
  void registerInput() override {}
};

// The factories every screen gets: make() builds the layer alone (for panels and popups that
// sit inside another screen), scene() builds it into a new scene of its own.
template <class Derived, class Family>
class Screen : public Family {
 public:
  // Null when the build step fails.
  static std::shared_ptr<Derived> make() {
    auto layer = std::make_shared<Derived>();
    return layer->init() ? layer : nullptr;
  }
  // A scene without the layer when its build step fails.
  static std::shared_ptr<eng::Scene> scene() {
    auto scene = eng::Scene::create();
    if (auto layer = make()) {
      layer->fitToWindow();
      scene->addChild(std::move(layer));
    }
    return scene;
  }

 protected:
  using Family::Family;
};
