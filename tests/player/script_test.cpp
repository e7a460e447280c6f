/*
 * Checks the player's reading of scripts and options, without running a game. parseScript() gives
 * either a list of commands or one error, loadScript() does the same for a file, and
 * parseOptions() for command line words. Each returns a variant, and the tests first make sure
 * which alternative it holds before looking inside. Messages are compared in full, so a change of
 * wording in the parser has to be made here as well.
 */
#include "player/script.h"

#include <gtest/gtest.h>

#include "player/options.h"

namespace {

using player::Op;

// One faulty script with its complete message, file name and line included.
struct BadLine {
  const char* script;
  const char* message;
};

TEST(ScriptParsing, BadLinesStopWithFileLineAndReason) {
  // Line numbers start at 1 and count comments and blank lines. Limits and the order around launch
  // are checked while parsing, before anything runs. The long path shows how its length is summed:
  // legs of 1000000 and 2000000 units make 3000000 / 10 = 300000 moves, while an hour at 60 frames
  // a second has 216000. A drag's time must be above 0, whereas a wait may be 0.
  const BadLine cases[] = {
      {"launch\nfrobnicate 1 2", "s.txt:2: unknown command \"frobnicate\""},
      {"launch\ntap 1", "s.txt:2: tap needs X Y"},
      {"launch\ntap one 2", "s.txt:2: tap: \"one\" is not a number"},
      {"launch\ntap 1 nan", "s.txt:2: tap: \"nan\" is not a number"},
      {"launch\nwait -1", "s.txt:2: wait: seconds must be from 0 to 3600"},
      {"launch\nwait 1e9", "s.txt:2: wait: seconds must be from 0 to 3600"},
      {"launch\ntap 1 -2e6", "s.txt:2: tap: coordinates must be from -1000000 to 1000000"},
      {"launch\ndrag 0 0 3e8 0", "s.txt:2: drag: coordinates must be from -1000000 to 1000000"},
      {"launch\ndrag 0 0 10 0 1e9", "s.txt:2: drag: seconds must be more than 0 and at most 3600"},
      {"launch\npath 0 0 1e6 0 -1e6 0",
       "s.txt:2: path: 300000 moves of at most 10 units are more than an hour of frames"},
      {"window 0 600", "s.txt:1: window: width and height must be whole numbers from 1 to 16384"},
      {"window 800.5 600",
       "s.txt:1: window: width and height must be whole numbers from 1 to 16384"},
      {"seed -3", "s.txt:1: seed: the seed must be a whole number from 0 to 4294967295"},
      {"launch\nwindow 800 600", "s.txt:2: window must come before launch"},
      {"# setup\n\ntap 1 2", "s.txt:3: tap needs launch first"},
      {"launch\nlaunch", "s.txt:2: launch: already launched"},
      {"launch\ndrag 1 2 3", "s.txt:2: drag needs X1 Y1 X2 Y2 [S]"},
      {"launch\ndrag 1 2 3 4 0", "s.txt:2: drag: seconds must be more than 0 and at most 3600"},
      {"launch\npath 1 2 3 4 5", "s.txt:2: path needs X1 Y1 X2 Y2 ... Xn Yn"},
      {"launch\npath 1 2", "s.txt:2: path needs X1 Y1 X2 Y2 ... Xn Yn"},
      {"launch\nhost completed 2", "s.txt:2: host completed: expected 0 or 1"},
      {"launch\nhost rewarded 1", "s.txt:2: host needs completed, closed or adloaded, then 0 or 1"},
      {"launch\nback now", "s.txt:2: back takes no arguments"},
      {"launch\nscreenshot", "s.txt:2: screenshot needs FILE"},
      {"launch\ndump a.json b.json", "s.txt:2: dump needs FILE"},
  };
  for (const BadLine& c : cases) {
    const auto parsed = player::parseScript(c.script, "s.txt");
    // Null when the script was accepted, and the check below then names the script that got
    // through.
    const auto* error = std::get_if<player::ScriptError>(&parsed);
    ASSERT_NE(error, nullptr) << c.script;
    EXPECT_EQ(error->message, c.message) << c.script;
  }
}

TEST(ScriptParsing, AnOverlongWordIsEchoedShortened) {
  // Far longer than the 40 bytes that are echoed, so a message stays short while still giving the
  // true length. As a file name the same word is refused for passing 4096 bytes.
  const std::string word(100000, 'x');
  const struct {
    std::string script, message;
  } cases[] = {
      {"launch\n" + word,
       "s.txt:2: unknown command \"" + word.substr(0, 40) + "...\" (100000 bytes)"},
      {"launch\ntap " + word + " 1",
       "s.txt:2: tap: \"" + word.substr(0, 40) + "...\" (100000 bytes) is not a number"},
      {"launch\nscreenshot " + word, "s.txt:2: screenshot: \"" + word.substr(0, 40) +
                                         "...\" (100000 bytes) is longer than 4096 bytes"},
  };
  for (const auto& c : cases) {
    const auto parsed = player::parseScript(c.script, "s.txt");
    ASSERT_TRUE(std::holds_alternative<player::ScriptError>(parsed));
    EXPECT_EQ(std::get<player::ScriptError>(parsed).message, c.message);
  }
}

TEST(ScriptParsing, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
  // The three bytes are the UTF-8 mark; left in, they would become part of the first word and
  // launch would be unknown. In this literal the last escape ends only because l is no hex digit:
  // a command starting with a letter from a to f would be read into it.
  const auto parsed = player::parseScript("\xEF\xBB\xBFlaunch\nwait 1\n", "s.txt");
  ASSERT_TRUE(std::holds_alternative<player::Script>(parsed))
      << std::get<player::ScriptError>(parsed).message;
  EXPECT_EQ(std::get<player::Script>(parsed).commands.front().op, Op::Launch);
}

TEST(ScriptParsing, ReadsCommandsSkippingCommentsAndBlankLines) {
  const auto parsed = player::parseScript(
      "window 1024 768   # landscape\n"
      "\n"
      "  seed 42\n"
      "launch\n"
      "drag 10 20 30 40 1.5\n"
      "host closed 1\n"
      "expect-scene MainScreen # the menu\n",
      "s.txt");
  const auto* script = std::get_if<player::Script>(&parsed);
  ASSERT_NE(script, nullptr);
  const auto& cmds = script->commands;
  // Seven lines of text, of which the blank one leaves no command.
  ASSERT_EQ(cmds.size(), 6u);
  EXPECT_EQ(cmds[0].op, Op::Window);
  EXPECT_EQ(cmds[0].numbers, (std::vector<double>{1024, 768}));
  EXPECT_EQ(cmds[1].op, Op::Seed);
  EXPECT_EQ(cmds[1].line, 3);
  EXPECT_EQ(cmds[3].op, Op::Drag);
  EXPECT_EQ(cmds[3].numbers, (std::vector<double>{10, 20, 30, 40, 1.5}));
  EXPECT_EQ(cmds[4].op, Op::HostClosed);
  // The word after host is already part of the op, so only the 0 or 1 is left as a number.
  EXPECT_EQ(cmds[4].numbers, std::vector<double>{1});
  EXPECT_EQ(cmds[5].op, Op::ExpectScene);
  // The comment after the name and the space before it are cut off.
  EXPECT_EQ(cmds[5].text, "MainScreen");
  EXPECT_EQ(cmds[5].line, 7);
}

TEST(ScriptParsing, OnlyARegularFileIsReadAsAScript) {
  // The kind of file must be checked before reading, since /dev/zero never comes to an end. The
  // paths and the system's error text assume a POSIX system.
  const struct {
    const char* path;
    const char* message;
  } cases[] = {
      {"/nonexistent/demo.script",
       "/nonexistent/demo.script: cannot read the script: No such file or directory"},
      {"/tmp", "/tmp: cannot read the script: not a regular file"},
      {"/dev/zero", "/dev/zero: cannot read the script: not a regular file"},
  };
  for (const auto& c : cases) {
    const auto loaded = player::loadScript(c.path);
    const auto* error = std::get_if<player::ScriptError>(&loaded);
    ASSERT_NE(error, nullptr) << c.path;
    EXPECT_EQ(error->message, c.message);
  }
}

TEST(PlayerOptions, BadOptionsGetOneLineEach) {
  // These texts carry no program name; readRequest() prints its errors with "wedding: " in front.
  // 0x600 is refused as a width of 0 by a height of 600, not read as a hexadecimal number.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--frobnicate"}, "unknown option --frobnicate (see --help)"},
      {{"--window", "800"}, "--window needs WxH in pixels, e.g. 768x1024, not 800"},
      {{"--window", "0x600"}, "--window needs WxH in pixels, e.g. 768x1024, not 0x600"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not -1"},
      {{"--script"}, "--script needs a value"},
      {{"--headless=yes"}, "--headless takes no value"},
  };
  for (const auto& [args, message] : cases) {
    const auto parsed = player::parseOptions(args);
    const auto* error = std::get_if<player::OptionsError>(&parsed);
    ASSERT_NE(error, nullptr) << args[0];
    EXPECT_EQ(error->message, message);
  }
}

TEST(PlayerOptions, ReadsEveryOption) {
  // Mixes the two ways to give a value, --window=1280x720 and --assets art, and uses -v for
  // verbose, so all of these forms must work side by side.
  const auto parsed =
      player::parseOptions({"--window=1280x720", "--assets", "art", "--store", "st", "--seed", "7",
                            "--headless", "--script", "a", "--fullscreen", "--demo", "-v"});
  const auto* o = std::get_if<player::Options>(&parsed);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->window, (eng::Size{1280, 720}));
  EXPECT_EQ(o->assets, "art");
  EXPECT_EQ(o->store, "st");
  EXPECT_EQ(o->seed, 7u);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->script, "a");
  EXPECT_TRUE(o->fullscreen);
  EXPECT_TRUE(o->demo);
  EXPECT_TRUE(o->verbose);
}

}  // namespace
