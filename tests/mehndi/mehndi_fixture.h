// What the mehndi tests add to the stage fixture: the hand or the foot stage, a stand-in level
// map, and a player who picks tools up from the tray and moves them so that each tool's working
// area passes over chosen sample points.
#pragma once

#include <vector>

#include "scenes/mehndi/mehndi_stage.h"
#include "tests/harness/stage_test.h"

enum class Limb { Hand, Foot };

class MehndiTest : public testkit::StageTest {
 public:
  void SetUp() override;

  // The limb's stage, with the group of tools 1 to 3 popped in.
  void startStage();
  MehndiStage& stage() const { return *stage_; }
  // The global that keeps the running stage's settings panel.
  SettingPanel* panel() const;
  eng::Vec2 point(int i) const;
  int pointCount() const;

  // Touches the tool where it rests in the tray.
  void pickUp(int tool);
  // Moves the held tool so that its working area covers sample point i.
  void workOn(int i);
  void workOnAll();
  void lift();
  // Picks the tool up and works over the sample points until it completes.
  void completeTool(int tool);
  // Completes the tool, lifts the finger and waits for the next tool.
  void finishTool(int tool);
  // Plays the tools from the enabled one up to the given one (10: through the dryer), choosing
  // the design when the strip is up.
  void playUpTo(int tool, int design = 1);
  // The one tool coloured white, or 0.
  int whiteTool() const;
  // Taps a thumbnail of the design strip.
  void tapThumbnail(int design);
  // Long enough for a step change and the next group's pop-in.
  void settle() { h.wait(2.2f); }

  void moveInLayer(eng::Vec2 p);

  Limb limb = Limb::Hand;
  // The stand-in the back key and the panel lead to.
  std::shared_ptr<eng::Scene> levelMap;

 private:
  MehndiStage* stage_ = nullptr;
};

class HandMehndiTest : public MehndiTest {};
class FootMehndiTest : public MehndiTest {
 public:
  FootMehndiTest() { limb = Limb::Foot; }
};
// Tests that hold for the hand and the foot alike.
class EveryLimb : public MehndiTest, public testing::WithParamInterface<Limb> {
 public:
  EveryLimb() { limb = GetParam(); }
};
