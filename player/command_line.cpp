/*
 * Turns the command's words into a request and the request into an exit status. readRequest yields
 * either a request to play or a status that ends the program. applyOptions must run before play,
 * since the launch reads the session's config.
 */
#include "player/command_line.h"

#include <ostream>

#include "player/player_loop.h"
#include "player/stop_signals.h"

namespace player {

std::variant<Request, int> readRequest(const std::vector<std::string>& args, std::ostream& out,
                                       std::ostream& err) {
  const auto parsed = parseOptions(args);
  if (const auto* bad = std::get_if<OptionsError>(&parsed)) {
    err << "wedding: " << bad->message << '\n';
    return kRunBadInput;
  }
  Request request{std::get<Options>(parsed), std::nullopt};
  // Help comes before version and before the clash test, but a parse error anywhere on the line
  // has already won.
  if (request.options.help) {
    out << usageText();
    return kRunOk;
  }
  if (request.options.version) {
    out << "wedding " << WEDDING_VERSION << '\n';
    return kRunOk;
  }
  if (request.options.monkey > 0 && !request.options.script.empty()) {
    err << "wedding: --monkey and --script cannot go together\n";
    return kRunBadInput;
  }
  if (!request.options.script.empty()) {
    auto loaded = loadScript(request.options.script);
    if (const auto* bad = std::get_if<ScriptError>(&loaded)) {
      err << bad->message << '\n';
      return kRunBadInput;
    }
    request.script = std::get<Script>(std::move(loaded));
  }
  return request;
}

void applyOptions(const Options& options, SessionConfig& config) {
  if (options.window) config.window = *options.window;
  // A seed of 0 counts as given, because the test is on the optional and not on its number.
  if (options.seed) config.seed = options.seed;
  if (!options.assets.empty()) config.assets = options.assets;
  if (!options.pack.empty()) config.pack = options.pack;
  if (!options.store.empty()) config.store = options.store;
  if (!options.frameTimes.empty()) config.frameTimes = options.frameTimes;
  config.fullscreen = config.fullscreen || options.fullscreen;
  config.verbose = config.verbose || options.verbose;
}

int play(Session& session, const Request& request, std::ostream& err) {
  // A script launches the session with its own command, so only a plain run launches here.
  if (request.script) return statusAfterRun(runScript(session, *request.script, err));
  if (auto bad = session.launch()) {
    err << "wedding: " << *bad << '\n';
    return kRunBadInput;
  }
  return statusAfterRun(runPlayer(session));
}

}  // namespace player
