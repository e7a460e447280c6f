/*
 * Plays the makeup stage through its item panel and checks the bride's parts, the paging, the
 * choice globals and the end of the stage. An item tap changes a part, stores the choice and marks
 * its category as applied; once all categories are marked, the stage finishes and its settings
 * panel folds out. Further tests cover the back key's wait after an item, the hair style that
 * calls the host for a video, and what a second visit or a restart keeps. Tests begin with build
 * when the first second matters, otherwise with start.
 */
#include "scenes/decoration/makeup_view.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/choice_globals.h"
#include "engine/store.h"
#include "menus/setting_panel.h"
#include "scenes/decoration/makeup_config.h"
#include "tests/decoration/makeup_fixture.h"

namespace {

using bride::FacePart;
constexpr const char* kVideoCall = "ShowRewardedVideo()V";
// These number the makeup's own tools and differ from the dress-up's: the nose ring is 2 here and
// 6 there.
constexpr int kHair = 1, kNoseRing = 2, kLipstick = 8, kNecklace = 9, kJewellery = 11;

class Makeup : public MakeupTest {
 protected:
  // Reads the open category, so a tool must have been tapped first. A category with fewer items
  // has null thumbnails in its spare slots, and scale 0 marks one that is not on the current page.
  std::vector<int> grownItems(const MakeupView& m) const {
    std::vector<int> items;
    const kit::ItemPanel& p = m.itemPanel();
    for (int n = 1; n <= kit::kItemSlots; ++n)
      if (const eng::Sprite* t = p.thumbnail(p.category(), n); t && t->scale() > 0)
        items.push_back(n);
    return items;
  }
  // Applies one item of every category but the hair, whose first item is locked.
  void applyAllButHair(MakeupView& m) {
    // Starts at 2 because the hair is 1, and takes item 2 of the other ten categories.
    for (int c = 2; c <= makeup::kCategoryCount; ++c) apply(m, c, 2);
  }
};

TEST_F(Makeup, StartsInTheStartLookAndListensAfterASecond) {
  MakeupView& m = build();
  EXPECT_EQ(m.part(FacePart::Hair)->pictureName(), "MV_Hair0.png");
  EXPECT_TRUE(m.part(FacePart::Hair)->visible());
  EXPECT_EQ(m.part(FacePart::EyeBrows)->pictureName(), "MV_EyeBrow9.png");
  for (FacePart hidden :
       {FacePart::EyeShadow, FacePart::Blush, FacePart::Earrings, FacePart::Necklace,
        FacePart::NoseRing, FacePart::Bindi, FacePart::Jewellery})
    EXPECT_FALSE(m.part(hidden)->visible()) << hidden;
  // The badge is there as long as the locked hair style has not been opened.
  EXPECT_NE(m.videoBadge(), nullptr);

  // The two taps fall at 0.9 s and 1.1 s after the build, on either side of the moment the
  // listeners come.
  h.wait(0.9f);
  tapOn(*m.itemPanel().tool(kHair));
  EXPECT_EQ(m.itemPanel().category(), 0) << "nothing listens in the first second";
  h.wait(0.2f);
  tapOn(*m.itemPanel().tool(kHair));
  EXPECT_EQ(m.itemPanel().category(), kHair);
}

TEST_F(Makeup, ToolPagesRunTwoAtATimeToTheJewelleryAloneWithDimmedEnds) {
  MakeupView& m = start();
  const kit::ItemPanel& p = m.itemPanel();
  tapOn(*p.previousTools());
  EXPECT_EQ(p.toolPages().page, 0) << "the previous button is dimmed on the first page";
  openCategory(m, kJewellery);
  // Eleven tools at two a page fill pages 0 to 5, and the last page holds only the eleventh.
  EXPECT_EQ(p.toolPages().page, 5);
  EXPECT_EQ(p.nextTools()->opacity(), 150);
  for (int c = 1; c < kJewellery; ++c) EXPECT_EQ(p.tool(c)->scale(), 0) << c;
  tapOn(*p.nextTools());
  h.wait(0.5f);
  EXPECT_EQ(p.toolPages().page, 5) << "the next button is dimmed on the last page";
}

TEST_F(Makeup, TheSidePanelPagesThreeItemsAtATimeToTheTenthAlone) {
  MakeupView& m = start();
  const kit::ItemPanel& p = m.itemPanel();
  openCategory(m, kLipstick);
  EXPECT_EQ(p.sidePanel()->position(), (eng::Vec2{0, 0}));
  EXPECT_EQ(grownItems(m), (std::vector<int>{1, 2, 3}));
  tapOn(*p.upperArrow());
  h.wait(1);
  EXPECT_EQ(p.itemPages().page, 0) << "the upper arrow is dimmed on the first page";
  // Item 10 is three turns from the first page: the pages begin with 1, 4, 7 and 10.
  tapItem(m, 10);
  EXPECT_EQ(grownItems(m), std::vector<int>{10});
  EXPECT_EQ(p.lowerArrow()->opacity(), 150);
  tapOn(*p.lowerArrow());
  h.wait(1);
  EXPECT_EQ(p.itemPages().page, 3) << "the lower arrow is dimmed on the last page";
}

// Eight nose rings: the third page shows two and the fourth none, as for any category.
TEST_F(Makeup, TheNoseRingsPagesEndOnTwoThenNone) {
  MakeupView& m = start();
  const kit::ItemPanel& p = m.itemPanel();
  openCategory(m, kNoseRing);
  for (int page = 1; page <= 3; ++page) {
    tapOn(*p.lowerArrow());
    h.wait(1);
    // Two turns lead from 1 to 3 over 4 to 6 to the last two rings. The arrow still works there,
    // and the third turn shows nothing.
    if (page == 2) {
      EXPECT_EQ(grownItems(m), (std::vector<int>{7, 8}));
    }
  }
  EXPECT_EQ(grownItems(m), std::vector<int>{});
  EXPECT_EQ(p.thumbnail(kNoseRing, 9), nullptr);
}

TEST_F(Makeup, AThumbnailStillGrowingIsNotTapped) {
  MakeupView& m = start();
  const kit::ItemPanel& p = m.itemPanel();
  openCategory(m, kLipstick);
  // Taps directly, because tapItem would wait until the page had settled. Item 5 is on the new
  // page, still growing at 0.5 s and ready at 0.9 s.
  tapOn(*p.lowerArrow());
  h.wait(0.5f);
  tapOn(*p.thumbnail(kLipstick, 5));
  EXPECT_EQ(WhichLipstickTouch, 0);
  h.wait(0.4f);
  tapOn(*p.thumbnail(kLipstick, 5));
  EXPECT_EQ(WhichLipstickTouch, 5);
}

TEST_F(Makeup, AnItemGoesOnTheBrideWithASparkleAndIsKept) {
  MakeupView& m = start();
  apply(m, kNecklace, 4);
  EXPECT_TRUE(m.part(FacePart::Necklace)->visible());
  EXPECT_EQ(m.part(FacePart::Necklace)->pictureName(), "MV_NACKLASH_SIDE_USE_4.png");
  EXPECT_EQ(WhichNecklaceTouch, 4);
  // Any one of the three sounds may play, so their sum is checked: exactly one sparkle for one
  // item.
  EXPECT_EQ(
      effectCount("Sparkle_2.mp3") + effectCount("Sparkle_3.mp3") + effectCount("Sparkle_4.mp3"),
      1);
  apply(m, kJewellery, 3);
  EXPECT_EQ(m.part(FacePart::Jewellery)->pictureName(), "MV_JWELLERY_SIDE_USE_3.png");
  EXPECT_EQ(WhichJewelleryTouch, 3);
  EXPECT_EQ(WhichEyeBrowTouch, 0) << "the jewellery is not an eyebrow";
  EXPECT_EQ(m.part(FacePart::EyeBrows)->pictureName(), "MV_EyeBrow9.png");
}

TEST_F(Makeup, EveryCategoryCountsOnceAndTheLastOneEndsTheStageOnce) {
  MakeupView& m = start();
  openCategory(m, kHair);
  for (int n = 1; n <= 10; ++n) tapItem(m, n);
  EXPECT_EQ(m.dresser().appliedCount(), 1) << "ten hair styles are one category";
  EXPECT_FALSE(m.finished());

  // With the hair this makes ten categories. The nose ring is then applied a second time and must
  // not pass for the eleventh, which is the jewellery.
  for (int c = 2; c < makeup::kCategoryCount; ++c) apply(m, c, 1);
  apply(m, kNoseRing, 3);
  EXPECT_FALSE(m.finished()) << "the same category twice counts once";
  EXPECT_FALSE(m.panel()->isFoldedOut());

  apply(m, kJewellery, 1);
  EXPECT_TRUE(m.finished());
  EXPECT_TRUE(m.panel()->isFoldedOut());
  EXPECT_EQ(m.panel()->button(SettingPanel::Next)->opacity(), 255);
  EXPECT_EQ(effectCount("cheer.mp3"), 1);

  // The finished stage still takes choices, so the end must be tied to the first completion and
  // not to each item after it.
  apply(m, kLipstick, 6);
  EXPECT_EQ(WhichLipstickTouch, 6) << "items still apply after the end";
  EXPECT_EQ(effectCount("cheer.mp3"), 1);
}

// The wait is a whole number of seconds from the first item; a second item does not restart it.
TEST_F(Makeup, TheBackKeyWaitsThreeToEightSecondsAfterAnItem) {
  MakeupView& m = start();
  openCategory(m, kLipstick);
  tapOn(*m.itemPanel().thumbnail(kLipstick, 1));
  // The engine's clock is read right after the first item, since the wait is measured from there
  // and not from the back key.
  const double applied = eng::engine().time();
  h.wait(0.5f);
  tapOn(*m.itemPanel().thumbnail(kLipstick, 2));
  h.back();
  h.frames(1);
  EXPECT_EQ(running(), "MakeupView");
  while (m.background()->runningActions() > 0) h.frames(1);
  // The wait runs as an action on the background, so stepping single frames until none is left
  // gives its end to within a frame.
  const double waited = eng::engine().time() - applied;
  EXPECT_GE(waited, 3.0);
  EXPECT_LE(waited, 8.05);
  // Had the second item, half a second later, restarted the wait, the time would end near a half,
  // such as 4.5, and miss the whole second by far more than 0.05.
  EXPECT_NEAR(waited, std::round(waited), 0.05) << "timed from the first item";

  h.back();
  h.frames(1);
  EXPECT_EQ(running(), "LevelScreen") << "then the back key cuts to the level map";
}

TEST_F(Makeup, TheLockedHairCallsTheHostOnceAndStaysUnlockedAfterARestart) {
  MakeupView& m = start();
  apply(m, kHair, 1);
  EXPECT_EQ(hostCallCount(kVideoCall), 1);
  EXPECT_EQ(m.videoBadge(), nullptr);
  EXPECT_EQ(WhichHairTouch, 1) << "the hair is on at once";
  EXPECT_EQ(m.part(FacePart::Hair)->pictureName(), "MV_Hair1.png");
  const std::string settings = eng::engine().store().path();
  // A second store opened on the same path reads the file itself, so this proves that the unlock
  // is on disk and not only in the running game's memory.
  EXPECT_TRUE(eng::SettingsStore(settings).boolValue("VideoLock_8")) << "flushed at the tap";
  tapItem(m, 1);
  EXPECT_EQ(hostCallCount(kVideoCall), 1);

  // The game starts again over the same settings file.
  auto restarted = std::make_unique<testkit::Harness>();
  // The file must be in the new harness's folder before start builds the scene that looks for the
  // unlock.
  std::filesystem::copy_file(settings, restarted->storeFolder() + "/settings.json");
  // Drops the first run's call, so that the count below belongs to the restarted game alone.
  hostCalls.clear();
  MakeupView& again = start();
  EXPECT_EQ(again.videoBadge(), nullptr);
  apply(again, kHair, 1);
  EXPECT_EQ(hostCallCount(kVideoCall), 0);
}

TEST_F(Makeup, EnteringAgainShowsEveryKeptChoiceButCountsNone) {
  MakeupView& first = start();
  // Hair 3 keeps clear of the locked first style, and its number differs from the 2 used for all
  // the others.
  apply(first, kHair, 3);
  applyAllButHair(first);
  MakeupView& m = start();
  EXPECT_EQ(m.part(FacePart::Hair)->pictureName(), "MV_Hair3.png");
  EXPECT_EQ(m.part(FacePart::Lipstick)->pictureName(), "MV_LIPSTICK_SIDE_USE_2.png");
  // The necklace comes back with its DV_ picture, although the tap in the first visit put on the
  // MV_ one.
  EXPECT_EQ(m.part(FacePart::Necklace)->pictureName(), "DV_NACKLASH_SIDE_USE_2.png");
  EXPECT_EQ(m.part(FacePart::Jewellery)->pictureName(), "MV_JWELLERY_SIDE_USE_2.png");
  EXPECT_EQ(m.part(FacePart::EyeBrows)->pictureName(), "MV_EyeBrow9.png");
  // These are the parts that the start look hides; a kept choice must make each of them visible
  // again.
  for (FacePart shown :
       {FacePart::EyeShadow, FacePart::Blush, FacePart::Earrings, FacePart::Necklace,
        FacePart::NoseRing, FacePart::Bindi, FacePart::Jewellery})
    EXPECT_TRUE(m.part(shown)->visible()) << shown;
  EXPECT_EQ(m.dresser().appliedCount(), 0) << "each visit chooses all eleven again";
}

}  // namespace
