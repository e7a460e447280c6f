/*
 * Checks that a part's design number runs from 1 to its count and then wraps to 1, with 0 meaning
 * never chosen.
 */
#include "scenes/kit/design_cycler.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignCycler, EachTapShowsTheNextDesignAndWrapsToTheFirst) {
  kit::DesignCycler c({3, 10});
  EXPECT_EQ(c.design(0), 0) << "never chosen";
  EXPECT_EQ(c.advance(0), 1);
  EXPECT_EQ(c.advance(0), 2);
  EXPECT_EQ(c.advance(0), 3);
  EXPECT_EQ(c.advance(0), 1);
  EXPECT_EQ(c.design(1), 0) << "the other part is untouched";
  EXPECT_EQ(c.advance(7), 0) << "no such part";
}

TEST(DesignCycler, AllChosenOnlyOnceEveryPartWasTapped) {
  kit::DesignCycler c({6, 10, 6});
  // Twenty taps go twice round the ten designs, yet count as one chosen part.
  for (int i = 0; i < 20; ++i) c.advance(1);
  EXPECT_EQ(c.chosenCount(), 1);
  EXPECT_FALSE(c.allChosen());
  c.advance(0);
  c.advance(2);
  EXPECT_TRUE(c.allChosen());
}

}  // namespace
