#include "engine/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace eng {

namespace {

// One write may take only part of the data or be interrupted by a signal, so it loops until all is
// written. On false, errno holds the reason.
bool writeAll(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // A write of nothing sets no errno, so a reason is supplied here; retrying could loop forever.
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// "a/b" gives "a", "/b" gives "/" and "b" gives ".".
std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string baseName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// mkostemp's pattern: six letters it fills in.
constexpr const char* kTemporarySuffix = ".tmp-XXXXXX";

// An advisory lock on the target's folder, so two writers of one file take turns. A writer that
// cannot have it within kLockWait gives up instead of hanging.
class FolderLock {
 public:
  static constexpr auto kLockWait = std::chrono::seconds(5);

  explicit FolderLock(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) {
      why_ = folder + ": " + std::strerror(errno);
      return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > giveUp) {
        why_ = errno == EWOULDBLOCK ? folder + " stayed locked by another writer for 5 s"
                                    : folder + ": " + std::strerror(errno);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    held_ = true;
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return held_; }
  int fd() const { return fd_; }
  const std::string& why() const { return why_; }

 private:
  int fd_;
  bool held_ = false;
  std::string why_;
};

// Under the lock no other writer is at work, so a temporary file of this target is what a killed
// writer left behind.
void removeLeftTemporaries(int folder, const std::string& path) {
  const std::string prefix = baseName(path) + ".tmp-";
  const size_t length = prefix.size() + 6;
  const int scan = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (scan < 0) return;
  DIR* dir = ::fdopendir(scan);
  if (!dir) {
    ::close(scan);
    return;
  }
  std::vector<std::string> left;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() == length && name.compare(0, prefix.size(), prefix) == 0) left.push_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : left) ::unlinkat(folder, name.c_str(), 0);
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
  const FolderLock lock(folderOf(path));
  if (!lock.held()) {
    why = lock.why();
    return false;
  }
  removeLeftTemporaries(lock.fd(), path);
  // A name of its own, created exclusively: whatever sits at another name (a FIFO, a link, a
  // folder) is never opened or written through.
  std::string temp = path + kTemporarySuffix;
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  bool ok = fd >= 0 && ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false, err = errno;
  if (!ok) {
    if (fd >= 0) ::unlink(temp.c_str());
    why = std::strerror(err);
    return false;
  }
  // The rename itself must reach the disk too.
  ::fsync(lock.fd());
  return true;
}

}  // namespace eng
