/*
 * Draws the veil and the caption on it for an overlay of the desktop host. The constructor settles
 * once whether the caption font can be used; each draw then lays the veil, asks for the caption's
 * picture and centres it, or leaves the veil bare when there is none. Captions are kept by their
 * text, so a video's countdown needs a new rendering only when its number changes, not at every
 * frame.
 */
#include "desktop/host_overlay.h"

#include <SDL_ttf.h>

#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/font_check.h"

namespace desktop {

namespace {
constexpr int kFontPixels = 44;
constexpr eng::Color4 kVeil = eng::premultiplied({20, 10, 40}, 215);

// Two triangles, a-b-c and a-c-d, share the diagonal from the lower left to the upper right
// corner.
void fill(eng::Renderer& r, eng::Rect area, eng::Color4 color) {
  const eng::Vec2 a{area.minX(), area.minY()}, b{area.maxX(), area.minY()},
      c{area.maxX(), area.maxY()}, d{area.minX(), area.maxY()};
  const std::array<eng::Vertex, 6> quad{{{a, {}, color},
                                         {b, {}, color},
                                         {c, {}, color},
                                         {a, {}, color},
                                         {c, {}, color},
                                         {d, {}, color}}};
  r.drawTriangles(eng::TextureRef{}, quad, eng::kBlendNormal);
}
}  // namespace

std::string overlayCaption(const DesktopHost::Overlay& overlay) {
  if (overlay.kind == DesktopHost::OverlayKind::Advert) return "Advert (placeholder)";
  // Rounds up, so 4.2 seconds left reads "5 s". The small subtraction keeps a rounding error from
  // adding a second: 3.0000000001 still reads 3.
  const int left = static_cast<int>(std::ceil(overlay.secondsLeft - 1e-9));
  return "Rewarded video: " + std::to_string(left) + " s";
}

HostOverlay::HostOverlay() {
  auto& assets = eng::engine().assets();
  font_ = {assets.sourceOf(kCaptionFont), kCaptionFont};
  // Without it the veil still shows, with no caption; the missing list says why. A font cut
  // short opens, and would draw empty captions.
  if (!font_) {
    assets.reportMissing(kCaptionFont, "font");
  } else if (!eng::drawsPrintableAscii(font())) {
    assets.reportMissing(kCaptionFont, "font", "cannot be read as a font");
    font_ = {};
  }
}

TTF_Font* HostOverlay::font() const {
  return eng::engine().assets().fonts().open(font_, kFontPixels);
}

eng::PicturePtr HostOverlay::caption(const std::string& text) {
  TTF_Font* captionFont = font();
  if (!captionFont) return nullptr;
  if (auto it = captions_.find(text); it != captions_.end()) return it->second;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(captionFont, text.c_str(), {255, 255, 255, 255});
  SDL_Surface* rgba =
      rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(rendered);
  auto picture = rgba ? std::make_shared<eng::Picture>(rgba) : nullptr;
  // A failed rendering is kept too, as null, so the same text is not tried again at every frame.
  return captions_[text] = picture;
}

void HostOverlay::draw(eng::Renderer& renderer, const DesktopHost::Overlay& overlay,
                       eng::Size design) {
  fill(renderer, {0, 0, design.width, design.height}, kVeil);
  auto text = caption(overlayCaption(overlay));
  if (!text) return;
  const eng::Size size = text->size();
  const eng::Vec2 at{(design.width - size.width) / 2, (design.height - size.height) / 2};
  renderer.drawPicture(text, eng::Affine::translation(at), size, eng::kWhite, 255, false, false);
}

}  // namespace desktop
