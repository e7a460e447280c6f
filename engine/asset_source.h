// Where the game's data files come from, by plain name ("HM_Hand.png"): the pack's folder on the
// desktop, the APK's assets on a device, memory in tests and tools. Every read of a picture,
// sound, font or particle description goes through one. The loader threads read through it
// too, so a source answers from any thread.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace eng {

class AssetSource {
 public:
  virtual ~AssetSource() = default;

  // The file's size in bytes; nullopt when the source has no file of that name it can read.
  virtual std::optional<size_t> size(const std::string& name) const = 0;
  bool exists(const std::string& name) const { return size(name).has_value(); }
  // A stream over the file from its start, which the caller closes; it stays good after the
  // source is gone (a font or the music reads from it for as long as it plays). Null with why
  // set when the file cannot be opened.
  virtual SDL_RWops* open(const std::string& name, std::string& why) const = 0;
  // Where the files are, for log lines and tests ("folder build/assets").
  virtual std::string where() const = 0;

  // The whole file, read through open(); nullopt with why set when it cannot be opened or read
  // or holds more than maxBytes.
  std::optional<std::string> read(const std::string& name, size_t maxBytes, std::string& why) const;
};
using AssetSourcePtr = std::shared_ptr<const AssetSource>;

}  // namespace eng
