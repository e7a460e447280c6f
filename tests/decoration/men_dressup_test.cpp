/*
 * Plays the groom's dress-up stage through taps and waited time and checks what shows: picture
 * names, opacities, colours, positions and the count of sounds. A tool tap opens a category on the
 * side panel, a thumbnail tap puts that piece on the groom, and the first choice in the last
 * untouched category ends the stage. Tests entering through start tap at once; those using play
 * see the stage from its opening, before it listens. The waits are chosen to land inside or just
 * past an animation.
 */
#include "scenes/decoration/men_dressup.h"

#include <string>
#include <vector>

#include "menus/setting_panel.h"
#include "tests/decoration/dressup_fixture.h"

namespace {

constexpr int kStage = 12;
// Categories count from 1, as the picture names do; category() answers 0 while none is open.
constexpr int kKurta = 1, kTrousers = 2, kTurban = 3;
// At 1300 the panel is beyond a screen 768 or 1024 wide. At zero a piece's position inside the
// panel is also its place in the layer, which lets a test tap by it.
const eng::Vec2 kAway{1300, 0}, kIn{0, 0};

class Groom : public DressupTest {
 protected:
  MenDressup& start() { return DressupTest::start<MenDressup>(kStage); }
};

TEST_F(Groom, StartsInHisStartOutfitAndListensAfterTwoSeconds) {
  MenDressup& g = play<MenDressup>(kStage);
  EXPECT_EQ(g.part(groom::Kurta)->pictureName(), "MDV_Panel1_UI1.png");
  EXPECT_EQ(g.part(groom::Trousers)->pictureName(), "MDV_Panel2_UI1.png");
  EXPECT_EQ(g.part(groom::Turban)->pictureName(), "MDV_Panel3_UI0.png");
  h.wait(1.9f);
  // At 1.9 s the tap must go unheard; 0.2 s later, at 2.1 s, the same tap opens the kurtas.
  tapOn(*g.itemPanel().tool(kKurta));
  EXPECT_EQ(g.itemPanel().category(), 0);
  h.wait(0.2f);
  tapOn(*g.itemPanel().tool(kKurta));
  EXPECT_EQ(g.itemPanel().category(), kKurta);
}

TEST_F(Groom, BlinksAFifthOfASecondEveryThreeAndAHalf) {
  MenDressup& g = play<MenDressup>(kStage);
  const eng::Sprite* lids = g.part(groom::Eyelids);
  h.frames(1);
  EXPECT_EQ(lids->opacity(), 255);
  h.wait(0.25f);
  EXPECT_EQ(lids->opacity(), 0);
  // With 0.2 s shut and 3.5 s open the second blink spans 3.7 to 3.9 s, and this look comes 3.75 s
  // after the first.
  h.wait(3.5f);
  EXPECT_EQ(lids->opacity(), 255);
}

// His feet stand inside the bottom edge and his turban stays below the settings row folded out.
TEST_F(Groom, StandsWhollyOnTheScreenBelowTheSettingsRow) {
  MenDressup& g = play<MenDressup>(kStage);
  // A bounding box is in the parent's coordinates, so nodes under different parents compare only
  // in world space.
  const auto world = [](const eng::Node& n, float x, float y) {
    return n.parent()->toWorldSpace({x, y});
  };
  const eng::Sprite& trousers = *g.part(groom::Trousers);
  EXPECT_GE(world(trousers, 0, trousers.boundingBox().minY()).y, 0) << "feet below the edge";
  const eng::Sprite& turban = *g.part(groom::Turban);
  const eng::Sprite& replay = *g.panel()->button(SettingPanel::Replay);
  // Half the button's height below its folded-out place is the row's lower edge, wherever the
  // button stands now.
  const eng::Vec2 folded = g.panel()->foldOutPosition(SettingPanel::Replay);
  EXPECT_LT(world(turban, 0, turban.boundingBox().maxY()).y,
            world(replay, 0, folded.y - replay.boundingBox().size.height / 2).y);
}

// Kurtas and turbans are shown as themselves, shrunk; every part has ten pieces on four pages.
TEST_F(Groom, EveryPartPagesItsTenPiecesThreeAtATimeAtItsOwnScale) {
  MenDressup& g = start();
  const kit::ItemPanel& p = g.itemPanel();
  struct Case {
    int category;
    float scale;
  };
  for (const Case& c : {Case{kKurta, 0.2f}, Case{kTrousers, 1.0f}, Case{kTurban, 0.5f}}) {
    openCategory(p, c.category);
    EXPECT_EQ(shownItems(p), (std::vector<int>{1, 2, 3})) << c.category;
    EXPECT_FLOAT_EQ(p.thumbnail(c.category, 2)->scale(), c.scale) << c.category;
    tapItem(p, 9);
    // Pages count from 0: item 9 is on (9 - 1) / 3 = 2, item 10 alone on page 3, where the lower
    // arrow dims to 150.
    EXPECT_EQ(p.itemPages().page, 2);
    EXPECT_EQ(p.lowerArrow()->opacity(), 255);
    tapItem(p, 10);
    EXPECT_EQ(shownItems(p), std::vector<int>{10}) << c.category;
    EXPECT_EQ(p.lowerArrow()->opacity(), 150) << c.category;
    EXPECT_EQ(g.part(groom::Part(groom::Kurta + c.category - 1))->pictureName(),
              "MDV_Panel" + std::to_string(c.category) + "_UI10.png");
  }
  EXPECT_TRUE(hostCalls.empty()) << "no piece asks for a video";
}

// He starts in piece 1 of the kurta and the trousers: choosing them again still changes them.
TEST_F(Groom, TheStageEndsOnceWhenTheLastUnchangedPartIsChanged) {
  MenDressup& g = start();
  const kit::ItemPanel& p = g.itemPanel();
  apply(p, kKurta, 1);
  apply(p, kKurta, 4);
  apply(p, kTurban, 2);
  apply(p, kTurban, 3);
  // Four choices so far, but in two categories: a repeat in one adds nothing towards the end.
  EXPECT_FALSE(g.finished()) << "pieces of two parts only";
  EXPECT_EQ(effectCount("cheer.mp3"), 0);

  apply(p, kTrousers, 1);
  EXPECT_TRUE(g.finished());
  EXPECT_TRUE(g.panel()->isFoldedOut());
  EXPECT_EQ(g.panel()->button(SettingPanel::Next)->opacity(), 255);
  EXPECT_EQ(effectCount("cheer.mp3"), 1);

  // A finished stage still changes his clothes, without a second cheer.
  apply(p, kTrousers, 2);
  apply(p, kKurta, 5);
  EXPECT_EQ(effectCount("cheer.mp3"), 1) << "the stage ends once";
  EXPECT_EQ(g.part(groom::Kurta)->pictureName(), "MDV_Panel1_UI5.png");
}

TEST_F(Groom, AChosenPieceFlashesGoldWithASparkleOnItsPart) {
  MenDressup& g = start();
  const kit::ItemPanel& p = g.itemPanel();
  openCategory(p, kTurban);
  const int before = sparkles();
  tapOn(*p.thumbnail(kTurban, 2));
  h.wait(0.45f);
  EXPECT_LT(p.thumbnail(kTurban, 2)->color().b, 50) << "gold";
  EXPECT_EQ(sparkles(), before + 1);
  // At 0.45 s piece 2 still flashes: the tap on 1 is taken, the one on 2 refused, so the picture
  // stays UI1.
  tapOn(*p.thumbnail(kTurban, 1));
  tapOn(*p.thumbnail(kTurban, 2));
  EXPECT_EQ(g.part(groom::Turban)->pictureName(), "MDV_Panel3_UI1.png")
      << "a flashing piece takes no tap; another does";
  h.wait(0.55f);
  EXPECT_EQ(p.thumbnail(kTurban, 2)->color(), eng::kWhite);
}

// The close button sends the side panel back where it waited; nothing on it takes a tap until a
// tool brings it in again.
TEST_F(Groom, TheCloseButtonSlidesTheSidePanelOutUntilTheNextToolTap) {
  MenDressup& g = start();
  const kit::ItemPanel& p = g.itemPanel();
  openCategory(p, kKurta);
  const int slides = effectCount("object in.mp3");
  tapOn(*p.closeButton());
  h.wait(0.25f);
  tapOn(*p.closeButton());  // on its way out: not a second close
  h.wait(0.3f);
  EXPECT_EQ(p.sidePanel()->position(), kAway);
  EXPECT_EQ(effectCount("object in.mp3"), slides + 1) << "one slide out";

  // Read in the panel's own coordinates, this is where the thumbnail would be with the panel in;
  // taps there must hit nothing while it is away.
  const eng::Vec2 topSlot = p.thumbnail(kKurta, 1)->position();
  h.tapAt(g, topSlot);
  h.tapAt(g, p.lowerArrow()->position());
  EXPECT_EQ(g.part(groom::Kurta)->pictureName(), "MDV_Panel1_UI1.png");
  EXPECT_EQ(p.itemPages().page, 0);
  EXPECT_EQ(p.selectedItem(), 0);

  tapOn(*p.tool(kTrousers));
  h.wait(0.5f);
  h.tapAt(g, topSlot);
  EXPECT_EQ(p.selectedItem(), 0) << "touches wait while it slides in";
  h.wait(0.55f);
  EXPECT_EQ(p.sidePanel()->position(), kIn);
  h.tapAt(g, topSlot);
  EXPECT_EQ(p.selectedItem(), 1);
  EXPECT_EQ(g.part(groom::Trousers)->pictureName(), "MDV_Panel2_UI1.png");
  // Piece 1 is what he already wore, so the picture alone would not prove the tap was taken.
  EXPECT_TRUE(g.dresser().applied(kTrousers));
}

// What stands on a tray stays on it in either layout, so every button is on the screen.
void expectOnTheirTrays(const kit::ItemPanel& p) {
  const eng::Rect side = p.sidePanel()->children().front()->boundingBox();
  // Thumbnails 1 and 3 are the first and last slots of a page, with the second between them.
  for (const eng::Sprite* piece : {p.closeButton(), p.lowerArrow(), p.upperArrow(),
                                   p.thumbnail(kKurta, 1), p.thumbnail(kKurta, 3)})
    EXPECT_TRUE(side.contains(piece->position()))
        << piece->position().x << ", " << piece->position().y;
  const eng::Rect strip = p.toolStrip()->children().front()->boundingBox();
  for (int c = kKurta; c <= kTurban; ++c) EXPECT_TRUE(strip.contains(p.tool(c)->position())) << c;
}

TEST_F(Groom, ThePanelsPiecesStandOnTheirTrays) {
  expectOnTheirTrays(play<MenDressup>(kStage).itemPanel());
}

class LandscapeGroom : public LandscapeDressupTest {};

TEST_F(LandscapeGroom, ThePanelsPiecesStandOnTheirTrays) {
  const kit::ItemPanel& p = play<MenDressup>(kStage).itemPanel();
  expectOnTheirTrays(p);
  const eng::Node& arrow = *p.upperArrow();
  const eng::Vec2 top =
      arrow.parent()->toWorldSpace({arrow.boundingBox().maxX(), arrow.boundingBox().maxY()});
  EXPECT_LT(top.y, 768) << "below the top edge";
}

}  // namespace
