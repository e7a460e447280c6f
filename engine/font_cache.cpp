/*
 * Opens fonts on demand and remembers failures as null entries, so a file is tried once per size.
 */
#include "engine/font_cache.h"

namespace eng {

FontCache::~FontCache() {
  // Fonts must be closed before TTF_Quit.
  for (auto& [key, open] : fonts_)
    if (open.font) TTF_CloseFont(open.font);
  if (initialised_) TTF_Quit();
}

TTF_Font* FontCache::open(const FontFile& file, int pixels) {
  if (!file) return nullptr;
  if (!initialised_) initialised_ = TTF_Init() == 0;
  if (!initialised_) return nullptr;
  const auto key = std::make_tuple(file.source.get(), file.name, pixels);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.font;
  std::string why;
  SDL_RWops* in = file.source->open(file.name, why);
  // The 1 makes SDL_ttf own the stream and close it, even when opening fails.
  TTF_Font* font = in ? TTF_OpenFontRW(in, 1, pixels) : nullptr;
  return fonts_.emplace(key, Open{file.source, font}).first->second.font;
}

}  // namespace eng
