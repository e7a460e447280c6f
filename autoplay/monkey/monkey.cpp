#include "autoplay/monkey/monkey.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <vector>

#include "autoplay/monkey/monkey_moves.h"
#include "autoplay/monkey/monkey_trial.h"
#include "player/runner.h"
#include "player/stop_signals.h"

namespace player {

namespace {

// Shrinking replays at most this many events in all (a few minutes), so a fault late in a long
// run still gives its answer soon, and a short prefix is shrunk as far as it goes.
constexpr size_t kReplayBudget = 5'000'000;

// The child tells the parent, one line each: "e <event>" before playing it, "f <index> <fault>"
// when a check fails, "ok <scenes seen>" at the end, "stopped" after a stop signal.
class Reports {
 public:
  explicit Reports(int fd) : out_(::fdopen(fd, "w")) {}
  ~Reports() {
    if (out_) std::fclose(out_);
  }
  Reports(const Reports&) = delete;
  Reports& operator=(const Reports&) = delete;
  void line(const std::string& text) {
    if (!out_) return;
    std::fputs((text + "\n").c_str(), out_);
    std::fflush(out_);  // a crash must not take the last events with it
  }

 private:
  FILE* out_;
};

// The child's whole work: plays the given events (or makes up config.events of them) and
// reports; its exit status is 0 unless it crashes.
void playInChild(const MonkeyConfig& config, const std::vector<Command>* replay, int fd) {
  Reports reports(fd);
  MonkeyTrial trial(config.session, config.makeSession);
  MonkeyMoves moves(config.seed);
  const long count = replay ? long(replay->size()) : config.events;
  for (long i = 0; i < count; ++i) {
    if (stopSignal()) {
      reports.line("stopped");
      return;
    }
    Command c = replay ? (*replay)[size_t(i)] : moves.next(trial.inBackground());
    c.line = int(i + 1);
    reports.line("e " + commandLine(c));
    if (auto fault = trial.play(c)) {
      reports.line("f " + std::to_string(i) + " " + *fault);
      return;
    }
  }
  std::string seen;
  for (const std::string& name : trial.scenesSeen()) seen += " " + name;
  reports.line("ok " + std::to_string(trial.relaunches()) + seen);
}

struct Outcome {
  std::vector<std::string> events;  // as script lines, in the order played
  std::optional<std::string> fault;
  long faultAt = -1;  // the failing event's index
  std::string ok;     // the child's "ok" line, after "ok "
  bool stopped = false;
};

void readReport(const std::string& line, Outcome& o) {
  if (line.starts_with("e ")) {
    o.events.push_back(line.substr(2));
  } else if (line.starts_with("f ")) {
    const size_t blank = line.find(' ', 2);
    o.faultAt = std::stol(line.substr(2, blank - 2));
    o.fault = line.substr(blank + 1);
  } else if (line.starts_with("ok ")) {
    o.ok = line.substr(3);
  } else if (line == "stopped") {
    o.stopped = true;
  }
}

// Runs the child and gathers its reports; a child that dies or exits without a last report
// crashed on the last event it announced.
Outcome runChild(const MonkeyConfig& config, const std::vector<Command>* replay, bool quiet) {
  int pipeFds[2];
  Outcome o;
  if (::pipe(pipeFds) != 0) {
    o.fault = std::string("monkey: no pipe: ") + std::strerror(errno);
    return o;
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    if (quiet) {  // a replay's sanitizer report would only repeat the first one
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDERR_FILENO);
    }
    playInChild(config, replay, pipeFds[1]);
    std::exit(0);
  }
  ::close(pipeFds[1]);
  if (child < 0) {
    ::close(pipeFds[0]);
    o.fault = std::string("monkey: cannot fork: ") + std::strerror(errno);
    return o;
  }
  std::string pending;
  char buffer[65536];
  bool told = false;
  for (;;) {
    if (stopSignal() && !told) {
      ::kill(child, SIGTERM);  // it stops at the next event, as the player does
      told = true;
    }
    pollfd in{pipeFds[0], POLLIN, 0};
    if (::poll(&in, 1, 100) <= 0) continue;
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(buffer, size_t(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      readReport(pending.substr(0, end), o);
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  const bool finished = o.fault || !o.ok.empty() || o.stopped;
  if (WIFSIGNALED(status)) {
    o.fault = "crash: killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
              strsignal(WTERMSIG(status)) + ")";
  } else if (WEXITSTATUS(status) != 0 || !finished) {
    o.fault = "crash: exit status " + std::to_string(WEXITSTATUS(status)) +
              " (a sanitizer's report, if any, is above)";
  } else {
    return o;
  }
  o.faultAt = long(o.events.size()) - 1;
  return o;
}

// A check's fault keeps its kind however its numbers change; a crash must be the same crash.
std::string kindOf(const std::string& fault) {
  return fault.starts_with("crash:") ? fault : fault.substr(0, fault.find(':'));
}

// Drops ever smaller runs of events while the same kind of fault still happens, and cuts each
// failing replay at the event that failed.
std::vector<Command> shrink(const MonkeyConfig& config, std::vector<Command> events,
                            const std::string& fault) {
  size_t replayed = 0;
  auto spent = [&] { return replayed >= kReplayBudget || stopSignal(); };
  auto stillFails = [&](std::vector<Command>& candidate) {
    replayed += candidate.size();
    const Outcome o = runChild(config, &candidate, true);
    if (!o.fault || kindOf(*o.fault) != kindOf(fault)) return false;
    if (o.faultAt >= 0) candidate.resize(size_t(o.faultAt) + 1);
    return true;
  };
  for (size_t chunk = events.size() / 2; chunk >= 1 && !spent(); chunk /= 2) {
    for (size_t at = 0; at < events.size() && !spent();) {
      std::vector<Command> candidate(events.begin(), events.begin() + long(at));
      candidate.insert(candidate.end(), events.begin() + long(std::min(at + chunk, events.size())),
                       events.end());
      if (!candidate.empty() && stillFails(candidate))
        events = std::move(candidate);
      else
        at += chunk;
    }
  }
  return events;
}

std::vector<Command> parsed(const std::vector<std::string>& lines) {
  std::string text = "launch\n";
  for (const std::string& l : lines) text += l + "\n";
  auto script = parseScript(text, "monkey");
  auto* ok = std::get_if<Script>(&script);
  if (!ok) return {};
  ok->commands.erase(ok->commands.begin());  // the launch: the trial launches by itself
  return ok->commands;
}

std::string writeScript(const MonkeyConfig& config, const std::vector<Command>& events,
                        const std::string& fault) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("wedding-monkey-seed-" + std::to_string(config.seed) + ".script"))
                               .string();
  std::ofstream out(path, std::ios::trunc);
  out << "# The monkey's shortest failing prefix (seed " << config.seed << "): " << fault << "\n"
      << "window " << config.session.window.width << " " << config.session.window.height << "\n"
      << "seed " << config.seed << "\nlaunch\n";
  for (const Command& c : events) out << commandLine(c) << "\n";
  return out ? path : std::string();
}

}  // namespace

int runMonkey(const MonkeyConfig& config, std::ostream& out) {
  out << "monkey: seed " << config.seed << ", " << config.events << " events" << std::endl;
  const Outcome run = runChild(config, nullptr, false);
  if (run.stopped || (stopSignal() && !run.fault)) {
    out << "monkey: stopped by a signal after " << run.events.size() << " events\n";
    return kRunOk;
  }
  if (!run.fault) {
    const size_t blank = run.ok.find(' ');
    out << "monkey: seed " << config.seed << ": " << config.events << " events, 0 failures; "
        << run.ok.substr(0, blank) << " launches after the exit popup; scenes seen:"
        << (blank == std::string::npos ? "" : run.ok.substr(blank)) << "\n";
    return kRunOk;
  }
  out << "monkey: seed " << config.seed << ": event " << run.faultAt + 1 << " of " << config.events
      << " failed: " << *run.fault << std::endl;
  std::vector<std::string> prefix(run.events.begin(),
                                  run.events.begin() + std::max(0L, run.faultAt + 1));
  const std::vector<Command> shortest = shrink(config, parsed(prefix), *run.fault);
  const std::string file = writeScript(config, shortest, *run.fault);
  out << "monkey: the shortest failing prefix found has " << shortest.size() << " events"
      << (file.empty() ? "" : "; as a script: " + file) << "\n";
  constexpr size_t kShown = 40;
  for (size_t i = 0; i < shortest.size() && i < kShown; ++i)
    out << "  " << commandLine(shortest[i]) << "\n";
  if (shortest.size() > kShown) out << "  ...\n";
  return kRunExpectationFailed;
}

}  // namespace player
