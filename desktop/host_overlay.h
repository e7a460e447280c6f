// What the desktop host shows over the game while an advert or a rewarded video "plays": a
// dark veil over the whole design area with a caption (and the video's countdown).
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "desktop/desktop_host.h"
#include "engine/renderer.h"

namespace desktop {

class HostOverlay {
 public:
  static constexpr const char* kCaptionFont = "arial.ttf";

  HostOverlay();
  ~HostOverlay();
  HostOverlay(const HostOverlay&) = delete;
  HostOverlay& operator=(const HostOverlay&) = delete;

  // Draws over whatever the renderer drew last, in design space.
  void draw(eng::Renderer& renderer, const DesktopHost::Overlay& overlay, eng::Size design);

 private:
  // The caption as a picture, made once per text; null without a font.
  eng::PicturePtr caption(const std::string& text);

  TTF_Font* font_ = nullptr;
  std::map<std::string, eng::PicturePtr> captions_;
};

// The caption lines of an overlay, e.g. "Rewarded video" / "closes in 3 s".
std::string overlayCaption(const DesktopHost::Overlay& overlay);

}  // namespace desktop
