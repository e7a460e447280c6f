#include "tests/decoration/makeup_fixture.h"

#include <algorithm>
#include <string_view>

#include "app/game_globals.h"
#include "app/game_state.h"
#include "app/host.h"
#include "app/navigation.h"
#include "game/scene_table.h"
#include "tests/harness/recording_host.h"

namespace {
constexpr float kListening = 1.05f;
// The side panel's slide, or the thumbnails' growth, and a frame to spare.
constexpr float kPanelSettles = 1.05f;
constexpr float kPopEnds = 0.45f;
constexpr int kStage = 10;

eng::Vec2 middle(const eng::Node& node) {
  const eng::Rect box = node.boundingBox();
  return {box.midX(), box.midY()};
}
}  // namespace

void MakeupTest::SetUp() {
  isIphone5 = true;
  whichLevel = 0;
  for (const GameGlobal& g : gameGlobals())
    if (std::string_view(g.name).starts_with("Which")) *std::get<int*>(g.value) = 0;
  installSceneTable();
  setCurrentHost(std::make_unique<testkit::RecordingHost>(&hostCalls));
}

void MakeupTest::TearDown() {
  setCurrentHost(nullptr);
  sceneTable() = {};
}

MakeupView& MakeupTest::build() {
  whichLevel = kStage;
  auto scene = MakeupView::scene();
  auto* layer = static_cast<MakeupView*>(scene->mainLayer());
  eng::engine().runScene(std::move(scene));
  return *layer;
}

MakeupView& MakeupTest::start() {
  MakeupView& m = build();
  h.wait(kListening);
  return m;
}

std::string MakeupTest::running() {
  const eng::Scene* scene = eng::engine().runningScene();
  const eng::Node* layer = scene ? scene->mainLayer() : nullptr;
  const char* name = layer ? layer->gameClass() : nullptr;
  return name ? name : "";
}

void MakeupTest::tapOn(const eng::Node& node) {
  h.tapAt(*node.parent(), middle(node));
}

void MakeupTest::openCategory(MakeupView& m, int category) {
  const kit::ItemPanel& p = m.itemPanel();
  while (!p.toolPages().shows(category)) {
    tapOn(*(p.toolPages().first() < category ? p.nextTools() : p.previousTools()));
    h.wait(kPopEnds);
  }
  tapOn(*p.tool(category));
  h.wait(kPanelSettles);
}

void MakeupTest::tapItem(MakeupView& m, int item) {
  const kit::ItemPanel& p = m.itemPanel();
  while (!p.itemPages().shows(item)) {
    tapOn(*(p.itemPages().first() < item ? p.lowerArrow() : p.upperArrow()));
    h.wait(kPanelSettles);
  }
  tapOn(*p.thumbnail(p.category(), item));
  h.wait(kPopEnds);
}

void MakeupTest::apply(MakeupView& m, int category, int item) {
  openCategory(m, category);
  tapItem(m, item);
}

int MakeupTest::effectCount(const std::string& name) {
  return int(std::ranges::count(h.audio().effectNames(), name));
}

int MakeupTest::hostCallCount(const std::string& call) {
  return int(std::ranges::count(hostCalls, call));
}
