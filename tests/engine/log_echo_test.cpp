#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

using eng::LogLevel;

// The terminal gets the lines from the echo's level up; the log keeps every line for the dump.
TEST(LogEcho, EchoesFromItsLevelUpAndKeepsEveryLine) {
  struct Case {
    const char* what;
    bool echo;
    LogLevel from;
    const char* echoed;
  };
  const Case cases[] = {
      {"every line", true, LogLevel::Debug, "D/t: d\nI/t: i\nW/t: w\nE/t: e\n"},
      {"warnings and errors", true, LogLevel::Warn, "W/t: w\nE/t: e\n"},
      {"no echo", false, LogLevel::Debug, ""},
  };
  for (const Case& c : cases) {
    eng::Log log;
    log.setEcho(c.echo);
    log.setEchoFrom(c.from);
    testing::internal::CaptureStderr();
    log.write(LogLevel::Debug, "t", "d");
    log.write(LogLevel::Info, "t", "i");
    log.write(LogLevel::Warn, "t", "w");
    log.write(LogLevel::Error, "t", "e");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.echoed) << c.what;
    EXPECT_EQ(log.entries().size(), 4u) << c.what;
  }
}

}  // namespace
