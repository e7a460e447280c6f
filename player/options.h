// The player's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace player {

struct Options {
  std::optional<eng::Size> window;  // unset: fit the screen
  std::string assets, store, script;
  std::optional<uint32_t> seed;
  bool headless = false;
  bool fullscreen = false;
  bool demo = false;
  bool help = false;
};

struct OptionsError {
  std::string message;  // one line, without the program name
};

std::variant<Options, OptionsError> parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace player
