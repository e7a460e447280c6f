// What the invitation card and the wedding stage have in common: taps on their buttons cycle the
// designs of their parts, and the stage ends once every part has been chosen.
#include <array>
#include <string>
#include <vector>

#include "scenes/decoration/card_decoration.h"
#include "scenes/decoration/stage_decoration.h"
#include "tests/decoration/decoration_fixture.h"

namespace {

using Button = SettingPanel::Button;

// Declared without a body, so a stage added to the list below does not compile until it has its
// own facts.
template <class S>
struct Facts;
template <>
struct Facts<CardDecoration> {
  static constexpr int stage = 3;
  // The number of designs of each part, in the order of the buttons. The array's length is also
  // the number of parts.
  static constexpr std::array designs{10, 10, 10, 10};
  static constexpr const char* prefix = "CD_Panel";
  static constexpr const char* afterNext = "StageDecoration";
};
template <>
struct Facts<StageDecoration> {
  static constexpr int stage = 4;
  static constexpr std::array designs{6, 10, 6};
  static constexpr const char* prefix = "SD_Panel";
  static constexpr const char* afterNext = "LevelScreen";  // stage 5 opens from the map only
};

template <class S>
class DesignStage : public DecorationTest {
 protected:
  using F = Facts<S>;
  static constexpr int kParts = int(F::designs.size());

  S& start() { return DecorationTest::start<S>(F::stage); }
  void chooseAll(S& s) {
    for (int part = 0; part < kParts; ++part) choose(s, part);
  }
  static std::string picture(int part, int design) {
    // Parts count from 0 in the tests but from 1 in the file names, and designs from 1 in both:
    // part 2 with design 4 of the card is CD_Panel3_Use4.png.
    return std::string(F::prefix) + std::to_string(part + 1) + "_Use" + std::to_string(design) +
           ".png";
  }
};

using Stages = ::testing::Types<CardDecoration, StageDecoration>;
// Runs each test below once for each stage. The base class depends on the type, which is why its
// members are reached through this-> or TestFixture.
TYPED_TEST_SUITE(DesignStage, Stages);

TYPED_TEST(DesignStage, HearsNoTapAndNoBackKeyInItsFirstSecond) {
  auto& s = this->template play<TypeParam>(TestFixture::F::stage);
  // At 0.9 s the stage is still deaf.
  this->h.wait(TestFixture::kDeaf - 0.1f);
  this->tapButton(s, 0);
  this->h.back();
  this->h.wait(0.5f);
  // By now the stage listens, and neither the tap nor the key has arrived late. Design 0 means
  // that nothing has been chosen yet.
  EXPECT_EQ(this->design(s, 0), 0);
  EXPECT_TRUE(this->h.audio().effects().empty());
  EXPECT_EQ(this->levelMapsMade, 0);

  this->tapButton(s, 0);
  EXPECT_EQ(this->design(s, 0), 1);
  EXPECT_EQ(this->effectCount("TapSound.mp3"), 1);
}

TYPED_TEST(DesignStage, EachPartCyclesThroughItsDesignsAndWrapsToTheFirst) {
  auto& s = this->start();
  for (int part = 0; part < TestFixture::kParts; ++part) {
    const int designs = TestFixture::F::designs[part];
    std::vector<std::string> shown, expected;
    // One tap more than there are designs: with 6 designs the seventh shows design 1 again, never
    // the unchosen 0.
    for (int tap = 1; tap <= designs + 1; ++tap) {
      this->choose(s, part);
      shown.push_back(s.picker().shown(part)->pictureName());
      expected.push_back(this->picture(part, tap > designs ? 1 : tap));
    }
    EXPECT_EQ(shown, expected) << "part " << part + 1;
  }
  // Every tap was taken and gave one sparkle: 44 for the card, from 4 parts of 11 taps, and 25 for
  // the wedding stage, from 7, 11 and 7.
  EXPECT_EQ(this->sparkles(), this->effectCount("TapSound.mp3"));
}

TYPED_TEST(DesignStage, ATapWhileTheButtonIsPressedIsIgnored) {
  auto& s = this->start();
  this->tapButton(s, 1);
  this->h.wait(0.1f);
  this->tapButton(s, 1);
  EXPECT_EQ(this->design(s, 1), 1);
  EXPECT_EQ(this->effectCount("TapSound.mp3"), 1);
  EXPECT_EQ(s.selected(), 1);
  // The press blocks its own button alone, so part 0 can be chosen at once and becomes the
  // selected one.
  this->tapButton(s, 0);
  EXPECT_EQ(this->design(s, 0), 1) << "another button is free meanwhile";
  EXPECT_EQ(s.selected(), 0);

  // With the 0.1 s before, this passes the 0.2 s of the press, and the button hears taps again.
  this->h.wait(TestFixture::kPress);
  this->tapButton(s, 1);
  EXPECT_EQ(this->design(s, 1), 2);
}

TYPED_TEST(DesignStage, EndsOnceOnTheTapThatChoosesTheLastPart) {
  auto& s = this->start();
  const int last = TestFixture::kParts - 1;
  // Twelve taps on one part count as one part chosen, so the stage must not end by the number of
  // taps.
  for (int tap = 0; tap < 12; ++tap) this->choose(s, 0);
  for (int part = 1; part < last; ++part) this->choose(s, part);
  EXPECT_FALSE(s.finished());
  EXPECT_EQ(this->effectCount("cheer.mp3"), 0);

  this->choose(s, last);
  EXPECT_TRUE(s.finished());
  EXPECT_EQ(this->effectCount("cheer.mp3"), 1);
  this->h.wait(0.6f);
  EXPECT_TRUE(s.panel()->isFoldedOut());
  EXPECT_EQ(s.panel()->button(Button::Next)->opacity(), 255);

  // Designs go on changing; the end never comes again, even after the row was folded in.
  this->tapPanel(*s.panel(), Button::Toggle);
  // Lets the row fold in, so that a second end would show by opening it again.
  this->h.wait(0.6f);
  this->chooseAll(s);
  this->h.wait(0.6f);
  // One choice before the end and one after it make 2, so the buttons still work.
  EXPECT_EQ(this->design(s, last), 2);
  EXPECT_EQ(this->effectCount("cheer.mp3"), 1);
  EXPECT_FALSE(s.panel()->isFoldedOut());
}

TYPED_TEST(DesignStage, TheBackKeyLeavesForTheLevelMapOnce) {
  auto& s = this->start();
  this->h.back();
  // Right after the key an action runs on the background; while it does, a second press must not
  // leave again.
  EXPECT_GT(s.background()->runningActions(), 0) << "the guard";
  this->h.frames(6);
  this->h.back();
  this->h.wait(0.6f);
  EXPECT_EQ(this->running(), "LevelScreen");
  EXPECT_EQ(this->levelMapsMade, 1);
}

TYPED_TEST(DesignStage, NextLeadsOnFromTheEnd) {
  auto& s = this->start();
  this->chooseAll(s);
  this->h.wait(0.6f);
  this->tapPanel(*s.panel(), Button::Next);
  this->h.wait(4.1f);
  // The level number goes up even when no stage follows directly: after stage 4 it is 5, though
  // the map is what runs.
  EXPECT_EQ(whichLevel, TestFixture::F::stage + 1);
  EXPECT_EQ(this->running(), TestFixture::F::afterNext);
}

}  // namespace
