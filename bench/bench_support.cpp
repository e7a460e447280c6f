#include "bench/bench_support.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.h"

namespace bench {

void freshEngine() {
  eng::Engine::reset();
  eng::engine().log().setEcho(false);
  static const std::string folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "wedding-bench-XXXXXX").string();
    return std::string(::mkdtemp(pattern.data()) ? pattern : ".");
  }();
  eng::engine().assets().setWritableFolder(folder);
}

}  // namespace bench
