// Reading and writing whole files safely. Reading takes only regular files (a FIFO or a device
// would block or never end) up to a size limit; writing goes to a temporary file of its own
// beside the target and is renamed into place, so a crash or a full disk never leaves a
// half-written file, and writers of one folder take turns under an advisory lock on it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A read-only descriptor of path when it is a regular file, opened so that a FIFO never blocks;
// -1 with why set ("not a regular file", the system's reason) otherwise.
int openRegularFile(const std::string& path, std::string& why);

// The whole file, or nullopt with why set ("not a regular file", "larger than 1048576 bytes",
// the system's reason).
std::optional<std::string> readFile(const std::string& path, size_t maxBytes, std::string& why);

// Replaces path with bytes atomically; false with why set when anything failed (the folder
// stayed locked for 5 s, say), in which case path is as it was and the temporary file is gone.
// Temporary files of path that a killed writer left ("<path>.tmp-" and six letters) are removed.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& why);

}  // namespace eng
