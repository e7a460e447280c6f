/*
 * Gathers the session's recordings and the engine's live state into one JSON tree and writes it as
 * text. dumpState works out when the session began on the engine's clock, then hands that moment
 * to the helpers that list effects, host calls and log lines, so their times share one zero. The
 * scene part comes from dumpNode, which calls itself for the children. writeDump turns the result
 * into a file and reports failure through its return value.
 */
#include "player/state_dump.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/game_globals.h"
#include "engine/audio/recording_audio.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress.h"
#include "engine/sprite.h"

namespace player {

using nlohmann::json;

namespace {

// Times to the microsecond: frame steps add up with rounding noise that means nothing.
double seconds(double t) {
  // For example 0.1 + 0.2, held as 0.30000000000000004, comes out as 0.3.
  return std::round(t * 1e6) / 1e6;
}

// The floats are stored as doubles, so 0.1f is written as 0.10000000149011612; readers should
// compare with a tolerance.
json pair(float a, float b) {
  return json::array({a, b});
}
json box(const eng::Rect& r) {
  return json::array({r.origin.x, r.origin.y, r.size.width, r.size.height});
}
json nullable(const char* s) {
  // A json string can't be built from a null pointer, so null has to be tested first and becomes a
  // JSON null.
  return s ? json(s) : json(nullptr);
}

// Touch listeners come first, then key listeners. Disabled ones are listed too, with their flag.
json listeners(const eng::Node& node) {
  json out = json::array();
  for (const auto& l : node.touchListeners())
    out.push_back({{"type", "touch"}, {"enabled", l->enabled}});
  for (const auto& l : node.keyListeners())
    out.push_back({{"type", "key"}, {"enabled", l->enabled}});
  return out;
}

// The fields only some engine types have.
void addKindFields(const eng::Node& node, json& out) {
  // Picture and flip are written for every node, so readers can rely on both keys; a sprite with
  // an empty picture name keeps the null. The text, percentage and emitting keys appear only on
  // nodes of the matching type.
  out["picture"] = nullptr;
  if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) {
    if (!sprite->pictureName().empty()) out["picture"] = sprite->pictureName();
    out["flip"] = json::array({sprite->flipX(), sprite->flipY()});
  } else {
    out["flip"] = json::array({false, false});
  }
  if (const auto* label = dynamic_cast<const eng::Label*>(&node)) out["text"] = label->text();
  if (const auto* progress = dynamic_cast<const eng::Progress*>(&node))
    out["percentage"] = progress->percentage();
  if (const auto* particles = dynamic_cast<const eng::ParticleSystem*>(&node))
    out["emitting"] = particles->emitting();
}

json globals() {
  json out = json::object();
  // The variant holds pointers, so the value written is the one the global has at the moment of
  // the dump.
  for (const GameGlobal& g : gameGlobals()) std::visit([&](auto* p) { out[g.name] = *p; }, g.value);
  return out;
}

json store() {
  // A json object keeps its keys sorted, so the order of the store's own container doesn't show in
  // the dump.
  json out = json::object();
  for (const auto& [key, value] : eng::engine().store().values())
    std::visit([&](auto v) { out[key] = v; }, value);
  return out;
}

json music(const eng::RecordingAudio& audio) {
  // No music on record gives null rather than an object; a record that isn't playing still gives
  // the object, with playing false.
  if (!audio.music()) return nullptr;
  const auto& m = *audio.music();
  return {{"name", m.name}, {"loop", m.loop}, {"playing", m.playing}};
}

json effects(const eng::RecordingAudio& audio, double launch) {
  json out = json::array();
  for (const auto& e : audio.effects())
    out.push_back({{"t", seconds(e.time - launch)},
                   {"name", e.name},
                   {"loop", e.loop},
                   {"id", e.id},
                   {"playing", e.playing()}});
  return out;
}

json hostCalls(const std::vector<RecordedHost::Call>& calls, double launch) {
  json out = json::array();
  for (const auto& c : calls) out.push_back({{"t", seconds(c.time - launch)}, {"call", c.method}});
  return out;
}

json logLines(double launch) {
  json out = json::array();
  for (const auto& l : eng::engine().log().entries())
    out.push_back({{"t", seconds(l.time - launch)}, {"tag", l.tag}, {"text", l.text}});
  return out;
}

}  // namespace

// Goes down the whole subtree depth first, hidden nodes included. The world box is the node's
// content rectangle, with its corner at 0,0, taken through the node-to-world transform.
json dumpNode(const eng::Node& node) {
  json out = {
      {"kind", node.kind()},
      {"class", nullable(node.gameClass())},
      {"tag", node.tag()},
      {"z", node.z()},
      {"pos", pair(node.position().x, node.position().y)},
      {"anchor", pair(node.anchor().x, node.anchor().y)},
      {"size", pair(node.contentSize().width, node.contentSize().height)},
      {"scale", pair(node.scaleX(), node.scaleY())},
      {"rotation", node.rotation()},
      {"opacity", node.opacity()},
      {"color", json::array({node.color().r, node.color().g, node.color().b})},
      {"visible", node.visible()},
      {"actions", node.runningActions()},
      {"box", box(node.boundingBox())},
      {"world", box(node.nodeToWorld().apply(
                    eng::Rect{0, 0, node.contentSize().width, node.contentSize().height}))},
  };
  addKindFields(node, out);
  // The key is left out when the node has no listeners, so readers must allow for its absence.
  if (!node.touchListeners().empty() || !node.keyListeners().empty())
    out["listeners"] = listeners(node);
  json children = json::array();
  for (const auto& child : node.children()) children.push_back(dumpNode(*child));
  out["children"] = std::move(children);
  return out;
}

json dumpState(const Session& session) {
  auto& e = eng::engine();
  // Recorded times are on the engine's clock. With the engine at 12.5 and the session 10 seconds
  // old, launch is 2.5, and an effect recorded at 4 is listed at 1.5.
  const double launch = e.time() - session.sinceLaunch();
  const auto& audio = session.audioRecord();
  const eng::View& view = e.view();
  // There may be no running scene; root is then null and the rest of the dump is still produced.
  const eng::Scene* scene = e.runningScene();
  return {
      {"time", seconds(session.sinceLaunch())},
      {"scene", session.sceneName()},
      {"transition", e.transition() != nullptr},
      {"dispatch", e.dispatchEnabled()},
      {"window", pair(e.windowSize().width, e.windowSize().height)},
      {"design", pair(view.designSize().width, view.designSize().height)},
      {"globals", globals()},
      {"store", store()},
      {"volumes", {{"music", audio.musicVolume()}, {"effects", audio.effectsVolume()}}},
      {"music", music(audio)},
      {"effects", effects(audio, launch)},
      {"host", hostCalls(session.hostCalls(), launch)},
      {"log", logLines(launch)},
      {"log_dropped", e.log().dropped()},
      {"missing", e.assets().missing()},
      {"root", scene ? dumpNode(*scene) : json(nullptr)},
  };
}

std::optional<std::string> writeDump(const Session& session, const std::string& path) {
  std::error_code ec;
  // A bare file name has an empty parent and needs no directory. An error from creating
  // directories isn't reported here; if the directory is really missing, opening the file fails
  // and the check at the end catches it.
  if (auto parent = std::filesystem::path(path).parent_path(); !parent.empty())
    std::filesystem::create_directories(parent, ec);
  std::ofstream out(path, std::ios::trunc);
  // With the replace handler, bytes that aren't valid UTF-8 become the replacement character; the
  // default handler would throw and lose the dump.
  out << dumpState(session).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Closing flushes what is still buffered, so the check has to follow it: a full disk may show up
  // only here.
  out.close();
  if (!out) return "dump: cannot write " + path;
  return std::nullopt;
}

}  // namespace player
