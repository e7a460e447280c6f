// One run of the game, shared by the desktop player, the headless runner and the Android
// library: it sets the engine up (window or offscreen, sound or recording, store, assets, seed,
// the platform's host), launches the game and advances it one frame at a time. Each platform
// derives what is its own (the desktop's overlays and bars) through the hooks at the bottom.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/host.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "player/frame_times.h"
#include "player/recorded_audio.h"
#include "player/recorded_host.h"
#include "player/stop_signals.h"
#include "player/window_input.h"

namespace player {

enum class Display { Headless, Window };

// Whether the session starts from a fresh engine (the desktop, the tests), or takes over the
// one that loading the library set up, whose start hook has already run (Android).
enum class EngineStart { Fresh, AsLoaded };

struct SessionConfig {
  eng::Size window{768, 1024};
  // Unset: 1 headless (runs repeat), the clock in a window.
  std::optional<uint32_t> seed;
  // A folder searched before the generated pack; empty for none.
  std::string assets;
  // A folder used instead of the generated pack; empty for the generated pack.
  std::string pack;
  // The writable folder; empty: the per-user data folder in a window, a fresh temporary one
  // (removed afterwards) headless.
  std::string store;
  // Starts in full screen (a window only).
  bool fullscreen = false;
  // Which window events send the game to the background and back.
  Lifecycle lifecycle = Lifecycle::Focus;
  // Echoes every log line; otherwise a window echoes warnings and errors and a headless run
  // nothing (the log keeps them all for the dump).
  bool verbose = false;
  // In a window, the file the time of every present goes to; empty for none.
  std::string frameTimes;
};

// The game's name in the window's title bar.
constexpr const char* kWindowTitle = "Wedding Day";

// Calls the native start hook (unless loading the library already did) and the launch hook;
// tests pass their own.
using Launcher = std::function<void()>;
void launchGame();

// The per-user data folder ($XDG_DATA_HOME/wedding or ~/.local/share/wedding).
std::string userDataFolder();

class Session : public InputSink {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // host: the platform's host activity; the session installs it for the bridge.
  Session(Display display, std::unique_ptr<Host> host, Launcher launcher = launchGame,
          EngineStart start = EngineStart::Fresh);
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  SessionConfig config;
  Display display() const { return display_; }

  // Sets everything up and launches; the reason when something can't be set up.
  std::optional<std::string> launch();

  // One frame of dt seconds: window events (in a window), the posted host callbacks and the
  // engine step, the picture.
  void frame(double dt = kFrame);
  // Whole frames for the seconds, rounded to the nearest frame; fewer when a quit comes first.
  void wait(double seconds);
  // The window was closed, or a stop signal arrived.
  bool quitRequested() const { return quit_ || stopSignal() != 0; }

  // One touch phase at window pixels, or at a point in the running scene's layer space.
  void touch(eng::TouchPhase phase, eng::Vec2 pixels) override;
  void touchInLayer(eng::TouchPhase phase, eng::Vec2 point);
  // A point in the running scene's layer space (design space if there is no layer) in pixels.
  eng::Vec2 layerToWindow(eng::Vec2 point) const;
  // A point in design space (the running scene's world) in window pixels.
  eng::Vec2 designToWindow(eng::Vec2 world) const;

  void back() override;
  void background() override;
  void foreground() override;
  // Asks the window for its size and fits the game into it again.
  void resized() override;
  void toggleFullscreen() override;
  void quit() override { quit_ = true; }

  void setFullscreen(bool on);
  // The part of the window the game shows in, in window pixels.
  SDL_Rect gameArea() const { return area_; }

  // The running scene's layer class ("none" without a scene).
  std::string sceneName() const;
  double sinceLaunch() const { return eng::engine().time() - launchTime_; }
  // The window's picture as PNG; the reason when it can't be written.
  std::optional<std::string> screenshot(const std::string& path);

  // Every host call the game made that the host answered, in order.
  const std::vector<RecordedHost::Call>& hostCalls() const { return recordedHost_->calls(); }
  const eng::RecordingAudio& audioRecord() const { return audio_->record(); }

 protected:
  eng::GameWindow* window() const { return window_.get(); }
  // The host the platform handed over.
  Host* platformHost() const { return recordedHost_->host(); }

  // --- what a platform adds
  // The window is open and the input is listening; the game is not launched yet.
  virtual void opened() {}
  // After each engine step, at the engine's time.
  virtual void stepped(double /*now*/) {}
  // True while the host shows something over the game that takes the touches.
  virtual bool hostCoversGame() const { return false; }
  // A touch reached the game, at design units; down while the finger is on the screen.
  virtual void touched(eng::Vec2 /*design*/, bool /*down*/) {}
  // Draws over the game's picture.
  virtual void drawOver(eng::Renderer& /*renderer*/) {}
  // Where in the window (in pixels) the game shows; the whole window (exact fit) unless a
  // platform keeps the design's shape.
  virtual SDL_Rect gameAreaIn(eng::Size window) const;
  // Asks the window for full screen, or back; whether it is in full screen now. The size
  // follows in a size change.
  virtual bool switchFullscreen(bool on);

 private:
  std::optional<std::string> prepareFolders();
  void draw();
  // Fits the game into the window again (after a resize or a change of full screen).
  void placeGame();

  Display display_;
  Launcher launcher_;
  std::unique_ptr<eng::GameWindow> window_;
  std::unique_ptr<WindowInput> input_;
  std::ofstream frameTimesFile_;
  std::unique_ptr<FrameTimes> frameTimes_;
  RecordedAudio* audio_ = nullptr;
  RecordedHost* recordedHost_ = nullptr;
  std::string temporaryStore_;
  double launchTime_ = 0;
  WindowSize windowSize_;
  SDL_Rect area_{};
  bool fullscreen_ = false;
  bool quit_ = false, inBackground_ = false, touchDown_ = false;
};

}  // namespace player
