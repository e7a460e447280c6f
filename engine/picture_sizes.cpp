/*
 * Keeps a map from picture name to size, filled from text indexes. Each line loses its two numbers
 * from the front, and whatever remains is the name, blanks included. Entries are never
 * overwritten, so the order of sources matters.
 */
#include "engine/picture_sizes.h"

#include <charconv>

#include "engine/picture_file.h"

namespace eng {

namespace {

constexpr size_t kMaxIndexBytes = 1u << 20;

// A whole number from 1 to the largest picture side, then one blank.
std::optional<int> side(std::string_view& line) {
  int v = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
  // The line is shortened only on success. "640 480 a.png" gives 640 and leaves "480 a.png"; "0
  // 480 a.png" is refused.
  if (ec != std::errc{} || v < 1 || v > kMaxPictureSide || end == line.data() + line.size() ||
      *end != ' ')
    return std::nullopt;
  line.remove_prefix(size_t(end - line.data()) + 1);
  return v;
}

}  // namespace

void PictureSizes::read(const std::vector<AssetSourcePtr>& sources) {
  sizes_.clear();
  for (const auto& source : sources) {
    std::string why;
    // A source whose index cannot be read is passed over and its reason dropped.
    if (auto text = source->read(kFile, kMaxIndexBytes, why)) add(*text);
  }
}

void PictureSizes::add(std::string_view text) {
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // The last line may lack a newline; then the rest of the text is consumed, which ends the
    // loop.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    const auto w = side(line);
    const auto h = w ? side(line) : std::nullopt;
    if (h && !line.empty()) sizes_.emplace(std::string(line), Size{float(*w), float(*h)});
  }
}

std::optional<Size> PictureSizes::find(const std::string& name) const {
  const auto it = sizes_.find(name);
  if (it == sizes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace eng
