// The engine's log: printf-style lines with a tag and a level, echoed to standard error from a
// level up (every line unless told). The latest kKeptLines stay in memory for tests and the
// state dump; older ones are only counted, so a long run holds a bounded log.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warn, Error };

struct LogEntry {
  double time;  // engine seconds when written
  std::string tag;
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static constexpr size_t kKeptLines = 10000;

  void write(LogLevel level, const std::string& tag, const std::string& text);
  const std::deque<LogEntry>& entries() const { return entries_; }
  // Lines that left the memory to make room for later ones.
  size_t dropped() const { return dropped_; }
  bool contains(const std::string& text) const;
  void clear() {
    entries_.clear();
    dropped_ = 0;
  }
  void setEcho(bool on) { echo_ = on; }
  // Lines below this level stay in the log without being echoed.
  void setEchoFrom(LogLevel least) { echoFrom_ = least; }
  void setClock(const double* seconds) { clock_ = seconds; }

 private:
  std::deque<LogEntry> entries_;
  size_t dropped_ = 0;
  bool echo_ = true;
  LogLevel echoFrom_ = LogLevel::Debug;
  const double* clock_ = nullptr;
};

// Formats and writes one line to the running engine's log.
void logf(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace eng
