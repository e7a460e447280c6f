// The engine's log: printf-style lines with a tag and a level, kept in memory for tests and
// the state dump, and echoed to standard error from a level up (every line unless told).
#pragma once

#include <string>
#include <vector>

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
  void write(LogLevel level, const std::string& tag, const std::string& text);
  const std::vector<LogEntry>& entries() const { return entries_; }
  bool contains(const std::string& text) const;
  void clear() { entries_.clear(); }
  void setEcho(bool on) { echo_ = on; }
  // Lines below this level stay in the log without being echoed.
  void setEchoFrom(LogLevel least) { echoFrom_ = least; }
  void setClock(const double* seconds) { clock_ = seconds; }

 private:
  std::vector<LogEntry> entries_;
  bool echo_ = true;
  LogLevel echoFrom_ = LogLevel::Debug;
  const double* clock_ = nullptr;
};

// Formats and writes one line to the running engine's log.
void logf(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace eng
