#include "menus/level_screen.h"

#include <algorithm>
#include <string>

#include "app/game_state.h"
#include "tests/menus/menu_fixture.h"

namespace {

class Map : public MenuTest {
 protected:
  LevelScreen& openMap(int stage = 0) {
    // Must be set before the scene is built, because the map takes its opening page from it: stage
    // 9 opens page 8, and 0 opens page 0.
    whichLevel = stage;
    auto scene = LevelScreen::scene();
    map_ = static_cast<LevelScreen*>(scene->mainLayer());
    eng::engine().runScene(std::move(scene));
    h.wait(2.1f);
    return *map_;
  }
  void tap(const eng::Sprite* s) { h.tapAt(*map_, s->position()); }
  void tapShownCard() {
    const eng::Sprite* card = map_->card(map_->page());
    // The point is in the card's own coordinates, so half its content size is its middle wherever
    // the card lies.
    h.tapAt(*card, {card->contentSize().width / 2, card->contentSize().height / 2});
  }

  LevelScreen* map_ = nullptr;
};

TEST_F(Map, ComingBackFromAStageShowsItsCardWithBothArrowsActive) {
  LevelScreen& m = openMap(9);
  EXPECT_EQ(m.page(), 8);
  EXPECT_EQ(m.card(8)->scale(), 1);
  EXPECT_EQ(m.card(0)->scale(), 0);
  EXPECT_EQ(m.nextArrow()->opacity(), 255);
  EXPECT_EQ(m.previousArrow()->opacity(), 255);
}

TEST_F(Map, TheArrowPastEitherEndIsDimmedAndIgnoresTaps) {
  struct Case {
    int stage;
    eng::Sprite* (LevelScreen::*dimmed)() const;
  };
  // Stage 0 opens the first page, where previous is dimmed; stage 14 opens page 13, where next is
  // dimmed.
  for (const Case c : {Case{0, &LevelScreen::previousArrow}, Case{14, &LevelScreen::nextArrow}}) {
    LevelScreen& m = openMap(c.stage);
    const int page = m.page();
    EXPECT_EQ((m.*c.dimmed)()->opacity(), 150);
    tap((m.*c.dimmed)());
    EXPECT_EQ(m.page(), page);
  }
}

TEST_F(Map, TheArrowsTurnOnePageATap) {
  LevelScreen& m = openMap();
  tap(m.nextArrow());
  // The page number changes with the tap itself, while the cards take longer to reach their new
  // scales.
  EXPECT_EQ(m.page(), 1);
  EXPECT_EQ(m.previousArrow()->opacity(), 255);
  h.wait(0.2f);
  tap(m.nextArrow());  // the arrow is still popping
  EXPECT_EQ(m.page(), 1);
  h.wait(1);
  EXPECT_FLOAT_EQ(m.card(1)->scale(), 1);
  EXPECT_EQ(m.card(0)->scale(), 0);
  tap(m.previousArrow());
  EXPECT_EQ(m.page(), 0);
  EXPECT_EQ(m.previousArrow()->opacity(), 150);
}

TEST_F(Map, ADoubleTapOnTheCardStartsOneStage) {
  LevelScreen& m = openMap();
  tap(m.nextArrow());
  h.wait(1.1f);
  tapShownCard();
  h.wait(0.2f);
  tapShownCard();
  EXPECT_EQ(whichLevel, 2);
  EXPECT_EQ(std::ranges::count_if(
                m.children(), [](const auto& n) { return n->kind() == std::string("Particles"); }),
            1);
  h.wait(0.4f);
  // Checked here and again once the stage runs, so that a second scene made late by the second tap
  // would show too.
  EXPECT_EQ(stagesMade, std::vector<int>{2});
  h.wait(1.1f);
  EXPECT_EQ(running(), "StandInStage");
  EXPECT_EQ(stagesMade, std::vector<int>{2});
}

TEST_F(Map, AStageNotBuiltYetKeepsThePlayerOnTheMap) {
  // Takes effect although the table is already filled, because the rows look in this list only
  // when asked for a scene.
  unbuiltStages = {1};
  openMap();
  tapShownCard();
  h.wait(1.1f);
  EXPECT_EQ(running(), "LevelScreen");
  EXPECT_TRUE(h.log().contains("no scene for stage 1"));
  // The failed start must hand input back, or the player would be stuck on a map that ignores
  // touches.
  EXPECT_TRUE(eng::engine().dispatchEnabled());
}

TEST_F(Map, BackAndHomeReturnToTheMainMenu) {
  for (const bool home : {false, true}) {
    LevelScreen& m = openMap(4);
    if (home)
      tap(m.homeButton());
    else
      h.back();
    h.wait(1.1f);
    EXPECT_EQ(running(), "MainScreen");
    EXPECT_EQ(whichLevel, 0);
  }
}

}  // namespace
