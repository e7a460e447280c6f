#include "engine/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {

bool writeAll(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

int openRegularFile(const std::string& path, std::string& why) {
  // Non-blocking, so opening a FIFO with no writer returns at once instead of waiting.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  struct stat st {};
  const bool told = ::fstat(fd, &st) == 0;
  if (told && S_ISREG(st.st_mode)) return fd;
  why = told ? "not a regular file" : std::strerror(errno);
  ::close(fd);
  return -1;
}

std::optional<std::string> readFile(const std::string& path, size_t maxBytes, std::string& why) {
  const int fd = openRegularFile(path, why);
  if (fd < 0) return std::nullopt;
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  std::optional<std::string> out;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
  } else if (size_t(st.st_size) > maxBytes) {
    why = tooLarge;
  } else {
    // The file may still grow while it is read: the limit holds for what is read.
    std::string data;
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = std::strerror(errno);
        break;
      }
      if (n == 0) {
        out = std::move(data);
        break;
      }
      if (data.size() + size_t(n) > maxBytes) {
        why = tooLarge;
        break;
      }
      data.append(buffer, size_t(n));
    }
  }
  ::close(fd);
  return out;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& why) {
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false, err = errno;
  if (!ok) {
    ::unlink(temp.c_str());
    why = std::strerror(err);
    return false;
  }
  // The rename itself must reach the disk too.
  const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) ::fsync(dir), ::close(dir);
  return true;
}

}  // namespace eng
