/*
 * Finds files by name through an ordered list of sources and caches the pictures made from them.
 * Opening, reading and picture loading go through sourceOf(), so the order of the sources decides
 * which file wins. picture() asks its cache first, so changing the sources leaves names already
 * cached as they were. Failures gather in missing_, one entry per name, whether they show at
 * lookup or in a later decode.
 */
#include "engine/assets.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/picture_file.h"

namespace eng {

AssetSourcePtr Assets::sourceOf(const std::string& name) const {
  // Names are plain file names; anything that climbs out of a folder is not an asset.
  if (name.empty() || name.find("..") != std::string::npos || name[0] == '/') return nullptr;
  for (const auto& source : sources_) {
    if (!source->exists(name)) continue;
    // The set keeps a repeated name out of the list, which holds the order.
    if (foundNames_.insert(name).second) found_.push_back(name);
    return source;
  }
  return nullptr;
}

SDL_RWops* Assets::open(const std::string& name, std::string& why) const {
  if (AssetSourcePtr source = sourceOf(name)) return source->open(name, why);
  why = "not found";
  return nullptr;
}

std::optional<std::string> Assets::read(const std::string& name, size_t maxBytes,
                                        std::string& why) const {
  if (AssetSourcePtr source = sourceOf(name)) return source->read(name, maxBytes, why);
  why = "not found";
  return std::nullopt;
}

PicturePtr Assets::picture(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  PicturePtr result;
  std::string why = "not found";
  // The reader holds its source, so pixels let go are read again from where they came.
  if (AssetSourcePtr source = sourceOf(name))
    result = loadPictureFrom(
        [source, name](std::string& error) {
          return source->read(name, kMaxPictureFileBytes, error);
        },
        why, decodeWhen_);
  if (!result) reportMissing(name, "picture", why);
  pictures_[name] = result;  // a miss is cached too, so it is reported once
  return result;
}

PicturePtr Assets::pictureOrPlaceholder(const std::string& name) {
  if (PicturePtr p = picture(name)) return p;
  if (auto it = placeholders_.find(name); it != placeholders_.end()) return it->second;
  // The index is read again only when the list differs from the one last read, in its sources or
  // their order; placeholders already made keep their size.
  if (sizesReadFrom_ != sources_) {
    sizes_.read(sources_);
    sizesReadFrom_ = sources_;
  }
  return placeholders_[name] = placeholderPicture(sizes_.find(name).value_or(kPlaceholderSize));
}

// A use count of 1 means the cache is the sole holder. Null entries stay, so a recorded miss is
// not looked up again.
int Assets::releaseUnused() {
  int released = 0;
  for (auto* cache : {&pictures_, &placeholders_})
    released += int(std::erase_if(
        *cache, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; }));
  return released;
}

const std::vector<std::string>& Assets::missing() {
  for (const auto& [name, p] : pictures_)
    if (p)
      if (std::string why = p->decodeError(); !why.empty()) reportMissing(name, "picture", why);
  return missing_;
}

void Assets::reportMissing(const std::string& name, const char* what, const std::string& why) {
  // Names alone are compared: one reported as a picture is not listed again as a sound.
  if (std::find(missing_.begin(), missing_.end(), name) != missing_.end()) return;
  missing_.push_back(name);
  logf(LogLevel::Warn, "assets", "%s %s: %s", what, name.c_str(), why.c_str());
}

}  // namespace eng
