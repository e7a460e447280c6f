#include "engine/asset_source.h"

namespace eng {

std::optional<std::string> AssetSource::read(const std::string& name, size_t maxBytes,
                                             std::string& why) const {
  SDL_RWops* in = open(name, why);
  if (!in) return std::nullopt;
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  const Sint64 told = SDL_RWsize(in);
  std::optional<std::string> out;
  if (told > 0 && Uint64(told) > maxBytes) {
    why = tooLarge;
  } else {
    // A file may grow while it is read: the limit holds for what is read.
    std::string data;
    char buffer[65536];
    size_t n;
    while ((n = SDL_RWread(in, buffer, 1, sizeof buffer)) > 0 && data.size() + n <= maxBytes)
      data.append(buffer, n);
    // SDL's streams tell a read error from the end only by stopping early.
    if (n > 0)
      why = tooLarge;
    else if (told > 0 && data.size() < Uint64(told))
      why = "only " + std::to_string(data.size()) + " of its " + std::to_string(told) +
            " bytes could be read";
    else
      out = std::move(data);
  }
  SDL_RWclose(in);
  return out;
}

}  // namespace eng
