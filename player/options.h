// The player's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace player {

constexpr unsigned long kMaxMonkeyEvents = 1000000000;

struct Options {
  std::optional<eng::Size> window;  // unset: fit the screen
  std::string assets, pack, store, script, frameTimes;
  long monkey = 0;  // events for the monkey to play; 0: no monkey
  std::optional<uint32_t> seed;
  bool headless = false;
  bool fullscreen = false;
  bool demo = false;
  bool verbose = false;
  bool help = false;
  bool version = false;
};

struct OptionsError {
  std::string message;  // one line, without the program name
};

std::variant<Options, OptionsError> parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace player
