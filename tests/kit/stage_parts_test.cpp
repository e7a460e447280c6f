// The stage end, the hit tests and the drag, on a plain layer in a running scene.
#include <gtest/gtest.h>

#include <array>

#include "app/appearance.h"
#include "app/game_state.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "menus/setting_panel.h"
#include "scenes/kit/drag_to_place.h"
#include "scenes/kit/stage_end.h"
#include "tests/harness/harness.h"

namespace {

using eng::Vec2;

// Puts 40 x 40 boxes on a layer of a running scene and tries the stage end, the hit tests and the
// drag on them. Each test builds its own Stage, then moves a finger by plain coordinates and reads
// back positions, visibility and running actions. Time passes only where a test waits on the
// harness, so checks made straight after a call see its immediate effect, and those after a wait
// see where the action ended.
struct Stage {
  // Declared first because members are built in this order and destroyed in reverse: the harness
  // is there before the scene is created and outlives it.
  testkit::Harness h;
  std::shared_ptr<eng::Scene> scene = eng::Scene::create();
  eng::Layer* layer = scene->addChild(eng::Layer::create());
  Stage() {
    eng::engine().assets().addPicture("box.png", eng::blankPicture(40, 40));
    eng::engine().runScene(scene);
  }
  eng::Sprite* box(Vec2 at) {
    auto* s = layer->addChild(eng::Sprite::create("box.png"));
    s->setPosition(at);
    return s;
  }
  int count(const std::string& name) {
    int n = 0;
    for (const auto& e : h.audio().effects()) n += e.name == name;
    return n;
  }
};

TEST(StageEnd, CelebratesAndOpensThePanelOnce) {
  Stage s;
  isIphone5 = true;
  auto* panel = s.layer->addChild(SettingPanel::make(), 10);
  kit::StageEnd end;
  EXPECT_TRUE(end.finish(*s.layer, panel));
  EXPECT_FALSE(end.finish(*s.layer, panel));
  EXPECT_TRUE(end.done());
  EXPECT_TRUE(panel->isFoldedOut());
  EXPECT_EQ(s.count("cheer.mp3"), 1);

  // A new end, as the first one is done and would refuse. It is given no panel, and the cheer
  // count stays at the 1 from before.
  kit::StageEnd quiet;
  quiet.finish(*s.layer, nullptr, kit::EndStyle::PanelOnly);
  EXPECT_EQ(s.count("cheer.mp3"), 1) << "the panel alone bursts nothing";
}

TEST(Appearance, ABusyShrunkOrEmptyNodeIsNotTouchable) {
  Stage s;
  auto* b = s.box({100, 100});
  EXPECT_TRUE(ui::touchable(*b, {110, 90}));
  EXPECT_FALSE(ui::touchable(*b, {130, 90})) << "outside";
  b->setScale(0.5f);
  EXPECT_FALSE(ui::touchable(*b, {100, 100}, 0.5f)) << "still growing";
  b->setScale(1);
  // A delay changes nothing on screen but is a running action, which is enough for touchable to
  // refuse the box, while hits still accepts the same point.
  b->run(eng::act::delay(1));
  EXPECT_FALSE(ui::touchable(*b, {100, 100})) << "busy";
  EXPECT_TRUE(ui::hits(*b, {100, 100}));
  b->setScale(0);
  EXPECT_FALSE(ui::hits(*b, {100, 100})) << "a point-sized node is never hit";
}

TEST(DragToPlace, TheHeldPictureKeepsItsOffsetFromTheFingerAtAnySpeed) {
  Stage s;
  auto* held = s.layer->addChild(eng::Sprite::create());
  kit::DragToPlace drag(held);
  // The picture starts 30 right of the finger and 20 below it. After 40 moves of 0.5 the finger is
  // at x 120 and the picture at 150.
  drag.pickUp("box.png", {100, 100}, {130, 80}, {130, 80});
  for (int i = 1; i <= 40; ++i) drag.follow({100.0f + 0.5f * i, 100});
  EXPECT_EQ(held->position(), (Vec2{150, 80}));
  drag.follow({400, 700});
  EXPECT_EQ(held->position(), (Vec2{430, 680}));
}

TEST(DragToPlace, FindsThePlaceItMeetsOrFliesHome) {
  Stage s;
  auto* held = s.layer->addChild(eng::Sprite::create());
  std::array<eng::Node*, 2> places{s.box({300, 300}), s.box({500, 300})};
  kit::DragToPlace drag(held);
  drag.pickUp("box.png", {100, 100}, {100, 100}, {100, 100});
  // The picture now spans x 450 to 490 and the second place starts at 480, so they overlap
  // although the picture's centre is outside the place.
  drag.follow({470, 310});
  EXPECT_EQ(drag.placeUnder(places), 1);
  drag.follow({400, 600});
  EXPECT_EQ(drag.placeUnder(places), -1);

  bool home = false;
  drag.sendHome(0.3f, [&] { home = true; });
  EXPECT_FALSE(drag.holding());
  EXPECT_TRUE(drag.returning());
  EXPECT_EQ(drag.placeUnder(places), -1) << "nothing is held any more";
  s.h.wait(0.4f);
  EXPECT_TRUE(home);
  EXPECT_EQ(held->position(), (Vec2{100, 100}));
  EXPECT_FALSE(held->visible());
}

// A carried tool is the scene's own sprite: it keeps its animation, is never hidden, and goes
// home at once or over the given time.
TEST(DragToPlace, ACarriedToolKeepsItsAnimationAndStaysShown) {
  Stage s;
  auto* jar = s.box({100, 100});
  std::array<eng::Node*, 1> bowl{s.box({400, 400})};
  jar->run(eng::act::rotateTo(1, 45));
  kit::DragToPlace drag;
  drag.carry(jar, {100, 100}, {100, 200}, {100, 100});
  EXPECT_EQ(jar->position(), (Vec2{100, 200})) << "held above the finger";
  // The jar is held 100 above the finger, so it is at (390, 400), over the bowl, while the finger
  // is below it.
  drag.follow({390, 300});
  EXPECT_EQ(drag.placeUnder(bowl), 0);
  drag.drop();
  EXPECT_FALSE(drag.holding());
  EXPECT_TRUE(jar->visible());
  EXPECT_EQ(jar->runningActions(), 1) << "its own animation goes on";

  drag.carry(jar, {400, 400}, {400, 500}, {100, 100});
  drag.sendHome(0);
  EXPECT_EQ(jar->position(), (Vec2{100, 100})) << "a jump home";
  s.h.wait(1);

  // The spoon has no animation of its own, so the single action counted below is the glide home.
  auto* spoon = s.box({500, 100});
  bool home = false;
  drag.carry(spoon, {500, 100}, {500, 160}, {500, 100});
  drag.follow({200, 300});
  drag.sendHome(0.3f, [&] { home = true; });
  EXPECT_EQ(spoon->runningActions(), 1) << "gliding home";
  s.h.wait(0.4f);
  EXPECT_TRUE(home);
  EXPECT_EQ(spoon->position(), (Vec2{500, 100}));
  EXPECT_TRUE(spoon->visible());
}

}  // namespace
