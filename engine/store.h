// The persistent key-value settings store: bools and floats by case-sensitive key, kept in
// one JSON file in the writable folder. A flush replaces the file atomically, so a crash in
// the middle leaves the previous content readable. A damaged file is never lost: a copy is
// set aside, and every well-typed key in it is still read.
#pragma once

#include <cstddef>
#include <string>

#include "engine/store_format.h"

namespace eng {

class SettingsStore {
 public:
  using Value = SettingValue;
  // A handful of keys take a few hundred bytes; anything past this is not our file.
  static constexpr size_t kMaxFileBytes = 1u << 20;

  // Reads the file at path if it exists and is a regular file of at most 1 MB.
  explicit SettingsStore(std::string path);

  bool boolValue(const std::string& key, bool fallback = false) const;
  float floatValue(const std::string& key, float fallback = 0.0f) const;
  void setBool(const std::string& key, bool v) { values_[key] = v; }
  // A value that is not finite is logged and not stored.
  void setFloat(const std::string& key, float v);
  // Writes every value to disk; false (and one log line) when the file can't be written.
  bool flush();

  const Settings& values() const { return values_; }
  const std::string& path() const { return path_; }

 private:
  void load();
  // Sets an unreadable file aside, saying what is wrong with it and whether that worked.
  void moveAside(const std::string& what);
  std::string path_;
  Settings values_;
};

}  // namespace eng
