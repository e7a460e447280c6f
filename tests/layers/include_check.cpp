#include "tests/layers/include_check.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <string_view>

namespace layers {

namespace fs = std::filesystem;

namespace {

// From the bottom up. The Android library stands beside the desktop program at the top but
// ships, so it gets its own rule below.
constexpr std::array<std::string_view, 8> kLayers{"engine", "app",    "menus",    "scenes",
                                                  "game",   "player", "autoplay", "desktop"};
constexpr std::string_view kAndroid = "android";
constexpr std::array<std::string_view, 2> kAndroidMustNotInclude{"autoplay", "desktop"};
// Folders nothing outside them includes.
constexpr std::array<std::string_view, 3> kApart{"tools", "tests", "bench"};
constexpr std::string_view kScenes = "scenes";
constexpr std::string_view kKit = "kit";

template <typename List>
bool contains(const List& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool layerAbove(std::string_view from, std::string_view to) {
  const auto at = [](std::string_view name) {
    return std::find(kLayers.begin(), kLayers.end(), name) - kLayers.begin();
  };
  return contains(kLayers, from) && contains(kLayers, to) && at(to) > at(from);
}

// The first two folders of a path relative to the root ("scenes", "mehndi"); the second is
// empty for a file directly inside the first.
std::pair<std::string, std::string> folders(const fs::path& relative) {
  auto part = relative.begin();
  const std::string first = part->string();
  ++part;
  if (part == relative.end() || std::next(part) == relative.end()) return {first, ""};
  return {first, part->string()};
}

bool forbidden(const fs::path& from, const fs::path& to) {
  const auto [fromTop, fromSub] = folders(from);
  const auto [toTop, toSub] = folders(to);
  if (fromTop == toTop) {
    // Inside scenes/: a stage includes itself and the kit; the kit only itself.
    return fromTop == kScenes && !toSub.empty() && toSub != fromSub && toSub != kKit;
  }
  if (contains(kApart, toTop)) return true;
  if (fromTop == kAndroid) return contains(kAndroidMustNotInclude, toTop);
  return toTop == kAndroid ? contains(kLayers, fromTop) : layerAbove(fromTop, toTop);
}

bool isSource(const fs::path& file) {
  const auto ext = file.extension();
  return ext == ".cpp" || ext == ".h";
}

void checkFile(const fs::path& root, const fs::path& file, std::vector<std::string>& out) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  const fs::path relative = file.lexically_relative(root);
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::smatch match;
    if (!std::regex_search(line, match, include)) continue;
    const fs::path target = match[1].str();
    if (std::distance(target.begin(), target.end()) < 2) continue;  // not a path from the root
    if (forbidden(relative, target))
      out.push_back(relative.string() + ":" + std::to_string(number) + ": includes " +
                    target.string());
  }
}

}  // namespace

std::vector<std::string> forbiddenIncludes(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& top : fs::directory_iterator(root)) {
    const std::string name = top.path().filename().string();
    if (!top.is_directory() ||
        !(contains(kLayers, name) || name == kAndroid || contains(kApart, name)))
      continue;
    for (const auto& entry : fs::recursive_directory_iterator(top.path()))
      if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<std::string> out;
  for (const auto& file : files) checkFile(root, file, out);
  return out;
}

}  // namespace layers
