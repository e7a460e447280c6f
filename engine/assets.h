// The game's data files by name, read through an ordered list of asset sources (the first that
// has a name serves it), the decoded-picture and open-font caches, and the list of assets that
// could not be loaded.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/asset_source.h"
#include "engine/font_cache.h"
#include "engine/math.h"
#include "engine/picture.h"
#include "engine/picture_sizes.h"

namespace eng {

class Assets {
 public:
  void addSource(AssetSourcePtr source) { sources_.push_back(std::move(source)); }
  // A source searched before all others (the player's own art).
  void prependSource(AssetSourcePtr source) {
    sources_.insert(sources_.begin(), std::move(source));
  }
  void setSources(std::vector<AssetSourcePtr> sources) { sources_ = std::move(sources); }
  const std::vector<AssetSourcePtr>& sources() const { return sources_; }

  // The first source that has a file of that name, or null. A name that climbs out of the pack
  // ("..", a leading "/") is never an asset.
  AssetSourcePtr sourceOf(const std::string& name) const;
  bool exists(const std::string& name) const { return sourceOf(name) != nullptr; }
  // A stream over the file, which the caller closes; null with why set ("not found", or why it
  // could not be opened).
  SDL_RWops* open(const std::string& name, std::string& why) const;
  // The whole file; nullopt with why set ("not found", or why it could not be read).
  std::optional<std::string> read(const std::string& name, size_t maxBytes, std::string& why) const;
  // Every name sourceOf() has found, in the order first found: the files this run has used.
  const std::vector<std::string>& found() const { return found_; }

  // When the pictures looked up from now on decode (ahead unless told otherwise).
  void setDecodeWhen(DecodeWhen when) { decodeWhen_ = when; }
  // The picture, cached by name, its pixels decoding as setDecodeWhen says; null (and one
  // missing-asset entry) when it can't be read.
  PicturePtr picture(const std::string& name);
  // The picture, or where it can't be read a placeholder at the size the pack's index gives the
  // name (kPlaceholderSize for a name it does not know), so what the game shows with it can
  // still be seen and touched.
  PicturePtr pictureOrPlaceholder(const std::string& name);
  static constexpr Size kPlaceholderSize{100, 100};
  // A picture made in memory (e.g. a render target's pixels) under a name of its own.
  void addPicture(const std::string& name, PicturePtr p) { pictures_[name] = std::move(p); }
  // Forgets the cached pictures that nothing else holds (no node shows them), so their pixels
  // and textures go; returns how many. A later lookup loads them again.
  int releaseUnused();

  // The fonts opened so far, asset fonts and the system's fallbacks alike.
  FontCache& fonts() { return fonts_; }

  // Records a name that could not be loaded; logs it (what it is and why) the first time only.
  void reportMissing(const std::string& name, const char* what,
                     const std::string& why = "not found");
  // Waits for the pictures still decoding (and decodes those that decode on demand), so a file
  // that fails there is listed too.
  const std::vector<std::string>& missing();

  std::string writableFolder() const { return writable_; }
  void setWritableFolder(const std::string& dir) { writable_ = dir; }

 private:
  std::vector<AssetSourcePtr> sources_;
  std::map<std::string, PicturePtr> pictures_, placeholders_;
  DecodeWhen decodeWhen_ = DecodeWhen::Ahead;
  PictureSizes sizes_;
  std::vector<AssetSourcePtr> sizesReadFrom_;
  FontCache fonts_;
  std::vector<std::string> missing_;
  // Finding a file is a look-up to its callers; the record of it is a side note.
  mutable std::vector<std::string> found_;
  mutable std::set<std::string> foundNames_;
  std::string writable_;
};

}  // namespace eng
