#include "manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace assetgen {
namespace {

struct LineCase {
  // Parsed as a whole, so one case may span several lines, such as a comment, a blank line and an
  // entry.
  const char* text;
  std::vector<std::string> names;  // expanded, in order
  size_t errors;
};

class ManifestLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ManifestLine, ExpandsNamesOrReportsTheLine) {
  const LineCase& c = GetParam();
  Manifest m = ParseManifest(c.text, "test");
  std::vector<std::string> names;
  for (const auto& e : m.entries) names.push_back(e.name);
  // The order counts too: with two ranges the last runs fastest, giving P1_U0, P1_U1, P2_U0,
  // P2_U1.
  EXPECT_EQ(names, c.names);
  EXPECT_EQ(m.errors.size(), c.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestLine,
    ::testing::Values(LineCase{"A.png 10x20 item", {"A.png"}, 0},
                      LineCase{"# a comment\n\n  B.png 4x4 blank  # trailing\n", {"B.png"}, 0},
                      LineCase{"\"Makeup bg.png\" 768x1024 bg", {"Makeup bg.png"}, 0},
                      LineCase{"L{1..3}.png 5x5 item", {"L1.png", "L2.png", "L3.png"}, 0},
                      LineCase{"P{1..2}_U{0..1}.png 5x5 item",
                               {"P1_U0.png", "P1_U1.png", "P2_U0.png", "P2_U1.png"},
                               0},
                      LineCase{"s.mp3 0.5s sound synth=click", {"s.mp3"}, 0},
                      LineCase{"f.ttf - font source=x", {"f.ttf"}, 0},
                      LineCase{"A.png 10 item", {}, 1},            // size without height
                      LineCase{"s.mp3 10x10 sound", {}, 1},        // a sound needs seconds
                      LineCase{"A.gif 10x10 item", {}, 1},         // not a file type of the pack
                      LineCase{"A.png 10x10", {}, 1},              // no kind
                      LineCase{"A.png 10x10 item colour", {}, 1},  // parameter without a value
                      LineCase{"\"A.png 10x10 item", {}, 1},       // unbalanced quote
                      LineCase{"R{3..1}.png 5x5 item", {}, 1},     // a range that runs backwards
                      LineCase{"R{1.2}.png 5x5 item", {}, 1},      // a brace that is no range
                      LineCase{"defaults squeeze\nA.png 2x2 blank", {"A.png"}, 1}));

TEST(Manifest, SubstitutesRangeNumbersInParameters) {
  Manifest m = ParseManifest("P{1..2}_U{5..6}.png 5x5 item label=\"Part $1 design $2\"", "g");
  ASSERT_EQ(m.entries.size(), 4u);
  // Entry 3 is P2_U6, the last of four, so $1 becomes 2 and $2 becomes 6.
  EXPECT_EQ(m.entries[3].params.at("label"), "Part 2 design 6");
  EXPECT_EQ(m.entries[3].group, "g");
  EXPECT_EQ(m.entries[3].width, 5);
}

// A "defaults" line reaches every later entry of its file and no earlier one; an entry's own value
// wins, and a later "defaults" line replaces an earlier one's value.
TEST(Manifest, DefaultsLineGivesLaterEntriesItsParameters) {
  Manifest m = ParseManifest(
      "A.png 2x2 blank\n"
      "defaults squeeze=0.8 color=red\n"
      "B{1..2}.png 2x2 blank color=blue\n"
      "defaults color=gold\n"
      "C.png 2x2 blank squeeze=1\n",
      "g");
  ASSERT_EQ(m.entries.size(), 4u);
  ASSERT_TRUE(m.errors.empty());
  using Params = std::map<std::string, std::string>;
  EXPECT_EQ(m.entries[0].params, Params{});
  EXPECT_EQ(m.entries[1].params, (Params{{"squeeze", "0.8"}, {"color", "blue"}}));
  EXPECT_EQ(m.entries[2].params, m.entries[1].params);
  EXPECT_EQ(m.entries[3].params, (Params{{"squeeze", "1"}, {"color", "gold"}}));
}

TEST(Manifest, ReportsANameGivenTwiceAcrossFiles) {
  auto dir = std::filesystem::temp_directory_path() / "assetgen-manifest-dup";
  // The directory name is fixed, so leftovers of an earlier run must go before the files are
  // written.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // directory is loaded.
  std::ofstream(dir / "a.txt") << "X.png 2x2 blank\n";
  std::ofstream(dir / "b.txt") << "Y.png 2x2 blank\nX.png 3x3 blank\n";
  Manifest m = LoadManifestDir(dir.string());
  ASSERT_EQ(m.errors.size(), 1u);
  EXPECT_EQ(m.errors[0].where, "b:2");
  EXPECT_EQ(m.entries.size(), 2u);
}

}  // namespace
}  // namespace assetgen
