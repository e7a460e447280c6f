/*
 * Serves asset names as files directly under one folder, asking the disk on each call and caching
 * nothing. Opening passes ownership along a chain, from descriptor to FILE to SDL stream, and each
 * failed step closes what it still holds.
 */
#include "engine/sources/folder_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/file_io.h"

namespace eng {

std::optional<size_t> FolderSource::size(const std::string& name) const {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file counts as one.
  if (::stat(path(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return size_t(st.st_size);
}

SDL_RWops* FolderSource::open(const std::string& name, std::string& why) const {
  const int fd = openRegularFile(path(name), why);
  if (fd < 0) return nullptr;
  // Opened without blocking so a FIFO could not stall it; a regular file reads as usual.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    why = std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
  if (!stream) {
    why = SDL_GetError();
    std::fclose(file);
  }
  return stream;
}

std::vector<std::string> FolderSource::names() const {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  std::error_code ec;
  // With ec given, a folder that cannot be opened yields an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(folder_, ec))
    if (entry.is_regular_file(ec)) out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace eng
