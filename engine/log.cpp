/*
 * Keeps log lines in a bounded queue and echoes them to standard error; logf formats a line, then
 * hands it to write on the running engine's log.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/engine.h"

namespace eng {

namespace {
const char* levelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug:
      return "D";
    case LogLevel::Info:
      return "I";
    case LogLevel::Warn:
      return "W";
    case LogLevel::Error:
      return "E";
  }
  return "?";
}
}  // namespace

void Log::write(LogLevel level, const std::string& tag, const std::string& text) {
  // Making room before the push keeps the queue at kKeptLines at most.
  if (entries_.size() == kKeptLines) {
    entries_.pop_front();
    ++dropped_;
  }
  entries_.push_back({clock_ ? *clock_ : 0.0, tag, level, text});
  if (echo_ && level >= echoFrom_)
    std::fprintf(stderr, "%s/%s: %s\n", levelName(level), tag.c_str(), text.c_str());
}

bool Log::contains(const std::string& text) const {
  for (const auto& e : entries_)
    if (e.text == text) return true;
  return false;
}

void logf(LogLevel level, const char* tag, const char* format, ...) {
  char buf[1024];
  va_list args;
  va_start(args, format);
  // Text longer than 1023 bytes is cut to leave room for the terminator.
  std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  engine().log().write(level, tag, buf);
}

}  // namespace eng
