/*
 * Plays stage 4, where a tap on a picker button gives one of the three parts a design, and checks
 * the parts' pictures, opacities, places and sparkles. Parts and buttons share the index 0 to 2,
 * while picture names count from 1: part 1 shows SD_Panel2.
 */
#include "scenes/decoration/stage_decoration.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/particles.h"
#include "tests/decoration/decoration_fixture.h"

namespace {

class Stage : public DecorationTest {
 protected:
  StageDecoration& start() { return DecorationTest::start<StageDecoration>(4); }
  // Where the stage's sparkles are.
  static std::vector<eng::Vec2> burstsOn(const StageDecoration& stage) {
    // Sparkles are found by type among the stage's direct children, in its coordinates like the
    // parts' own positions.
    std::vector<eng::Vec2> at;
    for (const auto& child : stage.children())
      if (dynamic_cast<const eng::ParticleSystem*>(child.get())) at.push_back(child->position());
    return at;
  }
};

TEST_F(Stage, ThePlatformShowsBareFirstAndItsFirstTapGivesDesignOne) {
  StageDecoration& stage = start();
  EXPECT_EQ(part(stage, 1)->pictureName(), "SD_Panel2_Use0.png");
  // One short of full: the bare platform shows, yet differs from the 255 of a chosen part.
  EXPECT_EQ(part(stage, 1)->opacity(), 254);
  EXPECT_EQ(part(stage, 0)->opacity(), 0);
  EXPECT_EQ(part(stage, 2)->opacity(), 0);

  choose(stage, 1);
  EXPECT_EQ(part(stage, 1)->pictureName(), "SD_Panel2_Use1.png");
  EXPECT_EQ(part(stage, 1)->opacity(), 255);
  for (int i : {0, 2}) {
    choose(stage, i);
    EXPECT_EQ(part(stage, i)->pictureName(), "SD_Panel" + std::to_string(i + 1) + "_Use1.png");
    EXPECT_EQ(part(stage, i)->opacity(), 255);
  }
}

TEST_F(Stage, EachPartSparklesWhereItStands) {
  StageDecoration& stage = start();
  for (int i = 0; i < StageDecoration::kParts; ++i) {
    choose(stage, i);
    // Sparkles of earlier parts may still be there, so one match among them is enough.
    const auto bursts = burstsOn(stage);
    EXPECT_NE(std::ranges::find(bursts, part(stage, i)->position()), bursts.end()) << i;
  }
}

// A window wider than tall shows the portrait layout: everything stands where it does there.
TEST_F(Stage, PlaysOnTheLandscapeDesignToo) {
  testkit::Harness wide({1024, 768});
  isIphone5 = true;
  StageDecoration& stage = play<StageDecoration>(4);
  wide.wait(1.05f);
  for (int i = 0; i < StageDecoration::kParts; ++i) EXPECT_EQ(part(stage, i)->position().x, 384);
  // The portrait middle, 768 / 2 = 384, and 234 to either side.
  const std::array<float, 3> toolXs{150, 384, 618};
  for (int i = 0; i < StageDecoration::kParts; ++i) {
    EXPECT_EQ(stage.picker().button(i)->position().x, toolXs[i]);
    tapOn(stage, *stage.picker().button(i));
    wide.wait(0.25f);
  }
  EXPECT_TRUE(stage.finished());
}

}  // namespace
