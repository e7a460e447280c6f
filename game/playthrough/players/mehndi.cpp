#include "game/playthrough/players/players.h"
#include "game/playthrough/running_scene.h"
#include "scenes/mehndi/mehndi_stage.h"
#include "scenes/mehndi/mehndi_tools.h"

namespace play {

namespace {
using mehndi::ToolRole;

constexpr double kFirstGroupIn = 1.8, kNextToolIn = 2.2;
constexpr int kDesign = 3;
constexpr int kDryer = 9;
// Where the finger goes so that a tool's working area covers a sample point P. The soap, towel
// and dryer work under the finger; the shower sprays below and left of its head; the cream's
// nozzle and the cone's tip stand a fixed way from their holder, which the tool keeps at its
// held offset from the finger.
constexpr eng::Vec2 kShowerFinger{30, 14};
constexpr eng::Vec2 kCreamHolder{14, -60}, kConeHolder{7, 85};

eng::Vec2 fingerFor(const mehndi::ToolLook& tool, eng::Vec2 point) {
  switch (tool.role) {
    case ToolRole::Shower:
      return point + kShowerFinger;
    case ToolRole::Cream:
      return point + kCreamHolder - tool.heldFromFinger;
    case ToolRole::Cone:
      return point + kConeHolder - tool.heldFromFinger;
    case ToolRole::Soap:
    case ToolRole::Towel:
    case ToolRole::Dryer:
      break;
  }
  return point;
}

int whiteTool(const MehndiStage& stage) {
  for (int k = 1; k <= mehndi::kToolCount; ++k)
    if (stage.tool(k)->color() == eng::kWhite) return k;
  return 0;
}

// Picks the tool up from the tray and passes it over every sample point until it completes;
// the towel only finds drops that hang where it passes, so a second pass finds the rest.
void useTool(Finger& f, MehndiStage& stage, int tool) {
  const mehndi::ToolLook& look = mehndi::toolLook(tool);
  f.down(stage.toWorldSpace(look.trayAt));
  for (int pass = 0; pass < 2 && stage.holding(); ++pass)
    for (eng::Vec2 point : stage.config().samplePoints) {
      if (!stage.holding()) break;
      f.moveTo(stage.toWorldSpace(fingerFor(look, point)));
    }
  f.up();
}

void chooseDesign(Finger& f, MehndiStage& stage) {
  if (const eng::Node* thumbnail = stage.designStrip()->container()->childByTag(kDesign))
    f.tapOn(*thumbnail);
}
}  // namespace

// The hand and the foot alike: the nine tools in order, the design chosen when the strip
// comes up; the dryer is the last tool.
void playMehndi(Finger& finger) {
  auto* stage = runningAs<MehndiStage>();
  if (!stage) return;
  finger.wait(kFirstGroupIn);
  for (int turn = 0; turn < 2 * mehndi::kToolCount && !finger.stopped(); ++turn) {
    if (stage->stepNumber() == int(mehndi::Step::Choosing)) {
      chooseDesign(finger, *stage);
    } else {
      const int tool = whiteTool(*stage);
      if (tool == 0) return;
      useTool(finger, *stage, tool);
      if (tool == kDryer) return;
    }
    finger.wait(kNextToolIn);
  }
}

}  // namespace play
