// The player's command line, as the desktop program and the Android library's main both read
// it: the options, the script they name, and the run they ask for.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "player/options.h"
#include "player/runner.h"
#include "player/script.h"
#include "player/session.h"

namespace player {

struct Request {
  Options options;
  std::optional<Script> script;
};

// The request, or the exit status when there is nothing to run: --help or --version (printed on
// out), or bad input (one line on err).
std::variant<Request, int> readRequest(const std::vector<std::string>& args, std::ostream& out,
                                       std::ostream& err);
// What the options set in the session's set-up; the rest stays as the platform chose it.
void applyOptions(const Options& options, SessionConfig& config);
// Plays the script, or launches and plays until the window closes; the exit status (a stop
// signal's when one came).
int play(Session& session, const Request& request, std::ostream& err);

}  // namespace player
