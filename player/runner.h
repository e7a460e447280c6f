// Plays a parsed script against a session, on the session's fixed 1/60 s clock. Every touch
// phase is followed by one frame, so consecutive phases arrive one frame apart.
#pragma once

#include <iosfwd>

#include "player/script.h"
#include "player/session.h"

namespace player {

// Exit statuses of a run.
constexpr int kRunOk = 0;
constexpr int kRunExpectationFailed = 1;
constexpr int kRunBadInput = 2;

// Runs every command in turn; messages go to err as "FILE:LINE: message". Stops early (with
// status 0) when the game ends itself.
int runScript(Session& session, const Script& script, std::ostream& err);

}  // namespace player
