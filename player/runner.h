// Plays a parsed script against a session, on the session's fixed 1/60 s clock. Every touch
// phase is followed by one frame, so consecutive phases arrive one frame apart.
#pragma once

#include <iosfwd>
#include <string>

#include "player/script.h"
#include "player/session.h"

namespace player {

// Exit statuses of a run.
constexpr int kRunOk = 0;
constexpr int kRunExpectationFailed = 1;
constexpr int kRunBadInput = 2;

// Plays one command at a time; the script runner and the monkey share it.
class CommandPlayer {
 public:
  // file names the commands' source in messages.
  CommandPlayer(Session& session, std::string file, std::ostream& err);
  // Performs the command; a status other than kRunOk (with a message) stops a run.
  int perform(const Command& c);
  // "FILE:LINE: " for the command.
  std::string where(const Command& c) const;

 private:
  int fail(const Command& c, const std::string& message, int status = kRunBadInput);
  void phase(eng::TouchPhase p, eng::Vec2 at);
  // Began at the first point, moved frame by frame along each leg, ended at the last point.
  void stroke(const std::vector<eng::Vec2>& points, std::optional<double> seconds);

  Session& s_;
  std::string file_;
  std::ostream& err_;
};

// Runs every command in turn; messages go to err as "FILE:LINE: message". Stops early (with
// status 0) when the game ends itself.
int runScript(Session& session, const Script& script, std::ostream& err);

}  // namespace player
