// Another source's files with some of them changed for a while: hidden, as if they had never
// been put in the pack, or given other bytes. The missing-asset sweep hides or damages one name
// a run; a test takes away a picture a stage needs.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/asset_source.h"

namespace eng {

class ChangedSource final : public AssetSource {
 public:
  explicit ChangedSource(AssetSourcePtr original) : original_(std::move(original)) {}

  void hide(const std::string& name);
  void replace(const std::string& name, std::string bytes);
  // The original's file again.
  void restore(const std::string& name);

  std::optional<size_t> size(const std::string& name) const override;
  SDL_RWops* open(const std::string& name, std::string& why) const override;
  std::string where() const override { return original_->where() + ", changed"; }

 private:
  struct Change {
    std::shared_ptr<const std::string> bytes;  // null: hidden
  };
  std::optional<Change> change(const std::string& name) const;

  AssetSourcePtr original_;
  mutable std::mutex mutex_;
  std::map<std::string, Change> changes_;
};

}  // namespace eng
