/*
 * Joins the shared session's hooks to the desktop's parts: a step moves the host's clock, a touch
 * moves the finger, and drawing puts the host's overlay, then the finger, over the game. The
 * finger exists only after showFinger() in a window.
 */
#include "desktop/session.h"

#include "desktop/game_area.h"
#include "desktop/window_manager.h"

namespace desktop {

namespace {
constexpr const char* kIconPicture = "M_Icon.png";
}  // namespace

// host_ is the object handed to the base, under its own type; the cast holds because a DesktopHost
// is what is passed here.
Session::Session(Display display, std::ostream& out, player::Launcher launcher)
    : player::Session(display, std::make_unique<DesktopHost>(out), std::move(launcher)),
      host_(static_cast<DesktopHost*>(platformHost())) {}

void Session::opened() {
  eng::GameWindow* w = window();
  if (!w) return;
  // Made before the headless return, since drawOver() needs it there too.
  overlay_ = std::make_unique<HostOverlay>();
  if (w->headless()) return;
  SDL_SetWindowResizable(w->sdl(), SDL_TRUE);
  SDL_SetWindowMinimumSize(w->sdl(), kMinimumWindowSide, kMinimumWindowSide);
  if (auto icon = eng::engine().assets().picture(kIconPicture)) w->setIcon(*icon);
}

void Session::stepped(double now) {
  host_->update(now);
}

void Session::touched(eng::Vec2 design, bool down) {
  if (finger_) finger_->moveTo(design, down);
}

void Session::drawOver(eng::Renderer& renderer) {
  if (auto shown = host_->overlay())
    overlay_->draw(renderer, *shown, eng::engine().view().designSize());
  if (finger_) finger_->draw(renderer);
}

SDL_Rect Session::gameAreaIn(eng::Size window) const {
  // Until the launch has picked the design, the window's shape is the design's.
  eng::Engine& e = eng::engine();
  return desktop::gameArea(window, e.hasView() ? e.view().designSize() : eng::Size{});
}

bool Session::switchFullscreen(bool on) {
  SDL_Window* sdl = window()->sdl();
  if (on && !windowManagerRuns(sdl)) return cover_.cover(sdl);
  // Asks the cover, not the window manager, so a covered window is put back even if a manager has
  // started since.
  if (!on && cover_.covering()) {
    cover_.uncover(sdl);
    return false;
  }
  return player::Session::switchFullscreen(on);
}

void Session::showFinger() {
  if (display() != Display::Window) return;
  SDL_ShowCursor(SDL_DISABLE);
  finger_.emplace();
}

}  // namespace desktop
