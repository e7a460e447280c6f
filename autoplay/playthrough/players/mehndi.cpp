#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "autoplay/playthrough/players/players.h"
#include "autoplay/playthrough/running_scene.h"
#include "scenes/mehndi/mehndi_stage.h"
#include "scenes/mehndi/mehndi_tools.h"

namespace play {

namespace {
using mehndi::ToolRole;

constexpr double kFirstGroupIn = 1.8, kNextToolIn = 2.2, kToolSettles = 0.4;
constexpr int kDesign = 3;
constexpr int kDryer = 9;
// Where the finger goes so that a tool's working area covers a sample point P. The soap, towel
// and dryer work under the finger; the shower sprays below and left of its head; the cream's
// nozzle stands a fixed way from its holder, which the tool keeps at its held offset from the
// finger; the cone draws, and counts, where its stamps fall.
constexpr eng::Vec2 kShowerFinger{30, 14};
constexpr eng::Vec2 kCreamHolder{14, -60};

eng::Vec2 fingerFor(const mehndi::ToolLook& tool, eng::Vec2 point) {
  switch (tool.role) {
    case ToolRole::Shower:
      return point + kShowerFinger;
    case ToolRole::Cream:
      return point + kCreamHolder - tool.heldFromFinger;
    case ToolRole::Cone:
      return point - tool.stampFromFinger;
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

// The sample points in the order a hand would take them: always the nearest one not yet
// passed, from the tray on, so the tool never crosses the limb back and forth.
std::vector<eng::Vec2> tourFrom(eng::Vec2 start, std::span<const eng::Vec2> points) {
  std::vector<eng::Vec2> left(points.begin(), points.end()), tour;
  eng::Vec2 at = start;
  while (!left.empty()) {
    auto nearest = std::min_element(left.begin(), left.end(), [at](eng::Vec2 a, eng::Vec2 b) {
      return at.distance(a) < at.distance(b);
    });
    at = *nearest;
    tour.push_back(at);
    left.erase(nearest);
  }
  return tour;
}

// Picks the tool up from the tray and passes it over every sample point until it completes;
// the towel only finds drops that hang where it passes, so a second pass finds the rest.
// A new group's tools take no touch until they have slid in: the finger tries again each
// frame or two, for as long as a tool may take to come.
bool pickUp(Finger& f, MehndiStage& stage, eng::Vec2 trayAt) {
  const auto tries = std::lround(kNextToolIn / (2 * Finger::kFrame));
  for (long i = 0; i < tries && !f.stopped(); ++i) {
    f.down(stage.toWorldSpace(trayAt));
    if (stage.holding()) return true;
    f.up();
  }
  return false;
}

void useTool(Finger& f, MehndiStage& stage, int tool) {
  const mehndi::ToolLook& look = mehndi::toolLook(tool);
  if (!pickUp(f, stage, look.trayAt)) return;
  const std::vector<eng::Vec2> tour = tourFrom(look.trayAt, stage.config().samplePoints);
  for (int pass = 0; pass < 2 && stage.holding(); ++pass)
    for (eng::Vec2 point : tour) {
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
  const auto choosing = [stage] { return stage->stepNumber() == int(mehndi::Step::Choosing); };
  finger.waitFor([stage] { return whiteTool(*stage) != 0; }, kFirstGroupIn);
  int used = 0;
  for (int turn = 0; turn < 2 * mehndi::kToolCount && !finger.stopped(); ++turn) {
    if (choosing()) {
      chooseDesign(finger, *stage);
      finger.wait(kNextToolIn);
      continue;
    }
    const int tool = whiteTool(*stage);
    if (tool == 0) return;
    useTool(finger, *stage, tool);
    if (tool == kDryer) return;
    used = tool;
    // The next tool lights up on the tray, or the design strip comes up.
    finger.waitFor(
        [&] {
          const int next = whiteTool(*stage);
          return choosing() || (next != 0 && next != used);
        },
        kNextToolIn);
    finger.wait(kToolSettles);
  }
}

}  // namespace play
