/*
 * Sets up the real scene table with a counted level map, and turns taps on nodes and parts into
 * touches in the stage's layer. A test starts a stage, chooses parts through their buttons and
 * then reads the picker, the running scene or the sounds.
 */
#include "tests/decoration/decoration_fixture.h"

#include <algorithm>

#include "app/navigation.h"
#include "game/scene_table.h"

void DecorationTest::SetUp() {
  isIphone5 = true;
  whichLevel = 0;
  installSceneTable();
  auto levelMap = sceneTable().levelMap;
  // The earlier factory is copied first, so the counter can pass the call on without calling
  // itself.
  sceneTable().levelMap = [this, levelMap] {
    ++levelMapsMade;
    return levelMap();
  };
}

void DecorationTest::TearDown() {
  // Drops the lambda that points to this fixture before the fixture is destroyed.
  sceneTable() = {};
}

std::string DecorationTest::running() {
  const eng::Scene* scene = eng::engine().runningScene();
  const eng::Node* layer = scene ? scene->mainLayer() : nullptr;
  const char* name = layer ? layer->gameClass() : nullptr;
  return name ? name : "";
}

void DecorationTest::tapOn(const eng::Node& layer, const eng::Node& node) {
  const eng::Rect box = node.boundingBox();
  // A bounding box is in its parent's space. Going through world space makes the tap right even
  // when the node sits deeper than the layer.
  const eng::Vec2 middle = node.parent()->toWorldSpace({box.midX(), box.midY()});
  h.tapAt(layer, layer.toNodeSpace(middle));
}

void DecorationTest::tapButton(const DecorationStage& s, int part) {
  tapOn(s, *s.picker().button(part));
}

void DecorationTest::choose(const DecorationStage& s, int part) {
  tapButton(s, part);
  h.wait(kPress + 0.05f);
}

void DecorationTest::tapPanel(SettingPanel& panel, SettingPanel::Button b) {
  h.tapAt(panel, panel.button(b)->position());
}

int DecorationTest::effectCount(const std::string& name) {
  return int(std::ranges::count(h.audio().effectNames(), name));
}

int DecorationTest::sparkles() {
  return effectCount("Sparkle_2.mp3") + effectCount("Sparkle_3.mp3") + effectCount("Sparkle_4.mp3");
}
