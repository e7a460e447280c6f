// Asset lookup by file name over an ordered list of folders, the decoded-picture cache and the
// list of assets that could not be loaded.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/picture.h"
#include "engine/picture_sizes.h"

namespace eng {

class Assets {
 public:
  void addFolder(const std::string& dir) { folders_.push_back(dir); }
  // A folder searched before all others (the player's own art).
  void prependFolder(const std::string& dir) { folders_.insert(folders_.begin(), dir); }
  void setFolders(std::vector<std::string> dirs) { folders_ = std::move(dirs); }
  const std::vector<std::string>& folders() const { return folders_; }

  // Full path of the first folder's file of that name, or "" when no folder has it.
  std::string find(const std::string& name) const;
  // Every name find() has found, in the order first found: the files this run has used.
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

  // Records a name that could not be loaded; logs it (what it is and why) the first time only.
  void reportMissing(const std::string& name, const char* what,
                     const std::string& why = "not found");
  // Waits for the pictures still decoding (and decodes those that decode on demand), so a file
  // that fails there is listed too.
  const std::vector<std::string>& missing();

  std::string writableFolder() const { return writable_; }
  void setWritableFolder(const std::string& dir) { writable_ = dir; }

 private:
  std::vector<std::string> folders_;
  std::map<std::string, PicturePtr> pictures_, placeholders_;
  DecodeWhen decodeWhen_ = DecodeWhen::Ahead;
  PictureSizes sizes_;
  std::vector<std::string> sizesReadFrom_;
  std::vector<std::string> missing_;
  // Finding a file is a look-up to its callers; the record of it is a side note.
  mutable std::vector<std::string> found_;
  mutable std::set<std::string> foundNames_;
  std::string writable_;
};

}  // namespace eng
