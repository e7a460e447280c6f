// Files held in memory under their names: the pack copied from another source, so a test can
// play with nothing read from the disk, or a tool can take a file away or change its bytes
// between runs. A stream holds its own share of the bytes, so replacing or taking away a file
// never pulls them from under a font or the music that reads it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/asset_source.h"

namespace eng {

class MemorySource final : public AssetSource {
 public:
  // The named files of from; a name it cannot read is left out, with a warning in the log.
  static std::shared_ptr<MemorySource> copyOf(const AssetSource& from,
                                              const std::vector<std::string>& names);

  void put(const std::string& name, std::string bytes);
  void erase(const std::string& name);
  // The file's bytes; nullopt when there is none of that name.
  std::optional<std::string> bytes(const std::string& name) const;

  std::optional<size_t> size(const std::string& name) const override;
  SDL_RWops* open(const std::string& name, std::string& why) const override;
  std::string where() const override { return "memory"; }

 private:
  using Bytes = std::shared_ptr<const std::string>;
  Bytes find(const std::string& name) const;

  mutable std::mutex mutex_;
  std::map<std::string, Bytes> files_;
};

// A read-only stream over bytes it shares, which stay alive until the stream is closed.
SDL_RWops* streamOver(std::shared_ptr<const std::string> bytes);

}  // namespace eng
