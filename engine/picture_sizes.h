// The pack's index of picture sizes: "picture-sizes.txt" among the pictures, one "W H NAME"
// line each, written by the asset generator from the manifest. It gives a picture that cannot be
// loaded the size it should have had, so its placeholder lines up and can be touched.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_source.h"
#include "engine/math.h"

namespace eng {

class PictureSizes {
 public:
  static constexpr const char* kFile = "picture-sizes.txt";

  // Reads the index of every source that has one; the first source to name a picture wins.
  void read(const std::vector<AssetSourcePtr>& sources);
  // Adds the lines of one index; lines that are not "W H NAME" with sizes of 1 and more are
  // skipped.
  void add(std::string_view text);
  std::optional<Size> find(const std::string& name) const;

 private:
  std::map<std::string, Size> sizes_;
};

}  // namespace eng
