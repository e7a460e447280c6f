/*
 * Plays the bride's dress-up stage through its item panel and checks the pictures on the figure,
 * the panel's paging and the global choices. A tap on a tool opens a category, and a tap on a
 * thumbnail puts the item on the bride and stores its number in that category's global. The same
 * globals are read when the stage is built, so a test that wants an earlier look sets them before
 * it plays the stage.
 */
#include "scenes/decoration/dressup_view.h"

#include <string>
#include <vector>

#include "app/choice_globals.h"
#include "menus/setting_panel.h"
#include "tests/decoration/dressup_fixture.h"

namespace {

using bride::FacePart;
constexpr int kStage = 11;
constexpr int kHair = 1, kDress = 2, kNecklace = 3, kEarrings = 4, kBindi = 5, kNoseRing = 6;

class Dressup : public DressupTest {
 protected:
  // The qualified call is needed because this start() hides the template of the same name in the
  // base class.
  DressupView& start() { return DressupTest::start<DressupView>(kStage); }
  void applyAll(DressupView& d) {
    for (int c = kHair; c <= kNoseRing; ++c) apply(d.itemPanel(), c, 2);
  }
};

// Where the face's neck stands on the dress, in the layer's coordinates.
eng::Vec2 neckOnTheDress(const DressupView& d) {
  // The neck and the dress need not share a parent, so the neck goes through world space into the
  // space of the dress's parent before the two are subtracted. The result is an offset in design
  // units, which lets the portrait and the landscape test expect the same 7 and 360.
  const eng::Vec2 neck =
      d.part(FacePart::Neck)->parent()->toWorldSpace(d.part(FacePart::Neck)->position());
  const eng::Sprite* dress = d.part(bride::kDress);
  return dress->parent()->toNodeSpace(neck) - dress->position();
}

TEST_F(Dressup, StartsInTheStartLookWithTheMadeUpFaceOnTheFigure) {
  DressupView& d = play<DressupView>(kStage);
  EXPECT_EQ(d.part(bride::kDress)->pictureName(), "DV_BRIDE_DRESS_USE_0.png");
  EXPECT_EQ(d.part(FacePart::Hair)->pictureName(), "MV_Hair0.png");
  EXPECT_EQ(d.part(FacePart::EyeBrows)->pictureName(), "MV_EyeBrow9.png");
  for (FacePart hidden :
       {FacePart::EyeShadow, FacePart::Blush, FacePart::Earrings, FacePart::Necklace,
        FacePart::NoseRing, FacePart::Bindi, FacePart::Jewellery})
    EXPECT_FALSE(d.part(hidden)->visible()) << hidden;
  EXPECT_FLOAT_EQ(d.bride().face->scale(), 0.34f);
  // The neck meets the top of the bodice, a little right of the dress's middle.
  const eng::Vec2 neck = neckOnTheDress(d);
  EXPECT_NEAR(neck.x, 7, 1);
  EXPECT_NEAR(neck.y, 360, 1);

  h.wait(1.9f);
  tapOn(*d.itemPanel().tool(kHair));
  EXPECT_EQ(d.itemPanel().category(), 0) << "nothing listens in the first two seconds";
}

class LandscapeDressup : public LandscapeDressupTest {};

TEST_F(LandscapeDressup, TheFaceStaysOnTheFigure) {
  const DressupView& d = play<DressupView>(kStage);
  const eng::Vec2 neck = neckOnTheDress(d);
  EXPECT_NEAR(neck.x, 7, 1);
  EXPECT_NEAR(neck.y, 360, 1);
}

TEST_F(Dressup, ItemTapsWaitUntilTheSidePanelHasArrived) {
  DressupView& d = start();
  const kit::ItemPanel& p = d.itemPanel();
  tapOn(*p.tool(kHair));
  // Both taps go to this same point: the one 0.6 s after the tool's tap must change nothing, the
  // one at 1.5 s must put on hair 1. Time alone makes the difference.
  const eng::Vec2 topSlot = p.thumbnail(kHair, 1)->position();
  h.wait(0.6f);
  h.tapAt(d, topSlot);
  h.wait(0.5f);
  EXPECT_EQ(d.part(FacePart::Hair)->pictureName(), "MV_Hair0.png");
  EXPECT_EQ(WhichHairTouch, 0);
  h.wait(0.4f);
  h.tapAt(d, topSlot);
  EXPECT_EQ(d.part(FacePart::Hair)->pictureName(), "MV_Hair1.png");
  EXPECT_EQ(WhichHairTouch, 1);
}

// Tools 1 to 3 grow back to 0.8 after paging, tools 4 to 6 to 1.
TEST_F(Dressup, ToolsPageThreeAtATimeWithDimmedEnds) {
  DressupView& d = start();
  const kit::ItemPanel& p = d.itemPanel();
  EXPECT_EQ(p.previousTools()->opacity(), 150);
  // Pages count from 0 and hold three tools, so category 6 is on page 1, the last one, where the
  // forward arrow is dimmed.
  openCategory(p, kNoseRing);
  EXPECT_EQ(p.toolPages().page, 1);
  EXPECT_EQ(p.nextTools()->opacity(), 150);
  EXPECT_FLOAT_EQ(p.tool(kEarrings)->scale(), 1);
  EXPECT_EQ(p.tool(kHair)->scale(), 0);
  tapOn(*p.previousTools());
  h.wait(kPopEnds);
  EXPECT_EQ(p.toolPages().page, 0);
  for (int c = kHair; c <= kNecklace; ++c) EXPECT_FLOAT_EQ(p.tool(c)->scale(), 0.8f) << c;
}

struct PageCase {
  int category, item;
  std::vector<int> shown;
  bool lowerDimmed;
};

// The dresses page by two, the other categories by three; the nose rings end after eight.
TEST_F(Dressup, EachCategoryPagesItsOwnWay) {
  DressupView& d = start();
  const kit::ItemPanel& p = d.itemPanel();
  // With two to a page, dress 8 shows 7 and 8; with three to a page, hair 10 stands alone on the
  // fourth page. The lower arrow dims on a category's last page, and nose ring 8 leaves it bright
  // because one more page follows.
  for (const PageCase& c : {PageCase{kDress, 2, {1, 2}, false}, PageCase{kDress, 8, {7, 8}, false},
                            PageCase{kDress, 10, {9, 10}, true}, PageCase{kHair, 10, {10}, true},
                            PageCase{kNoseRing, 8, {7, 8}, false}}) {
    openCategory(p, c.category);
    tapItem(p, c.item);
    h.wait(kPanelSettles);
    EXPECT_EQ(shownItems(p), c.shown) << c.category << " item " << c.item;
    EXPECT_EQ(p.lowerArrow()->opacity() == 150, c.lowerDimmed) << c.category;
  }
  // The loop ended on the nose rings' page 2, items 7 to 9. One more step reaches page 3, which
  // would hold 10 to 12 and so has nothing to show.
  tapOn(*p.lowerArrow());
  h.wait(kPanelSettles);
  EXPECT_EQ(p.itemPages().page, 3);
  EXPECT_TRUE(shownItems(p).empty()) << "the nose rings' last page is empty";
}

// A dress thumbnail dips to 0.2 and comes back to its 0.3, not to the others' 1.
TEST_F(Dressup, ADressGoesOnWithItsThumbnailDippingAtItsOwnScale) {
  DressupView& d = start();
  const kit::ItemPanel& p = d.itemPanel();
  openCategory(p, kDress);
  EXPECT_FLOAT_EQ(p.thumbnail(kDress, 1)->scale(), 0.3f);
  tapOn(*p.thumbnail(kDress, 2));
  h.wait(0.1f);
  EXPECT_NEAR(p.thumbnail(kDress, 2)->scale(), 0.2f, 0.02f);
  h.wait(0.2f);
  EXPECT_FLOAT_EQ(p.thumbnail(kDress, 2)->scale(), 0.3f);
  EXPECT_EQ(d.part(bride::kDress)->pictureName(), "DV_BRIDE_DRESS_USE_2.png");
  EXPECT_EQ(WhichDressTouch, 2);
  EXPECT_EQ(effectCount("TapSound.mp3"), 2) << "the tool and the thumbnail";
}

TEST_F(Dressup, EveryCategoryCountsOnceAndTheSixthEndsTheStageOnce) {
  DressupView& d = start();
  const kit::ItemPanel& p = d.itemPanel();
  apply(p, kHair, 3);
  // A second hair replaces the first but adds nothing to the count. With the loop's four
  // categories that makes five, so the stage must still be open; counting taps instead would have
  // reached six and ended it here.
  apply(p, kHair, 4);
  for (int c = kDress; c < kNoseRing; ++c) apply(p, c, 5);
  EXPECT_FALSE(d.finished());
  EXPECT_EQ(effectCount("cheer.mp3"), 0) << "no burst for a single item";

  apply(p, kNoseRing, 7);
  EXPECT_TRUE(d.finished());
  EXPECT_TRUE(d.panel()->isFoldedOut());
  EXPECT_EQ(effectCount("cheer.mp3"), 1);
  apply(p, kBindi, 6);
  EXPECT_EQ(effectCount("cheer.mp3"), 1);

  EXPECT_EQ(d.part(FacePart::Hair)->pictureName(), "MV_Hair4.png");
  EXPECT_EQ(d.part(FacePart::Necklace)->pictureName(), "MV_NACKLASH_SIDE_USE_5.png");
  EXPECT_TRUE(d.part(FacePart::NoseRing)->visible());
  // The last tap in each category wins: hair 4 over 3, and bindi 6 over the loop's 5, though that
  // tap came after the stage had ended.
  EXPECT_EQ((std::vector{WhichHairTouch, WhichDressTouch, WhichNecklaceTouch, WhichEaringTouch,
                         WhichBindiTouch, WhichNoseRingTouch}),
            (std::vector{4, 5, 5, 5, 6, 7}));
}

// The makeup's choices come back on the face, those this stage has no tool for too, the
// jewellery at its place on the forehead; the eyebrows keep their start picture.
TEST_F(Dressup, ShowsTheMakeupsLookAndItsOwnLastChoices) {
  // These must be set before play(), since the look is checked right after the build, with no tap
  // or wait in between.
  WhichEyeBallTouch = 3, WhichEyeLashTouch = 4, WhichEyeShadowTouch = 5;
  WhichLipstickTouch = 6, WhichBlushTouch = 7, WhichJewelleryTouch = 8;
  WhichHairTouch = 2, WhichNecklaceTouch = 9, WhichDressTouch = 6;
  const DressupView& d = play<DressupView>(kStage);
  struct Shown {
    // An int, because the list mixes FacePart values with bride::kDress and part() takes both.
    int part;
    const char* picture;
  };
  for (const Shown& s :
       {Shown{FacePart::Eyeballs, "MV_EYEBALL_SIDE_USE_3.png"},
        Shown{FacePart::EyeLashes, "MV_EYELASH_SIDE_USE_4.png"},
        Shown{FacePart::EyeShadow, "MV_EYESHADOW_SIDE_USE_5.png"},
        Shown{FacePart::Lipstick, "MV_LIPSTICK_SIDE_USE_6.png"},
        Shown{FacePart::Blush, "MV_UseItem_2_7.png"}, Shown{FacePart::Hair, "MV_Hair2.png"},
        Shown{FacePart::Necklace, "DV_NACKLASH_SIDE_USE_9.png"},
        Shown{FacePart::Jewellery, "MV_JWELLERY_SIDE_USE_8.png"},
        Shown{bride::kDress, "DV_BRIDE_DRESS_USE_6.png"}}) {
    EXPECT_EQ(d.part(s.part)->pictureName(), s.picture);
    EXPECT_TRUE(d.part(s.part)->visible()) << s.picture;
  }
  EXPECT_EQ(d.part(FacePart::Jewellery)->position(), bride::faceParts()[FacePart::Jewellery].at);
  EXPECT_EQ(d.part(FacePart::EyeBrows)->pictureName(), "MV_EyeBrow9.png");
  EXPECT_EQ(d.dresser().appliedCount(), 0) << "restored choices count for nothing";
}

TEST_F(Dressup, TheBackKeyCutsToTheMap) {
  start();
  h.back();
  // One frame is enough because the map replaces the stage at once; a fade would still have the
  // old scene running here.
  h.frames(1);
  EXPECT_EQ(running(), "LevelScreen");
}

}  // namespace
