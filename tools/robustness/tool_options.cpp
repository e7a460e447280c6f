/*
 * Reads number options over a table of defaults and makes scratch folders.
 */
#include "tools/robustness/tool_options.h"

#include <stdlib.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace robustness {

std::optional<Numbers> parseOptions(int argc, char** argv, Numbers defaults) {
  for (int i = 1; i < argc; i += 2) {
    const auto it = defaults.find(argv[i]);
    long v = -1;
    // A missing value becomes an empty text, which from_chars refuses, so a trailing "--seed" is
    // an error.
    const char* text = i + 1 < argc ? argv[i + 1] : "";
    const auto [end, ec] = std::from_chars(text, text + std::strlen(text), v);
    // The check of `end` refuses trailing characters, as in "12x".
    if (it == defaults.end() || ec != std::errc{} || *end != '\0' || v < 0) {
      std::fprintf(stderr, "%s: expected", argv[0]);
      for (const auto& [name, value] : defaults) std::fprintf(stderr, " [%s N]", name.c_str());
      std::fprintf(stderr, ", not %s %s\n", argv[i], text);
      return std::nullopt;
    }
    it->second = v;
  }
  return defaults;
}

std::string makeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the chosen name into `pattern` itself; an empty string means failure.
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace robustness
