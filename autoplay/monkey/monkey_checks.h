// What the monkey checks after every event: a scene of the game's runs, the player is never
// left without input for long, and the settings file reads back whole.
#pragma once

#include <optional>
#include <string>

namespace player {

class MonkeyChecks {
 public:
  // Longer than this with no input at all strands the player; a fade, the panel's waiting veil
  // and the host's video are all far shorter.
  static constexpr double kLongestInputOff = 10;

  // What is wrong now, or nothing. inBackground: time there does not count as input off.
  std::optional<std::string> after(bool inBackground);
  // A fresh launch: the clock of input off starts again.
  void relaunched() { offSince_.reset(); }

 private:
  std::optional<std::string> scene() const;
  std::optional<std::string> input(bool inBackground);
  std::optional<std::string> store() const;

  std::optional<double> offSince_;  // the game time input was first seen off
};

}  // namespace player
