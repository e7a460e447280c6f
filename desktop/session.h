// The game on this machine: the shared session with the desktop's host (adverts and the video
// as veils over the game), full screen with bars beside the game, the window's icon and
// resizing, and the demo's finger in place of the mouse pointer.
#pragma once

#include <iosfwd>
#include <optional>

#include "desktop/desktop_host.h"
#include "desktop/finger_cursor.h"
#include "desktop/host_overlay.h"
#include "player/session.h"

namespace desktop {

using player::Display;

class Session final : public player::Session {
 public:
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

  DesktopHost* host_;
  std::unique_ptr<HostOverlay> overlay_;
  std::optional<FingerCursor> finger_;
};

}  // namespace desktop
