/*
 * Reads the settings file into a map when the store is built, answers lookups from that map, and
 * writes it back only on flush. Damage is logged instead of reported to the caller: the store
 * starts with the values that could be kept, or with none. Nothing here takes a lock, so threads
 * sharing a store must bring their own.
 */
#include "engine/store.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/file_io.h"
#include "engine/log.h"

namespace eng {

namespace {

// The first free "<path>.corrupt", "<path>.corrupt-2" …, so no earlier copy is overwritten.
std::string asideName(const std::string& path) {
  // rename would silently replace an existing file, so a free name is looked for first: with
  // ".corrupt" and ".corrupt-2" taken, the result ends in ".corrupt-3".
  std::string name = path + ".corrupt";
  for (int i = 2; ::access(name.c_str(), F_OK) == 0; ++i)
    name = path + ".corrupt-" + std::to_string(i);
  return name;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  load();
}

void SettingsStore::load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;  // no file yet: an empty store
  std::string why;
  const auto text = readFile(path_, SettingsStore::kMaxFileBytes, why);
  if (!text && !std::filesystem::is_regular_file(path_, ec)) {
    // A FIFO or a device is left where it is; the next flush puts a file in its place.
    logf(LogLevel::Error, "store", "settings file %s cannot be read (%s); starting empty",
         path_.c_str(), why.c_str());
    return;
  }
  // Blank text is caught before parsing, which would find no object in it and set aside a copy
  // holding nothing.
  if (text && text->find_first_not_of(" \t\r\n") == std::string::npos) {
    logf(LogLevel::Error, "store", "settings file %s is empty; starting empty", path_.c_str());
    return;
  }
  ParsedSettings parsed = text ? parseSettings(*text) : ParsedSettings{};
  // No object means the read failed, the JSON is something else such as a list, or the damaged
  // text gave no usable pair. An intact "{}" does count as an object and loads as an empty store.
  if (!parsed.object) {
    moveAside(text ? "is unreadable" : "cannot be read (" + why + ")");
    return;
  }
  // For a file cut to {"a":1,"b": the pair a = 1 is kept and b is dropped as cut off, so the code
  // goes on to log both and copy the file.
  values_ = std::move(parsed.values);
  if (parsed.whole && parsed.dropped.empty()) return;
  if (!parsed.whole)
    logf(LogLevel::Error, "store", "settings file %s is damaged; read pair by pair", path_.c_str());
  for (const DroppedSetting& d : parsed.dropped)
    logf(LogLevel::Error, "store", "settings file %s: dropped \"%s\", %s", path_.c_str(),
         d.key.c_str(), d.why);
  // The file itself stays until the next flush rewrites it with what was kept.
  const std::string aside = asideName(path_);
  if (std::filesystem::copy_file(path_, aside, ec))
    logf(LogLevel::Error, "store", "settings file %s: kept %zu %skeys; a copy is kept as %s",
         path_.c_str(), values_.size(), parsed.dropped.empty() ? "" : "other ", aside.c_str());
  else
    logf(LogLevel::Error, "store",
         "settings file %s: kept %zu %skeys; no copy could be kept as %s: %s", path_.c_str(),
         values_.size(), parsed.dropped.empty() ? "" : "other ", aside.c_str(),
         ec.message().c_str());
}

// Leaves values_ untouched, so the store stays empty. After a successful rename nothing is left at
// path_, and the next load takes it for a first start.
void SettingsStore::moveAside(const std::string& what) {
  const std::string aside = asideName(path_);
  if (std::rename(path_.c_str(), aside.c_str()) == 0)
    logf(LogLevel::Error, "store", "settings file %s %s; kept as %s, starting empty", path_.c_str(),
         what.c_str(), aside.c_str());
  else
    logf(LogLevel::Error, "store",
         "settings file %s %s and could not be moved aside as %s (%s); starting empty, and the "
         "next flush that succeeds replaces it",
         path_.c_str(), what.c_str(), aside.c_str(), std::strerror(errno));
}

bool SettingsStore::boolValue(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* b = std::get_if<bool>(&it->second)) return *b;
  // The variant holds only a bool or a float, so this get cannot throw. A number in the file thus
  // works as a flag: 0 is false, 0.5 is true.
  return std::get<float>(it->second) != 0;
}

float SettingsStore::floatValue(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return std::get<bool>(it->second) ? 1.0f : 0.0f;
}

void SettingsStore::setFloat(const std::string& key, float v) {
  // JSON has no infinity or NaN: written, it would come back as null and cost the whole key.
  if (!std::isfinite(v)) {
    logf(LogLevel::Error, "store", "\"%s\" not stored: %g is not a finite number", key.c_str(),
         double(v));
    // A value stored earlier under the key stays.
    return;
  }
  values_[key] = v;
}

// A failed write leaves values_ as it was, so a later call can try again with the same content.
bool SettingsStore::flush() {
  std::string why;
  if (writeFileAtomically(path_, formatSettings(values_), why)) return true;
  logf(LogLevel::Error, "store", "could not write %s: %s", path_.c_str(), why.c_str());
  return false;
}

}  // namespace eng
