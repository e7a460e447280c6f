/*
 * Answers for a name from its entry in a map of changes, and asks the original source when there
 * is none. Both reads go through change(), which copies the entry out under the mutex, so the lock
 * is not held while the original is asked or a stream is built.
 */
#include "engine/sources/changed_source.h"

#include "engine/sources/byte_stream.h"

namespace eng {

void ChangedSource::hide(const std::string& name) {
  std::lock_guard lock(mutex_);
  // An entry with null bytes differs from no entry: it hides the name, and drops any bytes an
  // earlier replace gave it.
  changes_[name] = Change{};
}

void ChangedSource::replace(const std::string& name, std::string bytes) {
  std::lock_guard lock(mutex_);
  changes_[name] = Change{std::make_shared<const std::string>(std::move(bytes))};
}

void ChangedSource::restore(const std::string& name) {
  std::lock_guard lock(mutex_);
  changes_.erase(name);
}

std::optional<ChangedSource::Change> ChangedSource::change(const std::string& name) const {
  std::lock_guard lock(mutex_);
  const auto it = changes_.find(name);
  if (it == changes_.end()) return std::nullopt;
  return it->second;
}

std::optional<size_t> ChangedSource::size(const std::string& name) const {
  const auto changed = change(name);
  if (!changed) return original_->size(name);
  if (!changed->bytes) return std::nullopt;
  return changed->bytes->size();
}

SDL_RWops* ChangedSource::open(const std::string& name, std::string& why) const {
  const auto changed = change(name);
  if (!changed) return original_->open(name, why);
  if (!changed->bytes) {
    why = "not found";
    return nullptr;
  }
  SDL_RWops* in = streamOver(changed->bytes);
  if (!in) why = SDL_GetError();
  return in;
}

}  // namespace eng
