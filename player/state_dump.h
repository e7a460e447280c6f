// The state dump: the game as JSON, for tools and tests to read (the running scene's tree,
// the globals, the store, sounds, host calls, the log and missing assets).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/node.h"
#include "player/session.h"

namespace player {

nlohmann::json dumpState(const Session& session);
// One node and its subtree.
nlohmann::json dumpNode(const eng::Node& node);
// Writes the dump, indented; the reason when the file can't be written.
std::optional<std::string> writeDump(const Session& session, const std::string& path);

}  // namespace player
