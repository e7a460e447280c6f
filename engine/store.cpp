#include "engine/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace eng {

namespace {

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// The first free "<path>.corrupt", "<path>.corrupt-2" …, so no earlier copy is overwritten.
std::string asideName(const std::string& path) {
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
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // no file yet: an empty store
  std::stringstream text;
  text << in.rdbuf();
  ParsedSettings parsed = parseSettings(text.str());
  values_ = std::move(parsed.values);
  const std::string aside = asideName(path_);
  if (!parsed.object) {
    std::rename(path_.c_str(), aside.c_str());
    logf(LogLevel::Error, "store", "settings file %s is unreadable; kept as %s, starting empty",
         path_.c_str(), aside.c_str());
    return;
  }
  if (parsed.dropped.empty()) return;
  for (const DroppedSetting& d : parsed.dropped)
    logf(LogLevel::Error, "store", "settings file %s: dropped \"%s\", %s", path_.c_str(),
         d.key.c_str(), d.why);
  // The file itself stays until the next flush rewrites it without the dropped keys.
  std::error_code failed;
  if (std::filesystem::copy_file(path_, aside, failed))
    logf(LogLevel::Error, "store", "settings file %s: kept %zu other keys; a copy is kept as %s",
         path_.c_str(), values_.size(), aside.c_str());
  else
    logf(LogLevel::Error, "store",
         "settings file %s: kept %zu other keys; no copy could be kept "
         "as %s: %s",
         path_.c_str(), values_.size(), aside.c_str(), failed.message().c_str());
}

bool SettingsStore::boolValue(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* b = std::get_if<bool>(&it->second)) return *b;
  return std::get<float>(it->second) != 0;
}

float SettingsStore::floatValue(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return std::get<bool>(it->second) ? 1.0f : 0.0f;
}

bool SettingsStore::flush() {
  const std::string data = formatSettings(values_);
  const std::string temp = path_ + ".tmp";

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  if (fd >= 0) ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path_.c_str()) == 0;
  if (ok) {
    // The rename itself must reach the disk too.
    int dir = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) ::fsync(dir), ::close(dir);
  } else {
    const int err = errno;
    ::unlink(temp.c_str());
    logf(LogLevel::Error, "store", "could not write %s: %s", path_.c_str(), std::strerror(err));
  }
  return ok;
}

}  // namespace eng
