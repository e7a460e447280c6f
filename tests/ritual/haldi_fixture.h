// What the turmeric tests add to the stage fixture (whose real scene table lets the paste hand
// over to the application): a player who drags the ingredients onto the bowl, and one who
// paints and wipes the bride along paths given as the points the brush should pass.
#pragma once

#include <string>
#include <vector>

#include "scenes/ritual/haldi.h"
#include "scenes/ritual/haldi_making.h"
#include "tests/harness/stage_test.h"

class TurmericTest : public testkit::StageTest {
 protected:
  // Starts the paste scene as the level map does and waits out its deaf first 2 s.
  HaldiMaking& startPaste();
  // Starts the application scene by itself and waits out its deaf first 2 s.
  Haldi& startApplication();
  // The running scene's layer as the given class; it must be running.
  template <class S>
  static S& runningLayer() {
    return *static_cast<S*>(eng::engine().runningScene()->mainLayer());
  }

  // Takes ingredient i (or HaldiMaking::kSpoon) where it stands, moves it over the bowl in one
  // move (whatever is poured starts then) and lifts the finger a frame later.
  void dragOntoBowl(HaldiMaking& paste, int item);
  // Pours ingredient i and waits until its step has ended.
  void pourStep(HaldiMaking& paste, int i);
  // Pours all four and waits for the spoon to come to rest.
  void pourAll(HaldiMaking& paste);

  // A finger down on the bowl's leaf; the brush then passes through the points (10 units a move,
  // one frame apart). The finger stays down unless lift.
  void paint(Haldi& app, const std::vector<eng::Vec2>& brushPath, bool lift = true);
  // A finger down at `from` (the remover, or anywhere once wiping has begun); the brush then
  // passes through the points.
  void wipe(Haldi& app, eng::Vec2 from, const std::vector<eng::Vec2>& brushPath, bool lift = true);
  // Paints the whole bride in one stroke and waits for the remover to come to rest.
  void paintAll(Haldi& app);

  // How many of the looping effects by that name still play.
  int playing(const std::string& name);

  // Moves the finger, already down, so that the brush passes through the points.
  void brushThrough(Haldi& app, const std::vector<eng::Vec2>& brushPath);
};

// A brush path over all 31 checkpoints: face, right arm, right leg, left leg, midriff, left arm.
extern const std::vector<eng::Vec2> kWholeBride;
// Its first part: the face and the right arm only.
extern const std::vector<eng::Vec2> kFaceAndRightArm;
// The rest, from the right leg on.
extern const std::vector<eng::Vec2> kLegsMidriffAndLeftArm;
