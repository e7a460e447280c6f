// Files held in memory under their names: the pack copied from another source, so a test plays
// with nothing read from the disk behind the source's back, or a few files a test makes. A
// stream holds its own share of the bytes, so replacing or taking away a file never pulls them
// from under a font or the music that reads it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/asset_source.h"

namespace testkit {

class MemorySource final : public eng::AssetSource {
 public:
  // The named files of from; a name it cannot read is left out, with a warning in the log.
  static std::shared_ptr<MemorySource> copyOf(const eng::AssetSource& from,
                                              const std::vector<std::string>& names);

  void put(const std::string& name, std::string bytes);
  void erase(const std::string& name);

  std::optional<size_t> size(const std::string& name) const override;
  SDL_RWops* open(const std::string& name, std::string& why) const override;
  std::string where() const override { return "memory"; }

 private:
  using Bytes = std::shared_ptr<const std::string>;
  Bytes find(const std::string& name) const;

  mutable std::mutex mutex_;
  std::map<std::string, Bytes> files_;
};

}  // namespace testkit
