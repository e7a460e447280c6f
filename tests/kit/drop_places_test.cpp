// The drop places, on a plain layer in a running scene: two places for one tool and, over the
// first of them, one for another tool.
#include "scenes/kit/drop_places.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "tests/harness/harness.h"

namespace {

using eng::Vec2;

constexpr int kPairTool = 2, kOtherTool = 3;
constexpr eng::Color3 kGrey{200, 200, 200};

// Members are initialised in the order they stand: layer needs scene, held needs layer and drag
// needs held, so they cannot be reordered freely.
struct Places {
  testkit::Harness h;
  std::shared_ptr<eng::Scene> scene = eng::Scene::create();
  eng::Layer* layer = scene->addChild(eng::Layer::create());
  eng::Sprite* held = layer->addChild(eng::Sprite::create());
  kit::DragToPlace drag{held};
  kit::DropPlaces places{kGrey};
  Places() {
    eng::engine().assets().addPicture("box.png", eng::blankPicture(40, 40));
    eng::engine().runScene(scene);
    // The tests name places by the order of adding: 0 and 1 belong to kPairTool, and 2 belongs to
    // kOtherTool on the same spot as 0.
    for (auto [at, tool] : {std::pair{Vec2{300, 300}, kPairTool},
                            {Vec2{500, 300}, kPairTool},
                            {Vec2{300, 300}, kOtherTool}}) {
      auto* s = layer->addChild(eng::Sprite::create("box.png"));
      s->setPosition(at);
      places.add(s, tool);
    }
  }
  void holdAt(Vec2 at) { drag.pickUp("box.png", at, at, {100, 100}); }
  // Being visible is not enough, because a filled place stays shown with no action running.
  bool blinking(int p) { return places.node(p)->visible() && places.node(p)->runningActions() > 0; }
};

TEST(DropPlaces, TheHeldToolsFreePlacesBlinkAndTheFirstItMeetsIsFound) {
  Places s;
  for (int p : {0, 1, 2}) EXPECT_FALSE(s.places.node(p)->visible()) << p;

  s.places.blinkFree(kPairTool);
  EXPECT_TRUE(s.blinking(0));
  EXPECT_TRUE(s.blinking(1));
  EXPECT_FALSE(s.places.node(2)->visible()) << "another tool's place";
  // After 0.2 s red has fallen below 100, against the 200 of kGrey; after 0.4 s the colour is
  // exactly kGrey again.
  s.h.wait(0.2f);
  EXPECT_LT(s.places.node(0)->color().r, 100);
  s.h.wait(0.2f);
  EXPECT_EQ(s.places.node(0)->color(), kGrey);

  // 470 is 30 from the centre of place 1, past the half width of 20 of its box, so the hold point
  // itself need not lie inside the place.
  s.holdAt({470, 310});
  EXPECT_EQ(s.places.underHeld(s.drag, kPairTool), 1);
  s.holdAt({300, 300});
  EXPECT_EQ(s.places.underHeld(s.drag, kPairTool), 0);
  EXPECT_EQ(s.places.underHeld(s.drag, kOtherTool), 2) << "only the tool's own places count";
  s.holdAt({400, 600});
  EXPECT_EQ(s.places.underHeld(s.drag, kPairTool), -1);
}

TEST(DropPlaces, AFilledPlaceStaysShownAndTakesNothingMore) {
  Places s;
  s.places.blinkFree(kPairTool);
  // Stops partway through a blink, so the white checked below shows that filling also resets the
  // tint.
  s.h.wait(0.1f);
  s.places.fill(0);
  EXPECT_TRUE(s.places.filled(0));
  EXPECT_TRUE(s.places.node(0)->visible());
  EXPECT_EQ(s.places.node(0)->runningActions(), 0);
  EXPECT_EQ(s.places.node(0)->color(), eng::kWhite);
  EXPECT_FALSE(s.places.node(1)->visible()) << "the free one hides again";
  EXPECT_EQ(s.places.node(1)->runningActions(), 0);
  EXPECT_FALSE(s.places.allFilled(kPairTool));

  s.places.blinkFree(kPairTool);
  EXPECT_EQ(s.places.node(0)->runningActions(), 0) << "a filled place does not blink";
  EXPECT_TRUE(s.blinking(1));
  // Places 0 and 2 both lie here, but 0 is filled and 2 is the other tool's, so nothing is found.
  s.holdAt({300, 300});
  EXPECT_EQ(s.places.underHeld(s.drag, kPairTool), -1);

  s.places.stopBlinking(kPairTool);
  EXPECT_TRUE(s.places.node(0)->visible());
  EXPECT_FALSE(s.places.node(1)->visible());
  EXPECT_EQ(s.places.node(1)->color(), eng::kWhite);

  s.places.fill(1);
  EXPECT_TRUE(s.places.allFilled(kPairTool));
  EXPECT_FALSE(s.places.allFilled(kOtherTool));
}

}  // namespace
