// The settings file's format: one JSON object of bools and numbers by key. Reading keeps every
// well-typed key and names the ones it had to drop, so one bad value costs only itself; a text
// that is not whole JSON (cut off, a bad byte) still gives every pair that reads whole.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using SettingValue = std::variant<bool, float>;
using Settings = std::map<std::string, SettingValue>;

struct DroppedSetting {
  std::string key;
  const char* why;  // e.g. "a string, not a bool or a number"
};

struct ParsedSettings {
  bool object = false;  // false: not a JSON object at all, nothing could be kept
  bool whole = true;    // false: not whole JSON; values holds the pairs that read whole
  Settings values;
  std::vector<DroppedSetting> dropped;
};

ParsedSettings parseSettings(std::string_view text);
std::string formatSettings(const Settings& values);

}  // namespace eng
