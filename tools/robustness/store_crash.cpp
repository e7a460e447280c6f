// wedding_store_crash [--rounds N] [--seed S]: the settings store under sudden death. Each round a
// child process rewrites the store as fast as it can and is killed with SIGKILL at a random
// moment; the file must then read back whole as the last state the child finished writing or
// the one it was writing, and nothing but the store and at most one temporary file of one
// state's size may be left beside it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "engine/engine.h"
#include "engine/store.h"
#include "tools/robustness/tool_options.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 40;

// State k: "round" and every "key<i>" hold k, so a mix of two states shows.
void writeState(eng::SettingsStore& s, int k) {
  s.setFloat("round", float(k));
  for (int i = 0; i < kKeys; ++i) s.setFloat("key" + std::to_string(i), float(k));
}

// The state the file holds, or -1 (and why) when it is not one whole state.
int stateOnDisk(const std::string& path, std::string& why) {
  eng::engine().log().clear();
  eng::SettingsStore s(path);
  if (!eng::engine().log().entries().empty()) {
    why = "reading it logged: " + eng::engine().log().entries().front().text;
    return -1;
  }
  const int k = int(s.floatValue("round", -1));
  for (int i = 0; i < kKeys; ++i)
    if (s.floatValue("key" + std::to_string(i), -2) != float(k)) {
      why = "key" + std::to_string(i) + " is not from state " + std::to_string(k);
      return -1;
    }
  return k;
}

[[noreturn]] void rewriteForEver(const std::string& path, int report) {
  eng::SettingsStore s(path);
  for (int k = int(s.floatValue("round", 0)) + 1;; ++k) {
    writeState(s, k);
    if (s.flush() && ::write(report, &k, sizeof k) != sizeof k) ::_exit(1);
  }
}

// What the folder holds besides the store: at most one temporary file (the next writer removes
// it), no larger than a state.
std::string strayFiles(const std::string& folder, const std::string& store) {
  const auto limit = fs::file_size(store) + 64;
  int temporaries = 0;
  for (const auto& f : fs::directory_iterator(folder)) {
    const std::string name = f.path().filename().string();
    if (f.path() == store) continue;
    if (name.rfind("settings.json.tmp-", 0) != 0) return "a stray file " + name;
    if (++temporaries > 1) return "two temporary files";
    if (f.file_size() > limit)
      return "a temporary file of " + std::to_string(f.file_size()) + " bytes";
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = robustness::parseOptions(argc, argv, {{"--rounds", 200}, {"--seed", 1}});
  if (!options) return 2;
  const long rounds = options->at("--rounds");
  const auto seed = unsigned(options->at("--seed"));
  std::printf("store crash test: %ld rounds, seed %u\n", rounds, seed);
  eng::engine().log().setEcho(false);

  const std::string folder = robustness::makeTempFolder("wedding-store-crash");
  const std::string path = folder + "/settings.json";
  {
    eng::SettingsStore first(path);
    writeState(first, 0);
    first.flush();
  }
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> moment(0, 20000);  // microseconds
  int durable = 0, failures = 0;
  for (long round = 1; round <= rounds; ++round) {
    int report[2];
    if (::pipe(report) != 0) return 2;
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
      ::close(report[0]);
      rewriteForEver(path, report[1]);
    }
    ::close(report[1]);
    ::usleep(useconds_t(moment(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    for (int k; ::read(report[0], &k, sizeof k) == sizeof k;) durable = k;
    ::close(report[0]);

    std::string why;
    const int k = stateOnDisk(path, why);
    if (k >= 0 && k != durable && k != durable + 1)
      why = "it holds state " + std::to_string(k) + ", the last finished was " +
            std::to_string(durable);
    if (why.empty()) why = strayFiles(folder, path);
    if (!why.empty()) {
      std::printf("round %ld: %s\n", round, why.c_str());
      ++failures;
    }
    if (k >= 0) durable = k;
  }
  fs::remove_all(folder);
  std::printf("%d of %ld rounds failed\n", failures, rounds);
  return failures == 0 ? 0 : 1;
}
