// One playing of monkey events in this process: a headless session of the game, launched again
// whenever the game ends itself (the exit popup), with the checks after every event.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "desktop/monkey_checks.h"
#include "desktop/runner.h"
#include "desktop/script.h"
#include "desktop/session.h"

namespace desktop {

class MonkeyTrial {
 public:
  // The store is a temporary folder kept across launches and removed at the end.
  explicit MonkeyTrial(const SessionConfig& config);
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
  std::ostream quiet_{nullptr};  // what the desktop host prints goes nowhere
  std::unique_ptr<Session> session_;
  std::unique_ptr<CommandPlayer> player_;
  MonkeyChecks checks_;
  std::set<std::string> seen_;
  bool inBackground_ = false;
  int relaunches_ = 0;
};

}  // namespace desktop
