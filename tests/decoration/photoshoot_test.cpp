#include "scenes/decoration/photoshoot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/choice_globals.h"
#include "menus/level_screen.h"
#include "menus/setting_panel.h"
#include "scenes/decoration/dressup_view.h"
#include "scenes/decoration/groom_figure.h"
#include "scenes/decoration/makeup_config.h"
#include "scenes/decoration/makeup_view.h"
#include "scenes/decoration/men_dressup.h"
#include "tests/decoration/dressup_fixture.h"

namespace {

using bride::FacePart;
constexpr int kStage = 14;
// The next button's waiting overlay, the redirect and its fade.
constexpr float kNextArrives = 4.2f;

class Photo : public DressupTest {
 protected:
  Photoshoot& start() { return DressupTest::start<Photoshoot>(kStage); }
  void tapButton(Photoshoot& p) {
    tapOn(*p.backdropButton());
    // Lets the pop end, since the button ignores taps until then and the next call would be lost.
    h.wait(0.45f);
  }
  void tapNext(SettingPanel& panel) {
    tapOn(*panel.button(SettingPanel::Next));
    h.wait(kNextArrives);
  }
};

TEST_F(Photo, StraightFromTheMapTheBrideStandsInHerStartLookBesideTheGroom) {
  const Photoshoot& p = play<Photoshoot>(kStage);
  EXPECT_EQ(p.backdrop()->pictureName(), "PS_Bg_0.png");
  EXPECT_EQ(p.bridePart(bride::kDress)->pictureName(), "DV_BRIDE_DRESS_USE_0.png");
  EXPECT_EQ(p.bridePart(FacePart::Hair)->pictureName(), "MV_Hair0.png");
  EXPECT_EQ(p.bridePart(FacePart::Lipstick)->pictureName(), "MV_LIPSTICK_SIDE_USE_0.png");
  EXPECT_FALSE(p.bridePart(FacePart::Necklace)->visible());
  EXPECT_EQ(p.groomParts()[groom::Kurta]->pictureName(), "MDV_Panel1_UI1.png");
  EXPECT_EQ(p.groomParts()[groom::Turban]->pictureName(), "MDV_Panel3_UI0.png");
  EXPECT_FLOAT_EQ(p.groomNode()->scale(), 0.8f);
  // The groom's sleeve reaches over the button's place: the button is drawn over him.
  const auto& order = p.children();
  // Finds a node's place among the layer's direct children. Later children are drawn over earlier
  // ones, so a greater place means in front.
  const auto at = [&](const eng::Node* n) {
    return std::ranges::find_if(order, [n](const auto& c) { return c.get() == n; });
  };
  EXPECT_GT(at(p.backdropButton()), at(p.groomNode()));
  EXPECT_GT(at(p.backdropButton()), at(p.bride().character));
}

// Side by side on the grass: the bride's body and the groom's trousers end at the soles of
// their feet, which stand on one line.
TEST_F(Photo, TheCoupleStandsOnOneLine) {
  const Photoshoot& p = play<Photoshoot>(kStage);
  const auto soles = [](const eng::Node& n) {
    return n.parent()->toWorldSpace({0, n.boundingBox().minY()}).y;
  };
  const float bride = soles(*p.bride().character->children().front());
  const float groom = soles(*p.groomParts()[groom::Trousers]);
  EXPECT_NEAR(bride, groom, 30);
}

TEST_F(Photo, TheFirstTapEndsTheStageAndTheBackdropsGoRoundFromOne) {
  Photoshoot& p = start();
  tapOn(*p.bride().character);
  EXPECT_FALSE(p.finished()) << "only the button takes a tap";

  tapButton(p);
  EXPECT_TRUE(p.finished());
  EXPECT_TRUE(p.panel()->isFoldedOut());
  EXPECT_EQ(effectCount("cheer.mp3"), 1);
  // Holds the backdrop after each tap, so index 0 is the first tap and index 9 the tenth. The
  // eleventh goes from 10 back to 1, and the start backdrop 0 does not return.
  std::vector<std::string> shown{p.backdrop()->pictureName()};
  for (int tap = 2; tap <= 11; ++tap) {
    tapButton(p);
    shown.push_back(p.backdrop()->pictureName());
  }
  EXPECT_EQ(shown.front(), "PS_Bg_1.png");
  EXPECT_EQ(shown[9], "PS_Bg_10.png");
  EXPECT_EQ(shown.back(), "PS_Bg_1.png") << "the eleventh tap";
  EXPECT_EQ(std::ranges::count(shown, "PS_Bg_0.png"), 0);
  EXPECT_EQ(effectCount("cheer.mp3"), 1) << "the stage ends once";
}

TEST_F(Photo, ATapWhileTheButtonStillPopsIsIgnored) {
  Photoshoot& p = start();
  tapOn(*p.backdropButton());
  // The second tap comes 0.2 s into the pop and must be dropped, not kept for later: at 0.5 s the
  // backdrop is still number 1.
  h.wait(0.2f);
  tapOn(*p.backdropButton());
  h.wait(0.3f);
  EXPECT_EQ(p.backdropNumber(), 1);
  tapButton(p);
  EXPECT_EQ(p.backdropNumber(), 2);
}

// Past the last stage there is none: next plays the photoshoot again.
TEST_F(Photo, NextAfterTheLastStagePlaysThePhotoshootAgain) {
  Photoshoot& p = start();
  // The stage has to be finished first, because that is what folds out the panel with the next
  // button.
  tapButton(p);
  tapNext(*p.panel());
  EXPECT_EQ(running(), "Photoshoot");
  EXPECT_EQ(whichLevel, 14);
  // The tap had brought backdrop 1, so picture 0 shows that the scene was built anew and not just
  // left running.
  EXPECT_EQ(runningLayer<Photoshoot>().backdrop()->pictureName(), "PS_Bg_0.png");
}

// One run of the game: the makeup, its next button to the dress-up, then the map to the
// photoshoot. The look of both stages goes along, the makeup's parts the dress-up has no tool
// for too, and the dress-up's later hair over the makeup's.
TEST_F(Photo, ShowsTheLookChosenInTheMakeupAndTheDressupOfTheSameRun) {
  MakeupView& makeup = DressupTest::start<MakeupView>(10);
  for (int c = 1; c <= makeup::kCategoryCount; ++c) apply(makeup.itemPanel(), c, c == 1 ? 2 : 3);
  ASSERT_TRUE(makeup.finished());
  tapNext(*makeup.panel());
  ASSERT_EQ(running(), "DressupView");

  DressupView& dressup = runningLayer<DressupView>();
  h.wait(kListening);
  EXPECT_EQ(dressup.part(FacePart::Eyeballs)->pictureName(), "MV_EYEBALL_SIDE_USE_3.png");
  EXPECT_EQ(dressup.part(FacePart::Hair)->pictureName(), "MV_Hair2.png");
  apply(dressup.itemPanel(), 1, 5);                            // hair
  apply(dressup.itemPanel(), DressupView::kDressCategory, 7);  // dress

  h.back();
  h.wait(2.2f);
  ASSERT_EQ(running(), "LevelScreen");
  EXPECT_EQ(runningLayer<LevelScreen>().page(), 10) << "the map opens on the dress-up's card";
  pickOnMap(kStage);
  ASSERT_EQ(running(), "Photoshoot");

  const Photoshoot& photo = runningLayer<Photoshoot>();
  struct Shown {
    int part;
    const char* picture;
  };
  for (const Shown& s :
       {Shown{FacePart::Hair, "MV_Hair5.png"}, Shown{bride::kDress, "DV_BRIDE_DRESS_USE_7.png"},
        Shown{FacePart::NoseRing, "MV_NOSERING_SIDE_USE_3.png"},
        Shown{FacePart::Blush, "MV_UseItem_2_3.png"},
        Shown{FacePart::Earrings, "MV_EARRING_SIDE_USE_3.png"},
        Shown{FacePart::Eyeballs, "MV_EYEBALL_SIDE_USE_3.png"},
        Shown{FacePart::EyeLashes, "MV_EYELASH_SIDE_USE_3.png"},
        Shown{FacePart::EyeShadow, "MV_EYESHADOW_SIDE_USE_3.png"},
        Shown{FacePart::Lipstick, "MV_LIPSTICK_SIDE_USE_3.png"},
        Shown{FacePart::Necklace, "DV_NACKLASH_SIDE_USE_3.png"},
        Shown{FacePart::Bindi, "MV_BINDI_SIDE_USE_3.png"}}) {
    EXPECT_EQ(photo.bridePart(s.part)->pictureName(), s.picture);
    EXPECT_TRUE(photo.bridePart(s.part)->visible()) << s.picture;
  }
  EXPECT_EQ(photo.bridePart(FacePart::Jewellery)->pictureName(), "MV_JWELLERY_SIDE_USE_3.png");
  EXPECT_TRUE(photo.bridePart(FacePart::Jewellery)->visible()) << "on her forehead";
  EXPECT_EQ(photo.bridePart(FacePart::EyeBrows)->pictureName(), "MV_EyeBrow9.png");
  EXPECT_EQ(photo.groomParts()[groom::Kurta]->pictureName(), "MDV_Panel1_UI1.png")
      << "never dressed, the groom keeps his start look";
}

// The groom poses as he was dressed, and comes back to his dress-up in that outfit, which
// counts as no choice of the new visit.
TEST_F(Photo, TheGroomPosesInTheOutfitHisDressupChose) {
  MenDressup& dressup = DressupTest::start<MenDressup>(12);
  apply(dressup.itemPanel(), 1, 4);  // kurta
  apply(dressup.itemPanel(), 2, 2);  // trousers
  apply(dressup.itemPanel(), 3, 3);  // turban
  EXPECT_EQ((std::vector{WhichKurtaTouch, WhichTrousersTouch, WhichTurbanTouch}),
            (std::vector{4, 2, 3}));
  const Photoshoot& photo = play<Photoshoot>(kStage);
  struct Worn {
    groom::Part part;
    const char* picture;
  };
  const std::vector<Worn> outfit{{groom::Kurta, "MDV_Panel1_UI4.png"},
                                 {groom::Trousers, "MDV_Panel2_UI2.png"},
                                 {groom::Turban, "MDV_Panel3_UI3.png"}};
  for (const Worn& w : outfit)
    EXPECT_EQ(photo.groomParts()[w.part]->pictureName(), w.picture) << "in the photoshoot";

  const MenDressup& again = play<MenDressup>(12);
  for (const Worn& w : outfit)
    EXPECT_EQ(again.part(w.part)->pictureName(), w.picture) << "back in his dress-up";
  EXPECT_EQ(again.dresser().appliedCount(), 0) << "restored pieces count for nothing";
}

}  // namespace
