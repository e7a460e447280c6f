// The monkey: `wedding --headless --monkey N --seed S` plays N random events across the game
// (menus, the map, every built stage, the panel and the popup; taps, drags, paths, touch phases
// out of order, cancels, back, background and foreground, the host's calls, far-off points) and
// checks the game after each one. The events are played in a child process, so a crash is
// caught like any other fault; then shorter and shorter prefixes are played again, and the
// shortest one that still fails is written down as a script.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>

#include "player/session.h"

namespace player {

struct MonkeyConfig {
  long events = 0;
  uint32_t seed = 1;  // picks the events and seeds the game
  // The window, the asset folders; the store is a temporary folder of the monkey's own.
  SessionConfig session;
  // A fresh headless session with the platform's host, for every launch.
  std::function<std::unique_ptr<Session>()> makeSession;
};

// kRunOk when every check held after every event, kRunExpectationFailed after a fault.
int runMonkey(const MonkeyConfig& config, std::ostream& out);

}  // namespace player
