/*
 * Checks what is particular to the card: the opacities of its four parts before and after their
 * first taps. The behaviour it shares with the wedding stage is tested in design_stage_test.cpp.
 */
#include "scenes/decoration/card_decoration.h"

#include <array>

#include "tests/decoration/decoration_fixture.h"

namespace {

class Card : public DecorationTest {
 protected:
  CardDecoration& start() { return DecorationTest::start<CardDecoration>(3); }
};

TEST_F(Card, OnlyThePaperShowsAtFirstAndEachOtherPartAppearsWithItsFirstTap) {
  CardDecoration& card = start();
  std::array<int, CardDecoration::kParts> opacities{};
  for (int i = 0; i < CardDecoration::kParts; ++i) opacities[i] = part(card, i)->opacity();
  // The paper starts at 254 and not 255, which lets its first tap be noticed although the picture
  // stays the same.
  EXPECT_EQ(opacities, (std::array{254, 0, 0, 0}));

  // The paper's first tap keeps its first design; only its opacity changes.
  choose(card, 0);
  EXPECT_EQ(part(card, 0)->pictureName(), "CD_Panel1_Use1.png");
  EXPECT_EQ(part(card, 0)->opacity(), 255);
  for (int i = 1; i < CardDecoration::kParts; ++i) {
    choose(card, i);
    EXPECT_EQ(part(card, i)->pictureName(), "CD_Panel" + std::to_string(i + 1) + "_Use1.png");
  }
  // Part 1 is left out here because it is drawn at 70, not 255.
  EXPECT_EQ(part(card, 2)->opacity(), 255);
  EXPECT_EQ(part(card, 3)->opacity(), 255);
}

TEST_F(Card, ThePatternIsAlwaysDrawnFaintly) {
  CardDecoration& card = start();
  // Eleven taps go through the ten designs and back to the first.
  for (int tap = 0; tap < 11; ++tap) {
    choose(card, 1);
    EXPECT_EQ(part(card, 1)->opacity(), 70) << "tap " << tap + 1;
  }
}

}  // namespace
