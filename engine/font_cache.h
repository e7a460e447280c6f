// Open fonts, one per font file and pixel size, read through the file's asset source and kept
// until the cache goes with its engine. A font reads its file as it draws, so each holds a
// stream of its own.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/asset_source.h"

namespace eng {

// A font file: the source that has it and its name there. Empty when there is none.
struct FontFile {
  AssetSourcePtr source;
  std::string name;
  explicit operator bool() const { return source != nullptr; }
};

class FontCache {
 public:
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The font at that size in pixels; null when the file cannot be read as a font (asked again,
  // it stays null without reading the file again).
  TTF_Font* open(const FontFile& file, int pixels);

 private:
  struct Open {
    AssetSourcePtr source;  // holds the source, so no other can come to have its address
    TTF_Font* font;
  };
  std::map<std::tuple<const AssetSource*, std::string, int>, Open> fonts_;
  bool initialised_ = false;
};

}  // namespace eng
