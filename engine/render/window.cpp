/*
 * Ties one shared SDL device to the running engine. Opening sets the engine's window size in
 * drawable pixels and attaches a renderer; each frame or screenshot attaches again first, which
 * does nothing while that renderer is still in place.
 */
#include "engine/render/window.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/sdl_renderer.h"

namespace eng {

std::unique_ptr<GameWindow> GameWindow::open(int w, int h, bool headless,
                                             const std::string& title) {
  auto device = SdlDevice::open(w, h, headless, title.c_str());
  if (!device) return nullptr;
  std::unique_ptr<GameWindow> window(new GameWindow(std::move(device), headless));
  engine().setWindowSize(window->pixels());
  window->attach();
  return window;
}

GameWindow::~GameWindow() {
  // Another window's renderer may have taken over since; that one is left alone.
  if (attached()) engine().setRenderer(nullptr);
}

bool GameWindow::attached() const {
  // The cast gives null for another kind of renderer, and the device tells this window's from
  // another's.
  const auto* r = dynamic_cast<const SdlRenderer*>(&engine().renderer());
  return r && r->device() == device_;
}

void GameWindow::attach() {
  if (!attached()) engine().setRenderer(std::make_unique<SdlRenderer>(device_));
}

Size GameWindow::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(device_->window(), &w, &h);
  return {float(w), float(h)};
}

Size GameWindow::pixels() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(device_->renderer(), &w, &h);
  return {float(w), float(h)};
}

void GameWindow::setFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(sdl(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    logf(LogLevel::Warn, "render", "cannot %s full screen: %s", on ? "enter" : "leave",
         SDL_GetError());
}

bool GameWindow::fullscreen() const {
  // The desktop flag contains the plain full-screen bit, so either mode counts.
  return (SDL_GetWindowFlags(sdl()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::setIcon(const Picture& picture) {
  SDL_SetWindowIcon(sdl(), picture.surface());
}

void GameWindow::present() {
  attach();
  engine().drawFrame();
  SDL_RenderPresent(device_->renderer());
}

bool GameWindow::saveScreenshot(const std::string& path) {
  attach();
  engine().drawFrame();
  PicturePtr shot = engine().renderer().readScreen();
  // The frame is read without being presented; a null read-back gives false before it is
  // dereferenced.
  return shot && savePng(*shot, path);
}

}  // namespace eng
