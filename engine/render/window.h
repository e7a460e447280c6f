// The game's window: opens an SDL window (or, headless, an offscreen one that needs no display)
// of w × h pixels, attaches an SDL renderer to the running engine and sets the engine's window
// size. present() draws the engine's current frame and shows it; saveScreenshot() draws the
// frame and writes it as PNG at the window's size. If the engine is replaced (Engine::reset),
// the next present() or screenshot attaches the renderer to the new engine. Closing the window
// gives the engine back a null renderer. Headless drawing needs Mesa's OpenGL; when only SDL's
// software renderer is available the log says so, because it cannot draw the erasing blends.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/render/sdl_device.h"

namespace eng {

class GameWindow {
 public:
  // Null (and a log line) when no window or SDL renderer can be made.
  static std::unique_ptr<GameWindow> open(int w, int h, bool headless,
                                          const std::string& title = "Wedding");
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Full screen at the desktop's resolution, or back to the window it was.
  void setFullscreen(bool on);
  bool fullscreen() const;
  // The part of the window the game's screen fills (see SdlDevice); unset: all of it.
  void setScreenArea(std::optional<SDL_Rect> area) { device_->setScreenArea(area); }
  // The window's icon in the desktop's task bar and title bar.
  void setIcon(const Picture& picture);

  void present();
  bool saveScreenshot(const std::string& path);
  SDL_Window* sdl() const { return device_->window(); }
  // In SDL's window points, the unit of the mouse's position.
  Size size() const;
  // The drawable's pixels, what the game draws at: more than the points on a high-density
  // screen.
  Size pixels() const;
  bool headless() const { return headless_; }
  // False when only a renderer without custom blend factors could be made.
  bool drawsBlendFactors() const { return device_->blendFactors(); }
  // Makes this window the running engine's renderer (open() already does).
  void attach();

 private:
  GameWindow(std::shared_ptr<SdlDevice> device, bool headless)
      : device_(std::move(device)), headless_(headless) {}
  bool attached() const;

  std::shared_ptr<SdlDevice> device_;
  bool headless_;
};

}  // namespace eng
