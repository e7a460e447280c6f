// One SDL window with its SDL renderer, shared by the game window, the engine's SDL renderer
// and every canvas made on it, so that none of them outlives the SDL objects it draws with.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

namespace eng {

class SdlDevice {
 public:
  // Opens a window of w × h points (pixels unless the screen is of high density) and an SDL
  // renderer on it; null (and a log line) on failure.
  // Headless uses SDL's offscreen video driver, so no display is needed.
  static std::shared_ptr<SdlDevice> open(int w, int h, bool headless, const char* title);
  ~SdlDevice();
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // False for SDL's software renderer, which cannot mix with arbitrary blend factors.
  bool blendFactors() const { return blendFactors_; }
  // The part of the window the game's screen fills, in pixels (origin top-left); the whole
  // window while unset. The rest of the window stays black.
  const std::optional<SDL_Rect>& screenArea() const { return screenArea_; }
  void setScreenArea(std::optional<SDL_Rect> area) { screenArea_ = area; }

 private:
  SdlDevice() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool blendFactors_ = false;
  std::optional<SDL_Rect> screenArea_;
};

}  // namespace eng
