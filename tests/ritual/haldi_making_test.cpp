// The turmeric paste: the order carried by which ingredient is opaque and by the used marks,
// each pour's step, the spoon, the water loop and the hand-over to the application.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "tests/ritual/haldi_fixture.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;
using Paste = TurmericTest;

constexpr uint8_t kUsable = 255, kUsedUp = 150;

bool poured(const HaldiMaking& paste, int i) {
  return paste.ingredient(i)->tag() == HaldiMaking::kUsedMark;
}

TEST_F(Paste, TouchesInTheFirstTwoSecondsAreIgnored) {
  whichLevel = 9;
  eng::engine().runScene(HaldiMaking::scene());
  auto& paste = runningLayer<HaldiMaking>();
  h.wait(1.5f);
  dragOntoBowl(paste, 0);
  EXPECT_FALSE(poured(paste, 0));
  EXPECT_EQ(effectCount("TapSound.mp3"), 0);
  h.wait(0.6f);
  dragOntoBowl(paste, 0);
  EXPECT_TRUE(poured(paste, 0));
}

// At every step only the next ingredient comes off its stand; the others stay where they are,
// also while the previous one is still pouring.
TEST_F(Paste, OnlyTheNextIngredientCanBePickedUp) {
  HaldiMaking& paste = startPaste();
  for (int next = 0; next < HaldiMaking::kIngredientCount; ++next) {
    for (int other = next + 1; other < HaldiMaking::kIngredientCount; ++other) {
      dragOntoBowl(paste, other);
      EXPECT_FALSE(poured(paste, other)) << "ingredient " << other << " before " << next;
      EXPECT_EQ(paste.ingredient(other)->position(), paste.home(other));
      EXPECT_EQ(paste.ingredient(other)->opacity(), kUsedUp);
    }
    dragOntoBowl(paste, next);
    ASSERT_TRUE(poured(paste, next)) << "ingredient " << next;
    if (next + 1 < HaldiMaking::kIngredientCount) {
      h.wait(1.1f);  // past any touch hold, before the step ends
      dragOntoBowl(paste, next + 1);
      EXPECT_FALSE(poured(paste, next + 1)) << "ingredient " << next + 1 << " mid-step";
    }
    h.wait(1.1f);
  }
  EXPECT_EQ(paste.heldItem(), HaldiMaking::kNothingHeld);
}

// A step ends when its pour is in the bowl; the ingredient finishes its own way back to the
// stand after that.
TEST_F(Paste, EachStepRewardsAndReadiesTheNext) {
  HaldiMaking& paste = startPaste();
  for (int i = 0; i < HaldiMaking::kIngredientCount; ++i) {
    pourStep(paste, i);
    EXPECT_EQ(
        effectCount("Sparkle_2.mp3") + effectCount("Sparkle_3.mp3") + effectCount("Sparkle_4.mp3"),
        i + 1)
        << "step " << i;
    if (i + 1 < HaldiMaking::kIngredientCount) {
      EXPECT_EQ(paste.ingredient(i + 1)->opacity(), kUsable);
    }
  }
  h.wait(1.2f);
  for (int i = 0; i < HaldiMaking::kIngredientCount; ++i) {
    EXPECT_EQ(paste.ingredient(i)->position(), paste.home(i)) << i << " back on its stand";
    EXPECT_EQ(paste.ingredient(i)->opacity(), kUsedUp) << i;
    EXPECT_EQ(paste.ingredient(i)->rotation(), 0) << i;
  }
  EXPECT_EQ(paste.jarContent(0)->opacity(), 0) << "the first jar emptied";
  EXPECT_EQ(paste.jarLining(1)->opacity(), kUsedUp);
  EXPECT_EQ(paste.bowlPaste()->pictureName(), "HMK_Haldi2.png");
  EXPECT_EQ(paste.bowlPaste()->opacity(), 255);
  EXPECT_EQ(paste.bowlPasteTop()->opacity(), 255);
  EXPECT_EQ(paste.ingredient(3)->z(), 5);
  EXPECT_EQ(paste.spoon()->position(), (Vec2{522, 577})) << "the spoon has slid in";
}

TEST_F(Paste, TheWaterLoopsOnlyFromTheTiltToTheEndOfTheStep) {
  HaldiMaking& paste = startPaste();
  pourStep(paste, 0);
  pourStep(paste, 1);
  dragOntoBowl(paste, 2);
  EXPECT_TRUE(poured(paste, 2));
  h.wait(0.85f);
  EXPECT_EQ(effectCount("GS_Water.mp3"), 0) << "still tilting";
  EXPECT_FALSE(paste.pouring()->emitting());
  h.wait(0.2f);
  EXPECT_EQ(playing("GS_Water.mp3"), 1);
  EXPECT_TRUE(paste.pouring()->emitting());
  h.wait(0.25f);
  EXPECT_EQ(playing("GS_Water.mp3"), 0) << "stopped 1.3 s after the drop";
  EXPECT_FALSE(paste.pouring()->emitting());
  EXPECT_EQ(effectCount("GS_Water.mp3"), 1);
}

// Let go anywhere off the bowl, by lifting or by the finger leaving the window.
TEST_F(Paste, AnIngredientLetGoJumpsHomeAndTheSpoonGlides) {
  for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
    HaldiMaking& paste = startPaste();
    h.touchAt(paste, TouchPhase::Began, paste.home(0));
    h.frames(1);
    h.touchAt(paste, TouchPhase::Moved, {200, 800});
    EXPECT_EQ(paste.ingredient(0)->position(), (Vec2{200, 900})) << "held above the finger";
    h.touchAt(paste, end, {200, 800});
    EXPECT_EQ(paste.ingredient(0)->position(), paste.home(0)) << "at once";
    EXPECT_EQ(paste.heldItem(), HaldiMaking::kNothingHeld);

    pourAll(paste);
    const Vec2 home = paste.spoon()->position();
    h.touchAt(paste, TouchPhase::Began, home);
    h.frames(1);
    h.touchAt(paste, TouchPhase::Moved, {600, 800});
    EXPECT_EQ(paste.spoon()->position(), (Vec2{600, 860}));
    h.touchAt(paste, end, {600, 800});
    h.wait(0.15f);
    EXPECT_NE(paste.spoon()->position(), home) << "on its way";
    h.touchAt(paste, TouchPhase::Began, paste.spoon()->position());
    EXPECT_EQ(paste.heldItem(), HaldiMaking::kNothingHeld) << "not while it returns";
    h.touchAt(paste, TouchPhase::Ended, paste.spoon()->position());
    h.wait(0.2f);
    EXPECT_EQ(paste.spoon()->position(), home);
    EXPECT_EQ(paste.spoon()->tag(), -1) << "not used";
  }
}

// Touches out of order: a second began without an end lets the held ingredient go first.
TEST_F(Paste, ATouchBeganWhileOneIsHeldLetsTheFirstGo) {
  HaldiMaking& paste = startPaste();
  h.touchAt(paste, TouchPhase::Began, paste.home(0));
  h.frames(1);
  h.touchAt(paste, TouchPhase::Moved, {200, 800});
  h.touchAt(paste, TouchPhase::Began, {20, 20});
  EXPECT_EQ(paste.heldItem(), HaldiMaking::kNothingHeld);
  EXPECT_EQ(paste.ingredient(0)->position(), paste.home(0));
  h.touchAt(paste, TouchPhase::Moved, {200, 800});
  EXPECT_EQ(paste.ingredient(0)->position(), paste.home(0)) << "nothing follows the new touch";
  h.touchAt(paste, TouchPhase::Ended, {200, 800});
}

// A bottle is still opaque while it tilts, so it can be picked up again; over the bowl it does
// nothing more, and let go it jumps home while its own animation finishes.
TEST_F(Paste, AUsedIngredientOnTheBowlAgainPoursNothing) {
  HaldiMaking& paste = startPaste();
  pourStep(paste, 0);
  pourStep(paste, 1);
  dragOntoBowl(paste, 2);
  h.wait(0.3f);
  ASSERT_EQ(paste.ingredient(2)->opacity(), kUsable);
  dragOntoBowl(paste, 2);
  EXPECT_EQ(paste.ingredient(2)->position(), paste.home(2));
  h.wait(2);
  EXPECT_EQ(effectCount("GS_Water.mp3"), 1) << "poured once";
  EXPECT_EQ(paste.ingredient(2)->opacity(), kUsedUp);
  EXPECT_EQ(paste.ingredient(3)->opacity(), kUsable);
}

TEST_F(Paste, TheSpoonCannotBeTakenWhileItSlidesInOrStirs) {
  HaldiMaking& paste = startPaste();
  for (int i = 0; i < 3; ++i) pourStep(paste, i);
  dragOntoBowl(paste, 3);
  h.wait(1.4f);
  ASSERT_GT(paste.spoon()->runningActions(), 0) << "sliding in";
  h.touchAt(paste, TouchPhase::Began, paste.spoon()->position());
  EXPECT_EQ(paste.heldItem(), HaldiMaking::kNothingHeld);
  h.touchAt(paste, TouchPhase::Ended, paste.spoon()->position());
  h.wait(0.5f);

  dragOntoBowl(paste, HaldiMaking::kSpoon);
  EXPECT_EQ(paste.spoon()->tag(), HaldiMaking::kUsedMark);
  h.wait(0.5f);
  h.touchAt(paste, TouchPhase::Began, paste.spoon()->position());
  EXPECT_EQ(paste.heldItem(), HaldiMaking::kNothingHeld) << "stirring";
  h.touchAt(paste, TouchPhase::Ended, paste.spoon()->position());
}

// The application fades in while the spoon leaves and the burst rises: all three begin in the
// same frame the stirred paste is ready.
TEST_F(Paste, TheStirredPasteHandsOverToTheApplication) {
  HaldiMaking& paste = startPaste();
  pourAll(paste);
  dragOntoBowl(paste, HaldiMaking::kSpoon);
  h.wait(1.5f);
  EXPECT_GT(paste.mixture()->opacity(), 0);
  EXPECT_LT(paste.mixture()->opacity(), 255);
  EXPECT_LT(paste.bowlPaste()->opacity(), 255);
  while (effectCount("cheer.mp3") == 0 && running() == "HaldiMaking") h.frames(1);
  EXPECT_NE(eng::engine().transition(), nullptr);
  EXPECT_EQ(paste.mixture()->opacity(), 255);
  EXPECT_GT(paste.spoon()->runningActions(), 0) << "leaving";
  h.wait(0.6f);
  EXPECT_EQ(running(), "Haldi");
  EXPECT_EQ(levelMapsMade, 0);
}

TEST_F(Paste, TheBackKeyStopsThePourAndNothingStartsAfterwards) {
  HaldiMaking& paste = startPaste();
  pourStep(paste, 0);
  pourStep(paste, 1);
  dragOntoBowl(paste, 2);
  h.wait(1.1f);
  ASSERT_EQ(playing("GS_Water.mp3"), 1);
  h.back();
  h.back();
  h.wait(0.6f);
  EXPECT_EQ(running(), "LevelScreen");
  EXPECT_EQ(levelMapsMade, 1) << "the second press fell in the guard time";
  EXPECT_EQ(playing("GS_Water.mp3"), 0);

  HaldiMaking& again = startPaste();
  pourAll(again);
  dragOntoBowl(again, HaldiMaking::kSpoon);
  h.wait(2.8f);
  h.back();
  h.wait(4);
  EXPECT_EQ(running(), "LevelScreen") << "the stirring ended after the level map was asked for";
}

}  // namespace
