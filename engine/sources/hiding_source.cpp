/*
 * Answers for a hidden name as if it were absent, without asking the source underneath, and passes
 * other names on. The mutex guards only the set and is released before shown_ is called.
 */
#include "engine/sources/hiding_source.h"

namespace eng {

void HidingSource::hide(const std::string& name) {
  std::lock_guard lock(mutex_);
  hidden_.insert(name);
}

void HidingSource::show(const std::string& name) {
  std::lock_guard lock(mutex_);
  hidden_.erase(name);
}

bool HidingSource::hidden(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return hidden_.count(name) > 0;
}

std::optional<size_t> HidingSource::size(const std::string& name) const {
  return hidden(name) ? std::nullopt : shown_->size(name);
}

SDL_RWops* HidingSource::open(const std::string& name, std::string& why) const {
  if (!hidden(name)) return shown_->open(name, why);
  why = "not found";
  return nullptr;
}

}  // namespace eng
