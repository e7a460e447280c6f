// One playing of monkey events in this process: a headless session of the game, launched again
// whenever the game ends itself (the exit popup), with the checks after every event.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "autoplay/monkey/monkey_checks.h"
#include "player/runner.h"
#include "player/script.h"
#include "player/session.h"

namespace player {

class MonkeyTrial {
 public:
  // The store is a temporary folder kept across launches and removed at the end.
  using SessionMaker = std::function<std::unique_ptr<Session>()>;
  MonkeyTrial(const SessionConfig& config, SessionMaker makeSession);
  ~MonkeyTrial();
  MonkeyTrial(const MonkeyTrial&) = delete;
  MonkeyTrial& operator=(const MonkeyTrial&) = delete;

  // Performs the event, then checks the game; the fault, or nothing.
  std::optional<std::string> play(const Command& c);
  bool inBackground() const { return inBackground_; }
  // Every scene class that has run, and how often the game was launched again.
  const std::set<std::string>& scenesSeen() const { return seen_; }
  int relaunches() const { return relaunches_; }

 private:
  std::optional<std::string> launch();

  SessionConfig config_;
  SessionMaker makeSession_;
  std::ostream quiet_{nullptr};  // the runner's messages go nowhere
  std::unique_ptr<Session> session_;
  std::unique_ptr<CommandPlayer> player_;
  MonkeyChecks checks_;
  std::set<std::string> seen_;
  bool inBackground_ = false;
  int relaunches_ = 0;
};

}  // namespace player
