#include "engine/label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/engine.h"
#include "engine/font_check.h"
#include "engine/renderer.h"
#include "engine/sources/folder_source.h"

namespace eng {

namespace {
// Used when the game's assets hold no font of the asked name, so text still shows.
struct SystemFont {
  const char* folder;
  const char* file;
};
constexpr std::array<SystemFont, 3> kFallbackFonts{{
    {"/usr/share/fonts/truetype/liberation2", "LiberationSans-Regular.ttf"},
    {"/usr/share/fonts/truetype/liberation", "LiberationSans-Regular.ttf"},
    {"/usr/share/fonts/truetype/dejavu", "DejaVuSans.ttf"},
}};

// The size a font file is opened at to see whether it is a font at all.
constexpr int kProbeSize = 12;

std::string lowerCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

TTF_Font* openFont(const FontFile& file, int size) {
  return engine().assets().fonts().open(file, size);
}

// The assets' font file of that name if it opens and draws; a file that is there but is no
// font, or is damaged, is reported.
FontFile usableFont(const std::string& name) {
  const FontFile file{engine().assets().sourceOf(name), name};
  if (!file || drawsPrintableAscii(openFont(file, kProbeSize))) return file;
  engine().assets().reportMissing(name, "font", "cannot be read as a font");
  return {};
}

FontFile fallbackFont() {
  // One source per folder for the process, so the font cache knows each font again.
  static const auto folders = [] {
    std::array<AssetSourcePtr, kFallbackFonts.size()> made;
    for (size_t i = 0; i < made.size(); ++i)
      made[i] = std::make_shared<FolderSource>(kFallbackFonts[i].folder);
    return made;
  }();
  for (size_t i = 0; i < folders.size(); ++i)
    if (folders[i]->exists(kFallbackFonts[i].file)) return {folders[i], kFallbackFonts[i].file};
  return {};
}

// A system font name is looked up among the assets as "<name>.ttf", in any letter case; where
// neither is there, the lower-case name is the one reported missing.
FontFile systemFont(const std::string& name) {
  for (const std::string& file : {name + ".ttf", lowerCase(name) + ".ttf"}) {
    if (!engine().assets().exists(file)) continue;
    const FontFile font = usableFont(file);
    return font ? font : fallbackFont();
  }
  engine().assets().reportMissing(lowerCase(name) + ".ttf", "font");
  return fallbackFont();
}

int ttfAlign(HAlign h) {
  switch (h) {
    case HAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case HAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case HAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

constexpr float kMaxRasterScale = 4;

int offset(int room, int used, int where) {  // where: 0 start, 1 middle, 2 end
  return where == 0 ? 0 : where == 1 ? (room - used) / 2 : room - used;
}
}  // namespace

std::shared_ptr<Label> Label::withSystemFont(const std::string& text, const std::string& font,
                                             float size) {
  auto l = std::make_shared<Label>();
  l->font_ = systemFont(font);
  if (!l->font_) logf(LogLevel::Warn, "label", "no font for '%s'", font.c_str());
  l->size_ = size;
  l->setText(text);
  return l;
}

std::shared_ptr<Label> Label::withFontFile(const std::string& text, const std::string& file,
                                           float size) {
  auto l = std::make_shared<Label>();
  l->font_ = usableFont(file);
  if (!l->font_) {
    if (!engine().assets().exists(file)) engine().assets().reportMissing(file, "font");
    l->font_ = fallbackFont();
  }
  l->size_ = size;
  l->setText(text);
  return l;
}

void Label::setText(const std::string& utf8) {
  text_ = utf8;
  typeset();
}

void Label::setFontSize(float size) {
  size_ = size;
  typeset();
}

void Label::setAlignment(HAlign h, VAlign v) {
  hAlign_ = h, vAlign_ = v;
  typeset();
}

void Label::setTextBox(Size box) {
  box_ = box;
  typeset();
}

void Label::typeset() {
  sharp_.reset();
  picture_ = raster(1);
  const bool boxed = box_.width > 0 && box_.height > 0;
  setContentSize(boxed ? box_ : picture_ ? picture_->size() : Size{});
}

PicturePtr Label::raster(float pixelsPerUnit) const {
  TTF_Font* font = openFont(font_, std::max(1, int(std::lround(size_ * pixelsPerUnit))));
  if (!font || text_.empty()) return nullptr;

  const bool boxed = box_.width > 0 && box_.height > 0;
  TTF_SetFontWrappedAlign(font, ttfAlign(hAlign_));
  const int boxW = int(std::lround(box_.width * pixelsPerUnit));
  const int boxH = int(std::lround(box_.height * pixelsPerUnit));
  const Uint32 wrap = boxed ? Uint32(boxW) : 0;  // 0: break at newlines only
  SDL_Surface* glyphs =
      TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), {255, 255, 255, 255}, wrap);
  if (!glyphs) return nullptr;
  SDL_Surface* out = nullptr;
  if (boxed) {
    out = SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, SDL_PIXELFORMAT_RGBA32);
    if (out) {
      SDL_memset(out->pixels, 0, size_t(out->pitch) * out->h);
      SDL_Rect at{offset(out->w, glyphs->w, int(hAlign_)), offset(out->h, glyphs->h, int(vAlign_)),
                  glyphs->w, glyphs->h};
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(glyphs, nullptr, out, &at);
    }
  } else {
    out = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  }
  SDL_FreeSurface(glyphs);
  return out ? std::make_shared<Picture>(out) : nullptr;
}

void Label::draw(Renderer& r, const Affine& toWorld) {
  // The window's pixels per design unit, in eighths so that dragging a window's edge does not
  // open a font for every pixel; capped so a huge window cannot ask for huge glyphs.
  const View& view = engine().view();
  const float wanted = std::round(std::max(view.scaleX(), view.scaleY()) * 8) / 8;
  const float scale = std::clamp(wanted, 0.25f, kMaxRasterScale);
  const bool atDesignSize = std::abs(scale - 1) < 0.01f;
  if (atDesignSize) {
    sharp_.reset();
  } else if (!sharp_ || sharpScale_ != scale) {
    sharp_ = raster(scale);
    sharpScale_ = scale;
  }
  // The picture is stretched over the label's size, whatever its pixel count.
  r.drawPicture(sharp_ ? sharp_ : picture_, toWorld, contentSize(), color(), opacity(), false,
                false);
}

}  // namespace eng
