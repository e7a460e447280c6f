// Another source's files with some of them hidden, as if they had never been put in the pack:
// the missing-asset sweep hides one a run, a test takes away a picture a stage needs.
#pragma once

#include <mutex>
#include <set>
#include <string>

#include "engine/asset_source.h"

namespace eng {

class HidingSource final : public AssetSource {
 public:
  explicit HidingSource(AssetSourcePtr shown) : shown_(std::move(shown)) {}

  void hide(const std::string& name);
  void show(const std::string& name);

  std::optional<size_t> size(const std::string& name) const override;
  SDL_RWops* open(const std::string& name, std::string& why) const override;
  std::string where() const override { return shown_->where(); }

 private:
  bool hidden(const std::string& name) const;

  AssetSourcePtr shown_;
  mutable std::mutex mutex_;
  std::set<std::string> hidden_;
};

}  // namespace eng
