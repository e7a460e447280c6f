/*
 * Turns a node into a tap at its box's middle, carried from the parent's space through world space
 * into the layer's; choosing a part also waits out the button's press.
 */
#include "tests/decoration/decoration_fixture.h"

void DecorationTest::tapOn(const eng::Node& layer, const eng::Node& node) {
  const eng::Rect box = node.boundingBox();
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
