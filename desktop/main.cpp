// The player: the game in a window, or headless from a script, or the built-in demo when there
// is no display.
#include <cstdlib>
#include <iostream>

#include "desktop/demo.h"
#include "desktop/monkey.h"
#include "desktop/options.h"
#include "desktop/player_loop.h"
#include "desktop/runner.h"
#include "desktop/script.h"
#include "desktop/session.h"
#include "desktop/stop_signals.h"

namespace {

bool hasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace desktop;
  const auto parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* bad = std::get_if<OptionsError>(&parsed)) {
    std::cerr << "wedding: " << bad->message << '\n';
    return kRunBadInput;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.help) {
    std::cout << usageText();
    return kRunOk;
  }

  if (options.monkey > 0) {
    if (!options.script.empty()) {
      std::cerr << "wedding: --monkey and --script cannot go together\n";
      return kRunBadInput;
    }
    MonkeyConfig monkey{options.monkey, options.seed.value_or(1), {}};
    monkey.session.window = options.window.value_or(eng::Size{768, 1024});
    monkey.session.assets = options.assets;
    monkey.session.pack = options.pack;
    catchStopSignals();
    return statusAfterRun(runMonkey(monkey, std::cout));
  }

  std::optional<Script> script;
  if (!options.script.empty()) {
    auto loaded = loadScript(options.script);
    if (const auto* bad = std::get_if<ScriptError>(&loaded)) {
      std::cerr << bad->message << '\n';
      return kRunBadInput;
    }
    script = std::get<Script>(std::move(loaded));
  }

  const bool headless = options.headless || !hasDisplay();
  Session session(headless ? Display::Headless : Display::Window, std::cout);
  auto& config = session.config;
  config.window = options.window.value_or(headless ? eng::Size{768, 1024} : fittingWindowSize());
  config.seed = options.seed;
  config.assets = options.assets;
  config.pack = options.pack;
  config.store = options.store;

  catchStopSignals();
  if (script) return statusAfterRun(runScript(session, *script, std::cerr));
  if (headless) return statusAfterRun(runDemo(session, "out", std::cout));
  if (auto bad = session.launch()) {
    std::cerr << "wedding: " << *bad << '\n';
    return kRunBadInput;
  }
  return statusAfterRun(runPlayer(session));
}
