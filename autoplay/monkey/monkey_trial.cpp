/*
 * Plays commands on a session that is launched lazily, by the first play() or by the next one
 * after the game has ended. The settings folder, the scenes seen and the relaunch count outlive
 * each session; the player, the background flag and the input-off clock start anew with it.
 */
#include "autoplay/monkey/monkey_trial.h"

#include <cstdlib>
#include <filesystem>

#include "engine/engine.h"

namespace player {

namespace fs = std::filesystem;

MonkeyTrial::MonkeyTrial(const SessionConfig& config, SessionMaker makeSession)
    : config_(config), makeSession_(std::move(makeSession)) {
  std::string pattern = (fs::temp_directory_path() / "wedding-monkey-XXXXXX").string();
  // mkdtemp writes the finished name over the X's in pattern, so pattern is the real folder only
  // after the call succeeds.
  if (::mkdtemp(pattern.data())) config_.store = pattern;
}

MonkeyTrial::~MonkeyTrial() {
  // The player was built on *session_, so it goes first.
  player_.reset();
  session_.reset();
  std::error_code ec;
  if (!config_.store.empty()) fs::remove_all(config_.store, ec);
}

std::optional<std::string> MonkeyTrial::launch() {
  player_.reset();
  session_.reset();  // the old session goes before the new one resets the engine
  session_ = makeSession_();
  session_->config = config_;
  if (auto bad = session_->launch()) return "launch: " + *bad;
  player_ = std::make_unique<CommandPlayer>(*session_, "monkey", quiet_);
  inBackground_ = false;
  checks_.relaunched();
  return std::nullopt;
}

std::optional<std::string> MonkeyTrial::play(const Command& c) {
  if (!session_ || eng::engine().ended()) {
    // The very first launch finds no session and is not counted as a relaunch.
    if (session_) ++relaunches_;
    if (auto bad = launch()) return bad;
  }
  if (c.op == Op::Background) inBackground_ = true;
  if (c.op == Op::Foreground) inBackground_ = false;
  player_->perform(c);
  if (eng::engine().ended()) return std::nullopt;  // the exit popup's yes: launched again next
  seen_.insert(session_->sceneName());
  return checks_.after(inBackground_);
}

}  // namespace player
