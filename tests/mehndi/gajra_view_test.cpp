// The hair-flower stage played through the stage fixture.
#include "scenes/mehndi/gajra_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "menus/setting_panel.h"
#include "tests/harness/stage_test.h"

namespace {

using Kind = Gajra_View::Kind;
using Button = SettingPanel::Button;

// Button k pops in from 1.0 + 0.25 k s over 0.3 s; a press keeps it busy for 0.2 s.
constexpr float kAllIn = 1.85f, kPress = 0.2f;
constexpr std::array kKinds{Kind::Bun, Kind::Gajra, Kind::Jewellery};

class Hair : public testkit::StageTest {
 protected:
  // This hides the base class's template of the same name, hence the qualified call. The 7 ends up
  // in whichLevel, which the last two tests read.
  Gajra_View& play() { return StageTest::play<Gajra_View>(7); }
  // The last button has k = 2 and is in at 1.0 + 0.5 + 0.3 = 1.8 s, so kAllIn leaves 0.05 s to
  // spare.
  Gajra_View& start() {
    Gajra_View& stage = play();
    h.wait(kAllIn);
    return stage;
  }
  void tap(Gajra_View& s, Kind k) { h.tapAt(s, s.button(k)->position()); }
  // Waits out the 0.2 s press, so the next choice of the same kind counts. Use tap() alone to test
  // the busy time.
  void choose(Gajra_View& s, Kind k) {
    tap(s, k);
    h.wait(kPress + 0.05f);
  }
};

TEST_F(Hair, TheButtonsPopInOneAfterAnotherAndTakeNoTapUntilTheyAreIn) {
  Gajra_View& stage = play();
  // The buttons start at 1.0, 1.25 and 1.5 s, so at 1.2 s one sound has been played.
  h.wait(1.2f);  // the bun's button is growing, the others wait
  EXPECT_EQ(effectCount("Button_Scale.mp3"), 1);
  EXPECT_GT(stage.button(Kind::Bun)->scale(), 0);
  EXPECT_EQ(stage.button(Kind::Jewellery)->scale(), 0);
  tap(stage, Kind::Bun);
  tap(stage, Kind::Jewellery);
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 0);
  EXPECT_EQ(stage.design(Kind::Bun), 0);

  h.wait(0.15f);  // 1.35 s: the bun's button is in, the jewellery's still waits
  tap(stage, Kind::Bun);
  tap(stage, Kind::Jewellery);
  EXPECT_EQ(stage.design(Kind::Bun), 1);
  EXPECT_EQ(stage.design(Kind::Jewellery), 0);
  h.wait(0.5f);
  EXPECT_EQ(effectCount("Button_Scale.mp3"), 3);
  EXPECT_EQ(stage.button(Kind::Jewellery)->scale(), 1);
}

TEST_F(Hair, EachKindCyclesThroughTenDesignsAndNeverBackToTheFirstLook) {
  Gajra_View& stage = start();
  // Indexed by Kind, so the order here must follow the enum's values.
  const std::array<const char*, 3> prefixes{"GV_Bun_Use_", "GV_Gajra_Use_", "GV_jwellery_Use_"};
  for (Kind k : kKinds) {
    EXPECT_EQ(stage.hair(k)->pictureName(), std::string(prefixes[k]) + "0.png");
    std::vector<std::string> shown, expected;
    // The eleventh tap shows picture 1 again and not 0, which is only the look before any tap.
    for (int tap = 1; tap <= 11; ++tap) {
      choose(stage, k);
      shown.push_back(stage.hair(k)->pictureName());
      expected.push_back(prefixes[k] + std::to_string(tap > 10 ? 1 : tap) + ".png");
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(stage.activeKind(), k);
  }
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 33);
}

TEST_F(Hair, ATapWhileTheButtonIsPressedIsIgnored) {
  Gajra_View& stage = start();
  tap(stage, Kind::Gajra);
  h.wait(0.1f);
  tap(stage, Kind::Gajra);
  EXPECT_EQ(stage.design(Kind::Gajra), 1);
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 1);
  // 0.3 s after the first tap its press is over, so this tap counts and gives design 2, not 3.
  h.wait(kPress);
  tap(stage, Kind::Gajra);
  EXPECT_EQ(stage.design(Kind::Gajra), 2);
}

// The last tap sparkles like every other; the panel then opens without a further burst or cheer.
TEST_F(Hair, ThePanelOpensOnceOnTheTapThatCompletesTheThreeKinds) {
  Gajra_View& stage = start();
  // Twelve taps on one kind and one on another do not finish the stage: each of the three kinds
  // must have been chosen.
  for (int tap = 0; tap < 12; ++tap) choose(stage, Kind::Jewellery);
  choose(stage, Kind::Bun);
  EXPECT_FALSE(stage.finished());
  EXPECT_EQ(stage.panel()->button(Button::Next)->opacity(), 0);

  choose(stage, Kind::Gajra);
  EXPECT_TRUE(stage.finished());
  h.wait(0.6f);
  EXPECT_TRUE(stage.panel()->isFoldedOut());
  EXPECT_EQ(stage.panel()->button(Button::Next)->opacity(), 255);
  EXPECT_EQ(effectCount("cheer.mp3"), 0);

  h.tapAt(*stage.panel(), stage.panel()->button(Button::Toggle)->position());
  h.wait(0.6f);
  // The final check on design 2 shows that these taps did get through, so the panel stays folded
  // because the end comes once and not because the taps were lost.
  for (Kind k : kKinds) choose(stage, k);
  h.wait(0.6f);
  EXPECT_FALSE(stage.panel()->isFoldedOut()) << "the end never comes again";
  EXPECT_EQ(stage.design(Kind::Gajra), 2);
}

TEST_F(Hair, TheBackKeyLeavesAtOnceWithTheSoundsStopped) {
  Gajra_View& stage = start();
  choose(stage, Kind::Bun);
  h.back();
  EXPECT_FALSE(eng::engine().dispatchEnabled());
  // all_of also holds for an empty list, but the buttons and the tap have started sounds by now.
  EXPECT_TRUE(std::ranges::all_of(h.audio().effects(), [](const auto& e) { return e.stopped; }));
  h.wait(1.1f);
  EXPECT_EQ(running(), "LevelScreen");
  // The back key leaves the stage number as it was, whereas Next in the following test raises it
  // to 8.
  EXPECT_EQ(whichLevel, 7);
}

// Stage 8 opens from the map only while its video lock holds.
TEST_F(Hair, NextLeadsToTheLevelMapOnTheEighthCard) {
  Gajra_View& stage = start();
  for (Kind k : kKinds) choose(stage, k);
  h.wait(0.6f);
  h.tapAt(*stage.panel(), stage.panel()->button(Button::Next)->position());
  h.wait(4.1f);
  EXPECT_EQ(whichLevel, 8);
  EXPECT_EQ(running(), "LevelScreen");
}

}  // namespace
