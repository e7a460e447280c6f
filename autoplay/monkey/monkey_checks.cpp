/*
 * Judges the game after one event by three checks run in order, where the first fault found ends
 * the round. The scene and the settings file are judged afresh each time, while the input check
 * keeps offSince_ between calls, so it measures one unbroken stretch without input.
 */
#include "autoplay/monkey/monkey_checks.h"

#include <sys/stat.h>

#include "engine/engine.h"
#include "engine/file_io.h"
#include "engine/layer.h"
#include "engine/store.h"

namespace player {

namespace {

// Whether any node of the tree listens for a touch or the back key and is switched on.
bool listening(const eng::Node& node) {
  for (const auto& l : node.touchListeners())
    if (l->enabled) return true;
  for (const auto& l : node.keyListeners())
    if (l->enabled) return true;
  for (const auto& child : node.children())
    if (listening(*child)) return true;
  return false;
}

}  // namespace

std::optional<std::string> MonkeyChecks::after(bool inBackground) {
  // Must come first: input() names the main layer's game class in its message without testing for
  // null, which holds only once scene() has passed.
  if (auto bad = scene()) return bad;
  if (auto bad = input(inBackground)) return bad;
  return store();
}

std::optional<std::string> MonkeyChecks::scene() const {
  const eng::Scene* scene = eng::engine().runningScene();
  if (!scene) return "scene: none is running";
  const eng::Node* layer = scene->mainLayer();
  if (!layer || !layer->gameClass())
    return std::string("scene: the running scene is not one of the game's but a bare ") +
           (layer ? layer->kind() : scene->kind());
  return std::nullopt;
}

std::optional<std::string> MonkeyChecks::input(bool inBackground) {
  auto& e = eng::engine();
  const eng::Scene* scene = e.runningScene();
  // A running transition counts as input off, even with listeners enabled.
  const bool on = e.dispatchEnabled() && !e.transition() && scene && listening(*scene);
  if (on || inBackground) {
    offSince_.reset();
    return std::nullopt;
  }
  // The clock starts at the first check that finds input off, not at the moment it went off. First
  // seen at 5.0, it passes at 15.0 (off is 10) and is reported at 15.5 as "10 s", since int() cuts
  // the fraction.
  if (!offSince_) offSince_ = e.time();
  const double off = e.time() - *offSince_;
  if (off <= kLongestInputOff) return std::nullopt;
  return "input: off for " + std::to_string(int(off)) + " s in " + scene->mainLayer()->gameClass() +
         (e.dispatchEnabled() ? " (every listener is switched off)" : " (the dispatch is off)");
}

std::optional<std::string> MonkeyChecks::store() const {
  const std::string& path = eng::engine().store().path();
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;  // nothing flushed yet
  std::string why;
  const auto text = eng::readFile(path, eng::SettingsStore::kMaxFileBytes, why);
  if (!text) return "store: " + path + " cannot be read back: " + why;
  const eng::ParsedSettings parsed = eng::parseSettings(*text);
  if (!parsed.whole || !parsed.object) return "store: " + path + " is not a settings object";
  // Only the first dropped key is named, though there may be more.
  if (!parsed.dropped.empty())
    return "store: " + path + " has a bad value for " + parsed.dropped.front().key;
  return std::nullopt;
}

}  // namespace player
