// What the desktop host shows over the game while an advert or a rewarded video "plays": a
// dark veil over the whole design area with a caption (and the video's countdown).
#pragma once

#include <map>
#include <string>

#include "desktop/desktop_host.h"
#include "engine/font_cache.h"
#include "engine/renderer.h"

namespace desktop {

class HostOverlay {
 public:
  static constexpr const char* kCaptionFont = "arial.ttf";

  HostOverlay();

  // Draws over whatever the renderer drew last, in design space.
  void draw(eng::Renderer& renderer, const DesktopHost::Overlay& overlay, eng::Size design);

 private:
  // The caption as a picture, made once per text; null without a font.
  eng::PicturePtr caption(const std::string& text);

  // Opened through the running engine's font cache, which keeps it.
  TTF_Font* font() const;

  eng::FontFile font_;
  std::map<std::string, eng::PicturePtr> captions_;
};

// The caption lines of an overlay, e.g. "Rewarded video" / "closes in 3 s".
std::string overlayCaption(const DesktopHost::Overlay& overlay);

}  // namespace desktop
