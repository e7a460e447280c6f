/*
 * Acts as the player for the turmeric tests: it starts a scene, waits until touches count, and
 * turns whole moves into single touches spread over frames. Pouring rests on one drag helper,
 * while painting and wiping share one routine that steers the finger so that the brush, not the
 * finger, follows the path. Positions are read from the live scene, so a helper needs its scene
 * running and the item it takes at rest.
 */
#include "tests/ritual/haldi_fixture.h"

#include <algorithm>
#include <cmath>

#include "app/game_state.h"

using eng::TouchPhase;
using eng::Vec2;

const std::vector<Vec2> kFaceAndRightArm{
    {396, 834}, {365, 760}, {431, 763}, {468, 656}, {518, 653}, {522, 614},
    {527, 531}, {534, 481}, {543, 422}, {552, 371}, {552, 328},
};
const std::vector<Vec2> kLegsMidriffAndLeftArm{
    {451, 424}, {449, 373}, {448, 305}, {444, 243}, {443, 204}, {367, 247}, {365, 358},
    {355, 457}, {353, 483}, {354, 503}, {285, 544}, {276, 503}, {272, 479}, {268, 445},
    {263, 415}, {257, 380}, {259, 352}, {256, 307}, {256, 288},
};
// Built from the two lists above, which must stay ahead of it: objects like these in one source
// file are initialised in the order they are defined.
const std::vector<Vec2> kWholeBride = [] {
  std::vector<Vec2> all = kFaceAndRightArm;
  all.insert(all.end(), kLegsMidriffAndLeftArm.begin(), kLegsMidriffAndLeftArm.end());
  return all;
}();

namespace {
constexpr Vec2 kAboveBowl{373, 409};
constexpr Vec2 kSpoonAboveBowl{373, 449};
constexpr Vec2 kLeafInBowl{672, 73};
}  // namespace

HaldiMaking& TurmericTest::startPaste() {
  whichLevel = 9;
  eng::engine().runScene(HaldiMaking::scene());
  h.wait(2.05f);
  return runningLayer<HaldiMaking>();
}

Haldi& TurmericTest::startApplication() {
  whichLevel = 9;
  eng::engine().runScene(Haldi::scene());
  h.wait(2.05f);
  return runningLayer<Haldi>();
}

void TurmericTest::dragOntoBowl(HaldiMaking& paste, int item) {
  const bool spoon = item == HaldiMaking::kSpoon;
  const Vec2 from = spoon ? paste.spoon()->position() : paste.ingredient(item)->position();
  const Vec2 to = spoon ? kSpoonAboveBowl : kAboveBowl;
  h.touchAt(paste, TouchPhase::Began, from);
  h.frames(1);
  h.touchAt(paste, TouchPhase::Moved, to);
  h.frames(1);
  h.touchAt(paste, TouchPhase::Ended, to);
}

void TurmericTest::pourStep(HaldiMaking& paste, int i) {
  dragOntoBowl(paste, i);
  h.wait(2.1f);
}

void TurmericTest::pourAll(HaldiMaking& paste) {
  for (int i = 0; i < HaldiMaking::kIngredientCount; ++i) pourStep(paste, i);
  h.wait(0.4f);
}

void TurmericTest::brushThrough(Haldi& app, const std::vector<Vec2>& brushPath) {
  // The finger goes to the wanted brush point minus this offset: with a reach of (20, 100), a
  // brush at (396, 834) needs the finger at (376, 734). It is read once, so the touch must have
  // begun and the offset must hold for the whole path.
  const Vec2 reach = app.brushPoint() - app.lastTouchPoint();
  Vec2 brush = app.brushPoint();
  for (const Vec2 to : brushPath) {
    // A stretch of 25 units gives ceil(2.5) = 3 moves. One is made even when the brush is already
    // at the point.
    const int steps = std::max(1, int(std::ceil(brush.distance(to) / 10)));
    for (int i = 1; i <= steps; ++i) {
      h.frames(1);
      h.touchAt(app, TouchPhase::Moved, brush + (to - brush) * (float(i) / float(steps)) - reach);
    }
    brush = to;
  }
}

void TurmericTest::paint(Haldi& app, const std::vector<Vec2>& brushPath, bool lift) {
  h.touchAt(app, TouchPhase::Began, kLeafInBowl);
  brushThrough(app, brushPath);
  h.frames(1);
  // Lifts where the finger last was, so the release itself adds no further stretch to the stroke.
  if (lift) h.touchAt(app, TouchPhase::Ended, app.lastTouchPoint());
}

void TurmericTest::wipe(Haldi& app, Vec2 from, const std::vector<Vec2>& brushPath, bool lift) {
  h.touchAt(app, TouchPhase::Began, from);
  brushThrough(app, brushPath);
  h.frames(1);
  if (lift) h.touchAt(app, TouchPhase::Ended, app.lastTouchPoint());
}

void TurmericTest::paintAll(Haldi& app) {
  paint(app, kWholeBride);
  h.wait(1.1f);
}

// An effect can stay listed without playing, so the name alone is not enough.
int TurmericTest::playing(const std::string& name) {
  return int(std::ranges::count_if(h.audio().effects(),
                                   [&](const auto& e) { return e.name == name && e.playing(); }));
}
