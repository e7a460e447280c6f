/*
 * Checks the pager's arithmetic against a table of zero-based pages, then turns page by page to
 * both ends.
 */
#include "app/pager.h"

#include <gtest/gtest.h>

namespace {

// first and last are one-based item numbers: page 2 of 8 items by threes starts at 2 * 3 + 1 = 7
// and stops at the count, 8.
struct Page {
  int count, perPage, page;
  int first, last;
  bool hasPrevious, hasNext;
};

class PagerCase : public testing::TestWithParam<Page> {};

TEST_P(PagerCase, ShowsItsItemsAndKnowsItsNeighbours) {
  const Page& c = GetParam();
  const ui::Pager p{.count = c.count, .perPage = c.perPage, .page = c.page};
  EXPECT_EQ(p.first(), c.first);
  EXPECT_EQ(p.last(), c.last);
  EXPECT_EQ(p.hasPrevious(), c.hasPrevious);
  EXPECT_EQ(p.hasNext(), c.hasNext);
}

// Eleven tools two at a time end on a page of one; eight items three at a time on two.
INSTANTIATE_TEST_SUITE_P(
    Pages, PagerCase,
    testing::Values(Page{11, 2, 0, 1, 2, false, true}, Page{11, 2, 4, 9, 10, true, true},
                    Page{11, 2, 5, 11, 11, true, false}, Page{8, 3, 2, 7, 8, true, false},
                    Page{10, 3, 3, 10, 10, true, false}, Page{3, 3, 0, 1, 3, false, false}));

TEST(Pager, TurnsNoFurtherThanItsEnds) {
  // Pages 0 to 2 hold five items, so the second next() reaches the end, where item 5 stands alone.
  ui::Pager p{.count = 5, .perPage = 2};
  EXPECT_FALSE(p.previous());
  EXPECT_TRUE(p.next());
  EXPECT_TRUE(p.next());
  EXPECT_FALSE(p.next());
  EXPECT_EQ(p.page, 2);
  EXPECT_TRUE(p.shows(5));
  EXPECT_FALSE(p.shows(4));
}

}  // namespace
