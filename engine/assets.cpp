#include "engine/assets.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>

#include "engine/log.h"

namespace eng {

namespace {
bool isFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

std::string Assets::find(const std::string& name) const {
  // Names are plain file names; anything that climbs out of a folder is not an asset.
  if (name.empty() || name.find("..") != std::string::npos || name[0] == '/') return "";
  for (const auto& dir : folders_) {
    std::string path = dir + "/" + name;
    if (isFile(path)) return path;
  }
  return "";
}

PicturePtr Assets::picture(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  PicturePtr result;
  if (std::string path = find(name); !path.empty()) {
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
      if (rgba) result = std::make_shared<Picture>(rgba);
    }
  }
  if (!result) reportMissing(name, "picture");
  pictures_[name] = result;  // a miss is cached too, so it is reported once
  return result;
}

void Assets::reportMissing(const std::string& name, const char* what) {
  if (std::find(missing_.begin(), missing_.end(), name) != missing_.end()) return;
  missing_.push_back(name);
  logf(LogLevel::Warn, "assets", "%s not found: %s", what, name.c_str());
}

}  // namespace eng
