// The player: the game in a window, or headless from a script or the monkey, or the self-playing
// demo (asked for, or when there is no display).
#include <cstdlib>
#include <iostream>

#include "autoplay/monkey/monkey.h"
#include "desktop/demo.h"
#include "desktop/fitting_window.h"
#include "desktop/keep_gl_driver.h"
#include "desktop/session.h"
#include "player/command_line.h"
#include "player/stop_signals.h"

namespace {

bool hasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

// Runs before any library's start-up code and before main, so a stop signal in the program's
// first milliseconds ends it as a later one does instead of killing it outright.
[[gnu::used, gnu::section(".preinit_array")]] void (*const catchStopSignalsFirst)(int, char**,
                                                                                  char**) =
    [](int, char**, char**) { player::catchStopSignals(); };

}  // namespace

int main(int argc, char** argv) {
  desktop::keepGlDriverLoaded();
  const auto read =
      player::readRequest(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&read)) return *status;
  const auto& request = std::get<player::Request>(read);

  if (request.options.monkey > 0) {
    player::MonkeyConfig monkey{request.options.monkey, request.options.seed.value_or(1), {}, {}};
    player::applyOptions(request.options, monkey.session);
    monkey.makeSession = [] {
      static std::ostream nowhere(nullptr);  // what the desktop host would open, nobody reads
      return std::make_unique<desktop::Session>(player::Display::Headless, nowhere);
    };
    return player::statusAfterRun(player::runMonkey(monkey, std::cout));
  }

  const bool headless = request.options.headless || !hasDisplay();
  desktop::Session session(headless ? player::Display::Headless : player::Display::Window,
                           std::cout);
  session.config.window = headless ? eng::Size{768, 1024} : desktop::fittingWindowSize();
  player::applyOptions(request.options, session.config);

  if ((request.options.demo || headless) && !request.script)
    return player::statusAfterRun(desktop::runDemo(session, "out", std::cout));
  return player::play(session, request, std::cerr);
}
