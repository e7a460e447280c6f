// The engine: the running scene and its fade transitions, the frame step, input dispatch, and
// the services every part of the game reaches through engine() (view, assets, audio, store,
// log, random). Everything runs on one thread; only post() may be called from others.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/store.h"
#include "engine/view.h"

namespace eng {

// A fade from one scene to the next: the outgoing one darkens for half the time, then the
// incoming one brightens from black.
struct Transition {
  std::shared_ptr<Scene> outgoing;
  float elapsed = 0, duration = 0;
  // 0 → 1 while the outgoing scene darkens, then 1 → 0 while the incoming one brightens.
  float darkness() const;
  bool showingOutgoing() const { return elapsed < duration / 2; }
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Replaces the process's engine with a fresh one (tests, a relaunch).
  static void reset();

  // --- services
  // The platform's window size in pixels; a view created later takes it as its frame.
  void setWindowSize(Size pixels);
  Size windowSize() const { return window_; }
  bool hasView() const { return view_ != nullptr; }
  // Creates and installs a view over the window (replacing any earlier one).
  View& createView(const std::string& name);
  // The engine's view; a default one over the window if none was created.
  View& view();
  Assets& assets() { return assets_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Audio& audio() { return *audio_; }
  void setAudio(std::unique_ptr<Audio> a) { audio_ = std::move(a); }
  // Opened on first use, in the writable folder.
  SettingsStore& store();
  // Whether anything opened the store yet: one that was never opened has nothing to write.
  bool hasStore() const { return store_ != nullptr; }
  Renderer& renderer() { return *renderer_; }
  void setRenderer(std::unique_ptr<Renderer> r);

  // --- settings the application chooses at launch
  // On by default: while a fade shows the outgoing scene, the incoming one's pictures are
  // uploaded a share a frame (see prepareAhead). Benchmarks turn it off to compare.
  void setPrepareAhead(bool on) { prepareAhead_ = on; }
  // Seconds per frame, which the player's loop paces and steps by; anything outside
  // (0, 1] s is logged and ignored.
  void setFrameInterval(float seconds);
  float frameInterval() const { return frameInterval_; }
  void setApplication(Application* app) { app_ = app; }
  Application* application() const { return app_; }

  // --- scenes
  // Runs a scene now, without a transition (the first scene, or a cut).
  void runScene(std::shared_ptr<Scene> scene);
  // Replaces the running scene through a fade of the given seconds (0: a cut). Input dispatch
  // is off for the length of the fade. A scene that has been replaced may still be stepping
  // (fading out, or later in the same frame); what it asks for is ignored, so a leftover timer
  // of the old scene never overrides where the player went.
  void replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds = 0);
  Scene* runningScene() const { return running_.get(); }
  // False while a scene that has been replaced is stepping: what it asks for is ignored.
  bool acceptsSceneChanges() const { return !stepping_ || stepping_ == running_.get(); }
  const Transition* transition() const { return transition_ ? &*transition_ : nullptr; }

  // --- the frame
  // Drains posted work, then (unless paused) fires timers, then advances actions and fades.
  // dt in seconds; the clock adds it in double precision so long runs read exact times.
  void step(double dt);
  double time() const { return time_; }
  const double* clock() const { return &time_; }
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }
  // Ends the game: the running scene is cleaned up and the player exits with status 0.
  void end();
  bool ended() const { return ended_; }
  // Draws the running scene (or the fade) with the engine's renderer.
  void drawFrame();

  // --- input
  // During a fade the dispatch stays off, whatever a scene asks: the incoming scene's wish
  // takes effect when the fade ends (on, unless it asked otherwise); the outgoing scene's is
  // ignored.
  void setDispatchEnabled(bool on);
  bool dispatchEnabled() const { return dispatch_; }
  // One phase of the single touch, at a point in window pixels.
  void touch(TouchPhase phase, Vec2 viewPoint);
  void keyReleased(int keyCode);

  // Thread-safe: runs fn on the engine thread at the start of the next step.
  void post(std::function<void()> fn);
  // The same, queued once per name: while work of that name waits, more of it is not queued, so
  // a caller that posts in a loop holds one entry, not one per call.
  void post(const std::string& name, std::function<void()> fn);

 private:
  void finishTransition();
  void drainPosted();
  // Once a replaced scene is gone, the cached pictures no node of any scene holds are let go
  // (and their textures with them); done at the next step, when nothing of the frame that
  // replaced the scene still holds its nodes.
  void releaseUnusedPictures();
  // Steps the timers, then the actions, of one scene's nodes; replacements they ask for count
  // only while that scene is still the running one.
  void stepScene(const std::shared_ptr<Scene>& scene, float dt);

  Size window_{768, 1024};
  std::unique_ptr<View> view_;
  Assets assets_;
  Log log_;
  Random random_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Renderer> renderer_;
  float frameInterval_ = 1.0f / 60.0f;
  Application* app_ = nullptr;

  std::shared_ptr<Scene> running_;
  std::optional<Transition> transition_;
  // The scene whose nodes are stepping now, or null outside the step.
  const Scene* stepping_ = nullptr;
  double time_ = 0;
  bool releasePending_ = false;
  bool paused_ = false, ended_ = false, dispatch_ = true, dispatchAfterFade_ = true;
  bool prepareAhead_ = true;

  Touch touch_;
  std::vector<std::pair<std::weak_ptr<Node>, std::weak_ptr<TouchListener>>> claimed_;

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::set<std::string> postedNames_;
};

Engine& engine();

}  // namespace eng
