/*
 * Checks that command line words end either in an exit status with printed text or in a Request.
 * The options of a Request are then laid over settings a device has already chosen.
 */
#include "player/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(CommandLine, HelpAndBadInputEndBeforeAnyRun) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;  // a part of what is printed, on standard output or on err
    const char* err;
  };
  const Case cases[] = {
      {{"--help"}, player::kRunOk, "usage: wedding", ""},
      {{"--version"}, player::kRunOk, "wedding " WEDDING_VERSION "\n", ""},
      {{"--bogus"}, player::kRunBadInput, "", "wedding: unknown option --bogus"},
      {{"--script", "/nonexistent/walk.script"}, player::kRunBadInput, "", "walk.script"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    const auto read = player::readRequest(c.args, out, err);
    // Has to stop the test on failure, as std::get on the other alternative would throw.
    ASSERT_TRUE(std::holds_alternative<int>(read)) << c.args[0];
    EXPECT_EQ(std::get<int>(read), c.status) << c.args[0];
    // An empty part is found at the start of any text, so "" in the table leaves that stream
    // unchecked.
    EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
    EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
  }
}

TEST(CommandLine, OptionsChangeOnlyWhatTheyGive) {
  // As the device sets itself up: its screen, full screen, its storage folder.
  player::SessionConfig device;
  // These values differ from what the options give, so it shows if applyOptions() touches a
  // setting that was not on the command line.
  device.window = {1080, 1920};
  device.fullscreen = true;
  device.store = "/data/wedding";
  std::ostringstream out, err;
  const auto read = player::readRequest({"--seed", "9", "--assets", "art"}, out, err);
  ASSERT_TRUE(std::holds_alternative<player::Request>(read)) << err.str();
  player::applyOptions(std::get<player::Request>(read).options, device);
  EXPECT_EQ(device.window.width, 1080);
  EXPECT_TRUE(device.fullscreen);
  EXPECT_EQ(device.store, "/data/wedding");
  EXPECT_EQ(device.seed, 9u);
  EXPECT_EQ(device.assets, "art");
  EXPECT_FALSE(device.verbose);

  const auto given =
      player::readRequest({"--window", "600x800", "--store", "st", "--verbose"}, out, err);
  // Laid over the same device a second time: now the window and store are given, and they replace
  // the values that survived the first round.
  player::applyOptions(std::get<player::Request>(given).options, device);
  EXPECT_EQ(device.window.width, 600);
  EXPECT_EQ(device.store, "st");
  EXPECT_TRUE(device.verbose);
}

}  // namespace
