// The host activity of the desktop player: what the Android host does with adverts, the
// rewarded video, sharing, rating and more games, done here with overlays over the game and
// lines on standard output. It runs on engine time and never blocks the frame loop.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>

#include "app/host.h"

namespace desktop {

// Where a finished video reports to; the game's own callbacks unless a test listens in.
struct VideoCallbacks {
  std::function<void(bool)> completed = callSetRewardedVideoCompleted;
  std::function<void(bool)> closed = callSetRewardedVideoClosed;
};

class DesktopHost final : public Host {
 public:
  // Seconds an overlay stays up.
  static constexpr double kAdvertSeconds = 2.0;
  static constexpr double kVideoSeconds = 5.0;

  enum class OverlayKind { Advert, Video };
  struct Overlay {
    OverlayKind kind;
    double secondsLeft;
  };

  explicit DesktopHost(std::ostream& out, VideoCallbacks callbacks = {});

  bool callStatic(const char* method, const char* signature) override;
  // Moves the host's clock to the engine time now; a finished video calls back from here,
  // that is on the engine thread, inside the frame.
  void update(double now);

  std::optional<Overlay> overlay() const;

 private:
  void showOverlay(OverlayKind kind, double seconds);
  void share();

  std::ostream& out_;
  VideoCallbacks callbacks_;
  double now_ = 0;
  std::optional<OverlayKind> overlayKind_;
  double overlayEnds_ = 0;
};

}  // namespace desktop
