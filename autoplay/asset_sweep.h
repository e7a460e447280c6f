// The missing-asset sweep: each playthrough script is played once with the whole pack, which
// gives the names it uses, then once for each of those names with that one file hidden (the pack
// read through a source that hides it). Every hidden-file run must end as the whole run does:
// the script's expectations hold, the same scenes follow each other, and the hidden name is in
// the missing list. In damage mode each name is instead emptied, cut to a third and replaced by
// noise of its size, in turn, and each of those runs must end the same way.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "player/session.h"

namespace player {

struct SweepConfig {
  std::vector<std::string> scripts;
  // How many of each script's names to hide, spread evenly over them; 0 for every one.
  size_t sample = 0;
  // A fresh headless session with the platform's host, for every run.
  std::function<std::unique_ptr<Session>()> makeSession;
  // Damage each name three ways instead of hiding it.
  bool damage = false;
};

// kRunOk when every run ended as the whole run does; a line for each one that did not.
int runAssetSweep(const SweepConfig& config, std::ostream& out);

// The names to hide out of all of them: every one, or `sample` of them evenly spread.
std::vector<std::string> sweptNames(const std::vector<std::string>& names, size_t sample);

}  // namespace player
