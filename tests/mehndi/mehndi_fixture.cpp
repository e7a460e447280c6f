#include "tests/mehndi/mehndi_fixture.h"

#include "app/game_state.h"
#include "app/navigation.h"
#include "scenes/mehndi/hand_mahendi_view.h"
#include "scenes/mehndi/leg_mahendi_view.h"
#include "scenes/mehndi/mehndi_tools.h"

using eng::TouchPhase;
using eng::Vec2;
using mehndi::ToolRole;

namespace {
// Where the finger goes so that a tool's working area covers a sample point P. The soap, towel
// and dryer work under the finger; the shower sprays below and left of its head.
constexpr Vec2 kShowerFinger{30, 14};
// Where the holder must stand for the cream's nozzle to cover P; the finger is the tool's held
// offset away from it. The cone counts under its stamps, so the finger puts its tip on P.
constexpr Vec2 kCreamHolder{14, -60};
}  // namespace

void MehndiTest::SetUp() {
  StageTest::SetUp();
  sceneTable().levelMap = [this] {
    levelMap = eng::Scene::create();
    return levelMap;
  };
}

void MehndiTest::startStage() {
  auto scene = limb == Limb::Hand ? Hand_Mahendi_View::scene() : Leg_Mahendi_View::scene();
  stage_ = static_cast<MehndiStage*>(scene->mainLayer());
  eng::engine().runScene(std::move(scene));
  h.wait(1.8f);
}

SettingPanel* MehndiTest::panel() const {
  return limb == Limb::Hand ? setting_HMV : setting_LMV;
}

Vec2 MehndiTest::point(int i) const {
  return stage().config().samplePoints[size_t(i)];
}
int MehndiTest::pointCount() const {
  return int(stage().config().samplePoints.size());
}

void MehndiTest::pickUp(int tool) {
  h.touchAt(stage(), TouchPhase::Began, mehndi::toolLook(tool).trayAt);
  h.frames(1);
}

void MehndiTest::moveInLayer(Vec2 p) {
  h.touchAt(stage(), TouchPhase::Moved, p);
  h.frames(1);
}

void MehndiTest::workOn(int i) {
  const Vec2 p = point(i);
  const mehndi::ToolLook& held = mehndi::toolLook(stage().activeTool());
  switch (held.role) {
    case ToolRole::Soap:
    case ToolRole::Towel:
    case ToolRole::Dryer:
      return moveInLayer(p);
    case ToolRole::Shower:
      return moveInLayer(p + kShowerFinger);
    case ToolRole::Cream:
      return moveInLayer(p + kCreamHolder - held.heldFromFinger);
    case ToolRole::Cone:
      return moveInLayer(p - held.stampFromFinger);
  }
}

void MehndiTest::workOnAll() {
  for (int i = 0; i < pointCount() && stage().holding(); ++i) workOn(i);
}

void MehndiTest::lift() {
  h.touchAt(stage(), TouchPhase::Ended, stage().lastTouchPoint());
  h.frames(1);
}

void MehndiTest::completeTool(int tool) {
  pickUp(tool);
  ASSERT_TRUE(stage().holding()) << "tool " << tool << " could not be picked up";
  workOnAll();
  // The towel only finds drops that hang where it passes; a second pass finds the rest.
  if (stage().holding()) workOnAll();
  ASSERT_FALSE(stage().holding()) << "tool " << tool << " did not complete";
}

void MehndiTest::finishTool(int tool) {
  completeTool(tool);
  if (HasFatalFailure()) return;
  lift();
  settle();
}

int MehndiTest::whiteTool() const {
  for (int k = 1; k <= mehndi::kToolCount; ++k)
    if (stage().tool(k)->color() == eng::kWhite) return k;
  return 0;
}

void MehndiTest::playUpTo(int tool, int design) {
  bool dried = false;
  for (;;) {
    if (stage().stepNumber() == 3) {  // the design strip is up
      if (tool < 7 || dried) return;
      tapThumbnail(design);
      settle();
      if (stage().stepNumber() == 3) return ADD_FAILURE() << "the design strip took no choice";
      continue;
    }
    const int next = whiteTool();
    if (next == 0 || next >= tool) return;
    finishTool(next);
    if (HasFatalFailure()) return;
    dried = next == 9;
  }
}

void MehndiTest::tapThumbnail(int design) {
  eng::Node* thumbnail = stage().designStrip()->container()->childByTag(design);
  ASSERT_NE(thumbnail, nullptr);
  const eng::Size size = thumbnail->contentSize();
  h.tapAt(*thumbnail, {size.width / 2, size.height / 2});
  h.frames(1);
}

INSTANTIATE_TEST_SUITE_P(HandAndFoot, EveryLimb, testing::Values(Limb::Hand, Limb::Foot),
                         [](const auto& info) {
                           return info.param == Limb::Hand ? "Hand" : "Foot";
                         });
