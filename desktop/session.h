// One run of the game on this machine, shared by the player window and the headless runner:
// it sets the engine up (window or offscreen, sound or recording, store, assets, seed, the
// desktop host), launches the game and advances it one fixed 1/60 s frame at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "desktop/desktop_host.h"
#include "desktop/host_overlay.h"
#include "desktop/recorded_audio.h"
#include "desktop/stop_signals.h"
#include "desktop/window_input.h"
#include "engine/engine.h"
#include "engine/render/window.h"

namespace desktop {

enum class Display { Headless, Window };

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
};

// Calls the native start hook and the launch hook; tests pass their own.
using Launcher = std::function<void()>;
void launchGame();

// The per-user data folder ($XDG_DATA_HOME/wedding or ~/.local/share/wedding).
std::string userDataFolder();

class Session final : public InputSink {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  Session(Display display, std::ostream& out, Launcher launcher = launchGame);
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  SessionConfig config;

  // Sets everything up and launches; the reason when something can't be set up.
  std::optional<std::string> launch();

  // One frame of dt seconds: window events (in a window), the engine step, the host's clock,
  // the picture.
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

  void back() override;
  void background() override;
  void foreground() override;
  void resized(eng::Size pixels) override;
  void quit() override { quit_ = true; }

  // The running scene's layer class ("none" without a scene).
  std::string sceneName() const;
  double sinceLaunch() const { return eng::engine().time() - launchTime_; }
  // The window's picture as PNG; the reason when it can't be written.
  std::optional<std::string> screenshot(const std::string& path);

  DesktopHost& host() { return *host_; }
  const DesktopHost& host() const { return *host_; }
  const eng::RecordingAudio& audioRecord() const { return audio_->record(); }

 private:
  std::optional<std::string> prepareFolders();
  void draw();

  Display display_;
  std::ostream& out_;
  Launcher launcher_;
  std::unique_ptr<eng::GameWindow> window_;
  std::unique_ptr<WindowInput> input_;
  std::unique_ptr<HostOverlay> overlay_;
  RecordedAudio* audio_ = nullptr;
  DesktopHost* host_ = nullptr;
  std::string temporaryStore_;
  double launchTime_ = 0;
  bool quit_ = false, inBackground_ = false, touchDown_ = false;
};

}  // namespace desktop
