// The game on this machine: the shared session with the desktop's host (adverts and the video
// as veils over the game), the game in the design's shape with bars beside it at any window
// size and in full screen (with or without a window manager), the window's icon and its
// smallest size, and the demo's finger in place of the mouse pointer.
#pragma once

#include <iosfwd>
#include <optional>

#include "desktop/desktop_host.h"
#include "desktop/finger_cursor.h"
#include "desktop/host_overlay.h"
#include "desktop/screen_cover.h"
#include "player/session.h"

namespace desktop {

using player::Display;

class Session final : public player::Session {
 public:
  // The window can be made no smaller, in points.
  static constexpr int kMinimumWindowSide = 240;

  // out: where the host prints what it would open.
  Session(Display display, std::ostream& out, player::Launcher launcher = player::launchGame);

  // In a window: hides the mouse pointer and shows a finger wherever the game is touched.
  void showFinger();

  DesktopHost& host() { return *host_; }
  const DesktopHost& host() const { return *host_; }

 private:
  void opened() override;
  void stepped(double now) override;
  bool hostCoversGame() const override { return host_->overlay().has_value(); }
  void touched(eng::Vec2 design, bool down) override;
  void drawOver(eng::Renderer& renderer) override;
  SDL_Rect gameAreaIn(eng::Size window) const override;
  bool switchFullscreen(bool on) override;

  DesktopHost* host_;
  std::unique_ptr<HostOverlay> overlay_;
  std::optional<FingerCursor> finger_;
  ScreenCover cover_;
};

}  // namespace desktop
