#include "autoplay/asset_sweep.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "engine/engine.h"
#include "engine/sources/changed_source.h"
#include "player/runner.h"
#include "player/script.h"

namespace player {

namespace {

struct Played {
  int status = kRunOk;
  std::string message;              // the runner's lines, when it failed
  std::vector<std::string> scenes;  // each scene class as it came up
  std::vector<std::string> found, missing;
};

// Plays the script on the pack given (null: the one a fresh engine reads). Screenshots and
// dumps only write files; the sweep leaves them out.
Played play(const SweepConfig& config, const Script& script, const eng::AssetSourcePtr& pack) {
  Played p;
  std::unique_ptr<Session> session = config.makeSession();
  if (pack) eng::engine().assets().setSources({pack});
  std::ostringstream err;
  CommandPlayer player(*session, script.file, err);
  for (const Command& c : script.commands) {
    if (c.op == Op::Screenshot || c.op == Op::Dump) continue;
    p.status = player.perform(c);
    if (p.status != kRunOk) break;
    if (const std::string now = session->sceneName(); p.scenes.empty() || p.scenes.back() != now)
      p.scenes.push_back(now);
    if (eng::engine().ended()) break;
  }
  p.message = err.str();
  p.found = eng::engine().assets().found();
  p.missing = eng::engine().assets().missing();
  return p;
}

std::string joined(const std::vector<std::string>& names) {
  std::string line;
  for (const std::string& n : names) line += (line.empty() ? "" : " ") + n;
  return line;
}

// What is wrong with a run with the name hidden, measured against the whole run; "" if nothing.
std::string fault(const Played& whole, const Played& hidden, const std::string& name) {
  if (hidden.status != kRunOk) return "the script failed: " + hidden.message;
  if (hidden.scenes != whole.scenes)
    return "the scenes went " + joined(hidden.scenes) + " instead of " + joined(whole.scenes);
  if (std::find(hidden.missing.begin(), hidden.missing.end(), name) == hidden.missing.end())
    return "it is not in the missing list";
  return "";
}

// Sweeps one script; the number of names that failed, or -1 when the whole run already fails.
int sweepScript(const SweepConfig& config, const Script& script, const eng::AssetSourcePtr& pack,
                std::ostream& out, size_t& swept) {
  const Played whole = play(config, script, nullptr);
  if (whole.status != kRunOk || !whole.missing.empty()) {
    out << script.file << ": fails with the whole pack: "
        << (whole.status != kRunOk ? whole.message : "missing " + joined(whole.missing) + "\n");
    return -1;
  }
  const std::vector<std::string> names = sweptNames(whole.found, config.sample);
  const auto changed = std::make_shared<eng::ChangedSource>(pack);
  int failures = 0;
  for (const std::string& name : names) {
    if (stopSignal()) break;
    changed->hide(name);
    const std::string why = fault(whole, play(config, script, changed), name);
    changed->restore(name);
    ++swept;
    if (why.empty()) continue;
    ++failures;
    out << script.file << ": without " << name << ", " << why << (why.back() == '\n' ? "" : "\n");
  }
  out << script.file << ": " << names.size() << " of " << whole.found.size()
      << " names hidden one at a time, " << failures << " failures\n";
  return failures;
}

}  // namespace

std::vector<std::string> sweptNames(const std::vector<std::string>& names, size_t sample) {
  if (sample == 0 || sample >= names.size()) return names;
  std::vector<std::string> picked;
  for (size_t i = 0; i < sample; ++i) picked.push_back(names[i * names.size() / sample]);
  return picked;
}

int runAssetSweep(const SweepConfig& config, std::ostream& out) {
  // The generated pack is what a fresh engine reads.
  eng::Engine::reset();
  const std::vector<eng::AssetSourcePtr> sources = eng::engine().assets().sources();
  if (sources.empty()) {
    out << "sweep: the build has no generated pack\n";
    return kRunBadInput;
  }
  size_t swept = 0;
  int failures = 0;
  bool broken = false;
  for (const std::string& file : config.scripts) {
    auto loaded = loadScript(file);
    if (const auto* bad = std::get_if<ScriptError>(&loaded)) {
      out << bad->message << '\n';
      return kRunBadInput;
    }
    const int failed = sweepScript(config, std::get<Script>(loaded), sources.front(), out, swept);
    broken = broken || failed < 0;
    failures += std::max(failed, 0);
  }
  out << "sweep: " << swept << " names hidden over " << config.scripts.size() << " scripts, "
      << failures << " failures\n";
  return broken || failures > 0 ? kRunExpectationFailed : kRunOk;
}

}  // namespace player
