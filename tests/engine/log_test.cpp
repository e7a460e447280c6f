#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A long run keeps the latest lines in order and counts the ones that made room for them.
TEST(Log, KeepsTheLatestLinesAndCountsTheRest) {
  eng::Log log;
  log.setEcho(false);
  const size_t extra = 2500;
  for (size_t i = 0; i < eng::Log::kKeptLines + extra; ++i)
    log.write(eng::LogLevel::Info, "t", std::to_string(i));
  ASSERT_EQ(log.entries().size(), eng::Log::kKeptLines);
  EXPECT_EQ(log.dropped(), extra);
  EXPECT_EQ(log.entries().front().text, std::to_string(extra));
  EXPECT_EQ(log.entries().back().text, std::to_string(eng::Log::kKeptLines + extra - 1));
  EXPECT_FALSE(log.contains("0"));
  log.clear();
  EXPECT_EQ(log.dropped(), 0u);
}

}  // namespace
