/*
 * Turns successive present times into lines such as "- 16.67", the dash keeping two columns
 * without a name.
 */
#include "player/frame_times.h"

#include <cstdio>

namespace player {

void FrameTimes::presented(std::string_view screen, double now) {
  if (last_) {
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.2f", (now - *last_) * 1000.0);
    out_ << (screen.empty() ? "-" : screen) << ' ' << ms << '\n';
  }
  last_ = now;
}

}  // namespace player
