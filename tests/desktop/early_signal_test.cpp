// The player program started with a stop signal already waiting for it: pending but blocked, as
// if it came before the program could catch anything (a timed signal would make a flaky test).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/harness/harness.h"

namespace {

TEST(PlayerProgram, AStopSignalBeforeMainEndsTheRunAsACaughtOneDoes) {
  const std::string folder = testkit::makeTempFolder();
  const std::string script = folder + "/long.script";
  std::ofstream(script) << "launch\nwait 60\n";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &term, nullptr);
    ::raise(SIGTERM);
    ::execl(WEDDING_PROGRAM, "wedding", "--headless", "--script", script.c_str(), "--store",
            folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  testkit::removeFolder(folder);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}

}  // namespace
