#include "engine/sources/apk_source.h"

namespace eng {

std::optional<size_t> ApkSource::size(const std::string& name) const {
  {
    std::lock_guard lock(mutex_);
    if (auto it = sizes_.find(name); it != sizes_.end()) return it->second;
  }
  // The only way SDL offers to ask the APK about a file is to open it.
  std::optional<size_t> size;
  std::string why;
  if (SDL_RWops* in = open(name, why)) {
    if (const Sint64 told = SDL_RWsize(in); told >= 0) size = size_t(told);
    SDL_RWclose(in);
  }
  std::lock_guard lock(mutex_);
  return sizes_[name] = size;
}

SDL_RWops* ApkSource::open(const std::string& name, std::string& why) const {
  SDL_RWops* in = SDL_RWFromFile((prefix_ + name).c_str(), "rb");
  if (!in) why = SDL_GetError();
  return in;
}

}  // namespace eng
