#include "autoplay/asset_sweep.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <type_traits>
#include <variant>

#include "app/game_globals.h"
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

// The game's process-wide variables as the sweep found them: every run starts from them, as a
// fresh process would, and not with the bride's look (say) that the run before it chose.
class FreshGlobals {
 public:
  FreshGlobals() {
    for (const GameGlobal& g : gameGlobals())
      values_.push_back(std::visit([](auto* v) -> Value { return *v; }, g.value));
  }
  void restore() const {
    for (size_t i = 0; i < values_.size(); ++i)
      std::visit([&](auto* v) { *v = std::get<std::remove_pointer_t<decltype(v)>>(values_[i]); },
                 gameGlobals()[i].value);
  }

 private:
  using Value = std::variant<int, bool>;
  std::vector<Value> values_;
};

// Plays the script on the pack given (null: the one a fresh engine reads). Screenshots and
// dumps only write files; the sweep leaves them out.
Played play(const SweepConfig& config, const Script& script, const eng::AssetSourcePtr& pack) {
  static const FreshGlobals fresh;
  fresh.restore();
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

// How a name's file is taken away for a run: hidden, or in damage mode emptied, cut to a third
// and replaced by noise of its size, in turn.
struct Spoil {
  const char *before, *after;  // what a failure says around the name
  // The bytes put in the file's place; nullopt hides it.
  std::optional<std::string> (*bytes)(const std::string& name, const std::string& original);
};

const std::vector<Spoil> kHiding{{"without ", "", [](const std::string&, const std::string&) {
                                    return std::optional<std::string>();
                                  }}};

const std::vector<Spoil> kDamaging{
    {"with ", " emptied",
     [](const std::string&, const std::string&) { return std::optional<std::string>(""); }},
    {"with ", " cut to a third",
     [](const std::string&, const std::string& original) {
       return std::optional<std::string>(original.substr(0, original.size() / 3));
     }},
    {"with ", " replaced by noise",
     [](const std::string& name, const std::string& original) {
       std::mt19937 random(unsigned(std::hash<std::string>()(name)));
       std::string noise(original.size(), '\0');
       for (char& c : noise) c = char(random());
       return std::optional<std::string>(noise);
     }},
};

constexpr size_t kLargestOriginal = 64u << 20;

// Sweeps one script; the number of runs that failed, or -1 when the whole run already fails.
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
  const std::vector<Spoil>& spoils = config.damage ? kDamaging : kHiding;
  int failures = 0;
  for (const std::string& name : names) {
    std::string why;
    const std::string original =
        config.damage ? pack->read(name, kLargestOriginal, why).value_or("") : "";
    for (const Spoil& spoil : spoils) {
      if (stopSignal()) break;
      if (auto bytes = spoil.bytes(name, original))
        changed->replace(name, std::move(*bytes));
      else
        changed->hide(name);
      why = fault(whole, play(config, script, changed), name);
      changed->restore(name);
      ++swept;
      if (why.empty()) continue;
      ++failures;
      out << script.file << ": " << spoil.before << name << spoil.after << ", " << why
          << (why.back() == '\n' ? "" : "\n");
    }
  }
  out << script.file << ": " << names.size() << " of " << whole.found.size() << " names "
      << (config.damage ? "damaged three ways" : "hidden") << " one at a time, " << failures
      << " failures\n";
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
  out << "sweep: " << swept << " runs over " << config.scripts.size() << " scripts, " << failures
      << " failures\n";
  return broken || failures > 0 ? kRunExpectationFailed : kRunOk;
}

}  // namespace player
