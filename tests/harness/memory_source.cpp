/*
 * Serves assets from a map of names to shared, constant byte strings guarded by one mutex. Both
 * size and open go through find, which holds the lock only while it copies a shared pointer, so
 * reading the bytes needs no lock.
 */
#include "tests/harness/memory_source.h"

#include "engine/log.h"
#include "engine/sources/byte_stream.h"

namespace testkit {

using namespace eng;

namespace {
// Each pack file is well under this; a copy is never meant to hold anything larger.
constexpr size_t kMaxCopiedBytes = 256u << 20;
}  // namespace

std::shared_ptr<MemorySource> MemorySource::copyOf(const AssetSource& from,
                                                   const std::vector<std::string>& names) {
  auto copy = std::make_shared<MemorySource>();
  for (const std::string& name : names) {
    std::string why;
    if (auto bytes = from.read(name, kMaxCopiedBytes, why))
      copy->put(name, std::move(*bytes));
    else
      logf(LogLevel::Warn, "assets", "not copied from %s: %s: %s", from.where().c_str(),
           name.c_str(), why.c_str());
  }
  return copy;
}

void MemorySource::put(const std::string& name, std::string bytes) {
  std::lock_guard lock(mutex_);
  // A new string replaces the map's pointer rather than the old bytes being changed, so whoever
  // holds the earlier share keeps reading the earlier content.
  files_[name] = std::make_shared<const std::string>(std::move(bytes));
}

void MemorySource::erase(const std::string& name) {
  std::lock_guard lock(mutex_);
  files_.erase(name);
}

// Null means the name is unknown; an empty file gives a pointer to an empty string, so size
// reports 0 for it and not nullopt.
MemorySource::Bytes MemorySource::find(const std::string& name) const {
  std::lock_guard lock(mutex_);
  const auto it = files_.find(name);
  return it == files_.end() ? nullptr : it->second;
}

std::optional<size_t> MemorySource::size(const std::string& name) const {
  if (Bytes b = find(name)) return b->size();
  return std::nullopt;
}

SDL_RWops* MemorySource::open(const std::string& name, std::string& why) const {
  Bytes b = find(name);
  if (!b) {
    why = "not found";
    return nullptr;
  }
  // The stream is given this call's share of the bytes, and a failure to make one is reported
  // through SDL's error text.
  SDL_RWops* in = streamOver(std::move(b));
  if (!in) why = SDL_GetError();
  return in;
}

}  // namespace testkit
