// The pack inside the APK, on a device: SDL_RWFromFile reads a relative name from the APK's
// assets/ folder (the pack is copied there as generated). The APK cannot change while the game
// runs, so what was learnt of a name (its size, or that it is absent) is kept. The prefix puts
// the names under a folder of the host instead, so the same reads run in the desktop's tests.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/asset_source.h"

namespace eng {

class ApkSource final : public AssetSource {
 public:
  explicit ApkSource(std::string prefix = "") : prefix_(std::move(prefix)) {}

  std::optional<size_t> size(const std::string& name) const override;
  SDL_RWops* open(const std::string& name, std::string& why) const override;
  std::string where() const override {
    return prefix_.empty() ? "the APK's assets" : "SDL's files under " + prefix_;
  }

 private:
  std::string prefix_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, std::optional<size_t>> sizes_;
};

}  // namespace eng
