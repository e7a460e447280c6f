// The pack as files in a folder: the desktop's generated pack, a folder of the player's own art
// searched before it, a test's folder. The only code that asks the file system about asset
// names. It serves regular files only, so a FIFO or a device under an asset's name never
// blocks a read or runs on for ever.
#pragma once

#include <string>
#include <vector>

#include "engine/asset_source.h"

namespace eng {

class FolderSource final : public AssetSource {
 public:
  explicit FolderSource(std::string folder) : folder_(std::move(folder)) {}
  const std::string& folder() const { return folder_; }

  std::optional<size_t> size(const std::string& name) const override;
  SDL_RWops* open(const std::string& name, std::string& why) const override;
  std::string where() const override { return "folder " + folder_; }
  // The names of the folder's regular files, sorted: what a copy of the pack holds.
  std::vector<std::string> names() const;

 private:
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  std::string folder_;
};

}  // namespace eng
