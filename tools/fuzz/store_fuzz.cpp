// Any bytes as a settings file: what the reader keeps, written and read again, comes back
// exactly, with nothing dropped, so the store never loses a key it once accepted.
#include <cstdint>
#include <string_view>

#include "engine/store_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const eng::ParsedSettings first = eng::parseSettings({reinterpret_cast<const char*>(data), size});
  if (!first.object) return 0;
  const eng::ParsedSettings again = eng::parseSettings(eng::formatSettings(first.values));
  if (!again.object || !again.whole || !again.dropped.empty() || again.values != first.values)
    __builtin_trap();
  return 0;
}
