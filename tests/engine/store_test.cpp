/*
 * Checks that a settings store keeps what was flushed and comes through damaged files, odd things
 * at its path, killed writers and rival processes. Most tests follow one path: put something at
 * the file's name, open a store on it, look at its values and the log, then flush and open a
 * second store to see what the next launch would read. A Harness is created first because the
 * store's messages go to the engine's log, which the tests search. Each Folder gives its test or
 * case a private directory, so files set aside in one do not affect another.
 */
#include "engine/store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/harness/harness.h"

namespace {

using eng::SettingsStore;
namespace fs = std::filesystem;

// The order of the members matters, since file is built from path. Stores declared after a Folder
// are destroyed before it, while the directory still exists.
struct Folder {
  std::string path = testkit::makeTempFolder();
  std::string file = path + "/settings.json";
  ~Folder() { testkit::removeFolder(path); }
};

TEST(Store, ValuesSurviveANewInstanceOnlyAfterAFlush) {
  testkit::Harness h;  // an engine for the log
  Folder f;
  {
    SettingsStore s(f.file);
    EXPECT_FALSE(s.boolValue("VideoLock_8"));
    s.setBool("VideoLock_8", true);
    s.setFloat("AdScaleRatio", 1.0f);
    s.flush();
    // The inner scope ends with this value unflushed, so the check below also shows that
    // destroying a store does not write it.
    s.setBool("isAdLoaded", true);  // written, never flushed
  }
  SettingsStore again(f.file);
  EXPECT_TRUE(again.boolValue("VideoLock_8"));
  EXPECT_FLOAT_EQ(again.floatValue("AdScaleRatio"), 1.0f);
  EXPECT_FALSE(again.boolValue("isAdLoaded"));
  EXPECT_FALSE(again.boolValue("videolock_8"));  // keys are case-sensitive
}

TEST(Store, ACorruptFileGivesAnEmptyStoreAndIsKeptAside) {
  testkit::Harness h;
  Folder f;
  // The texts are a cut object, an array and a bare string, so not one is a complete object of
  // settings. Every round ends with a good flush, and the next round overwrites that file with its
  // own bad text.
  for (const char* text : {"{\"VideoLock_8\": tru", "[1, 2]", "\"VideoLock_8\""}) {
    // The temporary stream closes at the end of this statement, so the store opened next finds the
    // whole text on disk.
    std::ofstream(f.file) << text;
    SettingsStore s(f.file);
    EXPECT_FALSE(s.boolValue("VideoLock_8")) << text;
    EXPECT_FALSE(fs::exists(f.file)) << text;
    s.setBool("isVideoClosed", true);
    EXPECT_TRUE(s.flush());
  }
  EXPECT_TRUE(fs::exists(f.file + ".corrupt"));
  EXPECT_TRUE(fs::exists(f.file + ".corrupt-2"));
  // Later files get a number instead of replacing the first one, whose bytes are compared below.
  EXPECT_TRUE(fs::exists(f.file + ".corrupt-3"));
  std::ifstream kept(f.file + ".corrupt");
  std::string first((std::istreambuf_iterator<char>(kept)), {});
  EXPECT_EQ(first, "{\"VideoLock_8\": tru");
  EXPECT_TRUE(h.log().entries().back().text.find("unreadable") != std::string::npos);
}

std::string contents(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool logMentions(testkit::Harness& h, const std::string& part) {
  for (const auto& e : h.log().entries())
    if (e.text.find(part) != std::string::npos) return true;
  return false;
}

TEST(Store, AWronglyTypedValueCostsOnlyItsOwnKey) {
  testkit::Harness h;
  Folder f;
  // The last two are well-formed numbers, but a float ends near 3.4e38, so they count as bad
  // values too.
  for (const char* bad : {"\"yes\"", "null", "[true]", "{\"on\": true}", "1e39", "-1e39"}) {
    const std::string text = std::string("{\"VideoLock_8\": true, \"Extra\": ") + bad +
                             ", \"isAdLoaded\": true, \"isVideoClosed\": true, "
                             "\"AdScaleRatio\": 1.5}";
    std::ofstream(f.file) << text;
    // Without this, a line from an earlier round could satisfy logMentions below.
    h.log().clear();
    {
      SettingsStore s(f.file);
      EXPECT_TRUE(s.boolValue("VideoLock_8")) << bad;
      EXPECT_TRUE(s.boolValue("isAdLoaded")) << bad;
      EXPECT_TRUE(s.boolValue("isVideoClosed")) << bad;
      EXPECT_FLOAT_EQ(s.floatValue("AdScaleRatio"), 1.5f) << bad;
      EXPECT_EQ(s.values().count("Extra"), 0u) << bad;
      EXPECT_TRUE(logMentions(h, "dropped \"Extra\"")) << bad;
      EXPECT_EQ(contents(f.file + ".corrupt"), text) << "the original is kept aside";
      ASSERT_TRUE(s.flush());
    }
    SettingsStore next(f.file);
    // Three booleans and AdScaleRatio make the four; Extra was dropped before the flush.
    EXPECT_EQ(next.values().size(), 4u) << "the next launch reads the file back whole";
    // Frees the name, so the next round's original is again kept as ".corrupt" and not under a
    // numbered name.
    fs::remove(f.file + ".corrupt");
  }
}

// Damage anywhere in the text costs only the pairs it touches.
TEST(Store, EveryPairThatReadsWholeIsKeptFromADamagedFile) {
  testkit::Harness h;
  const std::string good = "{\"VideoLock_8\": true, \"isAdLoaded\": true, \"AdScaleRatio\": 1.5";
  // In each case three pairs are intact and at most one more is damaged. The number cut off after
  // 1 is dropped as well, because 1 at the end of the text may be only the start of a longer
  // number.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"cut off in a value", good + ", \"Extra\": fal"},
      {"cut off in a number", good + ", \"Extra\": 1"},
      {"cut off after a pair", good + ","},
      {"a bad UTF-8 byte in a key", good + ", \"Ex\xfftra\": true}"},
      {"a NaN token", good + ", \"Extra\": NaN}"},
      {"stray bytes",
       "{\"VideoLock_8\": true, \x01\x02zz \"isAdLoaded\": true,\n"
       "\"AdScaleRatio\": 1.5, \"Extra\": @}"},
  };
  for (const auto& [what, text] : cases) {
    Folder f;
    std::ofstream(f.file) << text;
    h.log().clear();
    {
      SettingsStore s(f.file);
      EXPECT_TRUE(s.boolValue("VideoLock_8")) << what;
      EXPECT_TRUE(s.boolValue("isAdLoaded")) << what;
      EXPECT_FLOAT_EQ(s.floatValue("AdScaleRatio"), 1.5f) << what;
      EXPECT_EQ(s.values().size(), 3u) << what;
      EXPECT_TRUE(logMentions(h, "is damaged")) << what;
      EXPECT_EQ(contents(f.file + ".corrupt"), text) << what << ": the original is kept aside";
      ASSERT_TRUE(s.flush()) << what;
    }
    // With the log emptied, any entry after the reload must come from reading the file that was
    // just flushed.
    h.log().clear();
    EXPECT_EQ(SettingsStore(f.file).values().size(), 3u) << what;
    EXPECT_TRUE(h.log().entries().empty()) << what << ": the next launch reads it whole";
  }
}

TEST(Store, AnEmptyFileIsAnEmptyStoreWithALogLine) {
  testkit::Harness h;
  Folder f;
  // A lone newline counts as empty rather than damaged, so there is nothing to set aside.
  std::ofstream(f.file) << "\n";
  SettingsStore s(f.file);
  EXPECT_TRUE(s.values().empty());
  EXPECT_TRUE(logMentions(h, "is empty"));
  EXPECT_FALSE(fs::exists(f.file + ".corrupt"));
}

TEST(Store, ANumberThatIsNotFiniteIsNeverWritten) {
  testkit::Harness h;
  Folder f;
  {
    SettingsStore s(f.file);
    s.setFloat("AdScaleRatio", 1.0f);
    // The refused infinity leaves the earlier 1.0 in place, and the NaN below creates no entry at
    // all, which is why one value remains after the reload.
    s.setFloat("AdScaleRatio", INFINITY);
    s.setFloat("Extra", std::nanf(""));
    ASSERT_TRUE(s.flush());
  }
  EXPECT_EQ(contents(f.file).find("null"), std::string::npos) << contents(f.file);
  SettingsStore next(f.file);
  EXPECT_FLOAT_EQ(next.floatValue("AdScaleRatio"), 1.0f);
  EXPECT_EQ(next.values().size(), 1u);
  EXPECT_FALSE(fs::exists(f.file + ".corrupt"));
}

// A settings file that never ends or never opens must not hang the launch.
TEST(Store, OnlyARegularFileOfAtMostAMegabyteIsRead) {
  testkit::Harness h;
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    bool setAside;
  };
  // Only the regular file is moved aside; the FIFO and the link are not. The blanks end in a valid
  // "{}", so it is the size of 2,097,154 bytes that rules the last one out, not its content.
  const std::vector<Case> cases{
      {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, false},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       false},
      {"2 MB of blanks",
       [](const std::string& p) { std::ofstream(p) << std::string(2 << 20, ' ') << "{}"; }, true},
  };
  for (const Case& c : cases) {
    Folder f;
    c.make(f.file);
    ::alarm(20);  // a hang fails the test program instead of stalling the suite
    SettingsStore s(f.file);
    ::alarm(0);
    EXPECT_TRUE(s.values().empty()) << c.what;
    EXPECT_EQ(fs::exists(f.file + ".corrupt"), c.setAside) << c.what;
    s.setBool("VideoLock_8", true);
    // The flush has to put a regular file in place of whatever held the name, or the second store
    // could not read the value back.
    ASSERT_TRUE(s.flush()) << c.what;
    EXPECT_TRUE(SettingsStore(f.file).boolValue("VideoLock_8")) << c.what << ": replaced";
  }
}

TEST(Store, AnUnreadableFileThatCannotBeMovedAsideSaysSo) {
  testkit::Harness h;
  Folder f;
  // A name so long that the aside name is too long: the move fails as in a read-only folder.
  const std::string file = f.path + "/" + std::string(250, 's');
  // The name has 250 characters and ".corrupt" would make it 258, over the usual limit of 255
  // bytes, so the file can be created but not renamed.
  std::ofstream(file) << "{\"VideoLock_8\": tru";
  SettingsStore s(file);
  EXPECT_TRUE(s.values().empty());
  EXPECT_TRUE(fs::exists(file)) << "left where it was";
  EXPECT_TRUE(logMentions(h, "could not be moved aside"));
  EXPECT_FALSE(logMentions(h, "kept as"));
}

TEST(Store, AProcessKilledInTheMiddleOfFlushingLeavesAReadableFile) {
  testkit::Harness h;
  Folder f;
  {
    SettingsStore s(f.file);
    s.setBool("VideoLock_8", true);
    ASSERT_TRUE(s.flush());
  }
  // The wait before the kill grows from 2 ms to 30.5 ms over the rounds, so that it lands at
  // different points of the child's work.
  for (int round = 0; round < 20; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child loads the file first, so VideoLock_8 is part of everything it flushes and the
      // parent can expect it after any kill.
      SettingsStore s(f.file);
      // The loop has no exit, which keeps the child from returning into the test runner; only
      // SIGKILL ends it.
      for (int i = 0;; ++i) {
        for (int k = 0; k < 200; ++k) s.setFloat("key" + std::to_string(k), float(i));
        s.flush();
      }
    }
    ::usleep(2000 + 1500 * round);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    SettingsStore after(f.file);
    EXPECT_TRUE(after.boolValue("VideoLock_8")) << "round " << round;
    EXPECT_FALSE(fs::exists(f.file + ".corrupt")) << "round " << round;
  }
}

// What sits at the name a flush once used, or what a killed writer left, never stops a flush
// and is never written through.
TEST(Store, AFlushWritesOnlyItsOwnTemporaryFile) {
  testkit::Harness h;
  struct Case {
    const char* what;
    std::function<void(const Folder&)> make;
  };
  const std::vector<Case> cases{
      {"a FIFO", [](const Folder& f) { ::mkfifo((f.file + ".tmp").c_str(), 0644); }},
      {"a link",
       [](const Folder& f) {
         std::ofstream(f.path + "/target") << "mine";
         fs::create_symlink(f.path + "/target", f.file + ".tmp");
       }},
      {"a folder", [](const Folder& f) { fs::create_directory(f.file + ".tmp"); }},
      {"a killed writer's file",
       [](const Folder& f) { std::ofstream(f.file + ".tmp-a1b2c3") << "{\"half"; }},
  };
  // The obstacle is made before the store opens, and the alarm ends the program should a FIFO
  // block the flush.
  for (const Case& c : cases) {
    Folder f;
    c.make(f);
    ::alarm(20);
    SettingsStore s(f.file);
    s.setBool("VideoLock_8", true);
    EXPECT_TRUE(s.flush()) << c.what;
    ::alarm(0);
    EXPECT_TRUE(SettingsStore(f.file).boolValue("VideoLock_8")) << c.what;
    // Only the last case creates this file, and there the flush must also have cleared it away.
    EXPECT_FALSE(fs::exists(f.file + ".tmp-a1b2c3")) << c.what;
    if (fs::exists(f.path + "/target")) {
      EXPECT_EQ(contents(f.path + "/target"), "mine") << "not written through";
    }
  }
}

TEST(Store, AWriterThatFindsTheFolderLockedGivesUpWithALogLine) {
  testkit::Harness h;
  Folder f;
  // A flock belongs to the open file description, so this one shuts out the store's own attempt
  // even within the same process.
  const int held = ::open(f.path.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  SettingsStore s(f.file);
  s.setBool("VideoLock_8", true);
  EXPECT_FALSE(s.flush());
  EXPECT_TRUE(logMentions(h, "stayed locked by another writer"));
  ::close(held);
  // Closing the descriptor released the lock, and the same store can now flush.
  EXPECT_TRUE(s.flush());
}

// Two games on one store take turns: no flush fails and a reader never finds the file in parts.
TEST(Store, TwoProcessesWritingOneStoreNeverFailAndTheFileReadsWhole) {
  testkit::Harness h;
  Folder f;
  std::vector<pid_t> writers;
  for (int w = 0; w < 2; ++w) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsStore s(f.file);
      for (int i = 0; i < 150; ++i) {
        for (int k = 0; k < 50; ++k) s.setFloat("key" + std::to_string(k), float(i));
        // _exit skips destructors, so a child does not remove the folder the others still use, and
        // its status carries the failure to the parent.
        if (!s.flush()) ::_exit(1);
      }
      ::_exit(0);
    }
    writers.push_back(child);
  }
  // Counting instead of asserting inside the loop lets the test reach the waitpid calls for both
  // children.
  int partial = 0;
  for (int read = 0; read < 300; ++read) {
    // Until a writer finishes its first flush there is no file to read.
    if (!fs::exists(f.file)) continue;
    h.log().clear();
    SettingsStore s(f.file);
    // Both writers set the same 50 keys, so a whole file has 50 values whichever wrote last, and
    // reading it logs nothing.
    if (!h.log().entries().empty() || s.values().size() != 50) ++partial;
    fs::remove(f.file + ".corrupt");
  }
  for (pid_t child : writers) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a flush failed";
  }
  EXPECT_EQ(partial, 0);
}

TEST(Store, AFolderThatCannotBeWrittenFailsTheFlushWithALogLine) {
  testkit::Harness h;
  SettingsStore s("/nonexistent-folder/settings.json");
  s.setBool("a", true);
  EXPECT_FALSE(s.flush());
  // The failed flush leaves the value readable in memory.
  EXPECT_TRUE(s.boolValue("a"));
  EXPECT_NE(h.log().entries().back().text.find("could not write"), std::string::npos);
}

}  // namespace
