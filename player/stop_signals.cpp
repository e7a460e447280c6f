#include "player/stop_signals.h"

#include <signal.h>

#include <csignal>
#include <cstdio>

#include "engine/engine.h"

namespace player {

namespace {

volatile std::sig_atomic_t caught = 0;

void onStop(int signal) {
  caught = signal;
}

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the second one is not caught
  sigset_t stops;
  sigemptyset(&stops);
  for (int signal : {SIGTERM, SIGINT}) {
    ::sigaction(signal, &action, nullptr);
    sigaddset(&stops, signal);
  }
  // A parent may have started us with them blocked; one already pending arrives now.
  ::sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

int stopSignal() {
  return caught;
}

void forgetStopSignal() {
  caught = 0;
}

int statusAfterRun(int status) {
  const int signal = caught;
  if (signal == 0) return status;
  // A run that never opened a store (the monkey's parent, say) has none of its own to write.
  if (eng::engine().hasStore()) eng::engine().store().flush();
  std::fprintf(stderr, "wedding: stopped by %s\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
  return 128 + signal;
}

}  // namespace player
