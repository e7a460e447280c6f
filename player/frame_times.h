// The time between presents in a window, one line each: the running screen's name and the
// milliseconds since the present before. bench/frame_trace summarises the file.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

namespace player {

class FrameTimes {
 public:
  explicit FrameTimes(std::ostream& out) : out_(out) {}
  // A present at now seconds; the first only starts the clock.
  void presented(std::string_view screen, double now);

 private:
  std::ostream& out_;
  std::optional<double> last_;
};

}  // namespace player
