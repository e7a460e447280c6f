// Any bytes as a player script: parsing ends with a script or one error line, and every drag or
// path it accepts stays within the limits that keep a run finite.
#include <cstdint>
#include <string_view>
#include <variant>

#include "player/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parsed = player::parseScript({reinterpret_cast<const char*>(data), size}, "f");
  if (const auto* error = std::get_if<player::ScriptError>(&parsed)) {
    if (error->message.size() > 300) __builtin_trap();  // one short line, whatever the input
    return 0;
  }
  for (const player::Command& c : std::get<player::Script>(parsed).commands)
    for (double n : c.numbers)
      if (!(n >= -player::kMaxCoordinate && n <= 4294967295.0)) __builtin_trap();
  return 0;
}
