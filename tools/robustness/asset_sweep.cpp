// wedding_asset_sweep [--sample N] [--damage] SCRIPT...: plays each playthrough script with one
// file of the pack hidden at a time (or, with --damage, emptied, cut to a third and replaced by
// noise in turn), for every name the script uses (or N of them, evenly spread), and says which
// file kept the playthrough from ending as it does with the whole pack.
#include "autoplay/asset_sweep.h"

#include <iostream>
#include <memory>
#include <string>

#include "desktop/session.h"
#include "player/runner.h"
#include "player/stop_signals.h"

namespace {

constexpr const char* kUsage = "usage: wedding_asset_sweep [--sample N] [--damage] SCRIPT...\n";

}  // namespace

int main(int argc, char** argv) {
  player::SweepConfig config;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sample" && i + 1 < argc) {
      char* end = nullptr;
      const long n = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || n < 0) {
        std::cerr << "wedding_asset_sweep: --sample needs a whole number, not " << argv[i] << "\n";
        return player::kRunBadInput;
      }
      config.sample = size_t(n);
    } else if (arg == "--damage") {
      config.damage = true;
    } else if (arg.starts_with("--")) {
      std::cerr << kUsage;
      return player::kRunBadInput;
    } else {
      config.scripts.push_back(arg);
    }
  }
  if (config.scripts.empty()) {
    std::cerr << kUsage;
    return player::kRunBadInput;
  }
  config.makeSession = [] {
    static std::ostream nowhere(nullptr);  // what the desktop host would open, nobody reads
    return std::make_unique<desktop::Session>(player::Display::Headless, nowhere);
  };
  player::catchStopSignals();
  return player::runAssetSweep(config, std::cout);
}
