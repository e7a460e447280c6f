/*
 * Looks up the running scene afresh on each call and stores nothing; with no scene running, the
 * lookups give null, an empty string or false.
 */
#include "autoplay/playthrough/running_scene.h"

#include "menus/setting_panel.h"

namespace play {

namespace {
// Searches depth first, a child's whole subtree before its next sibling; the node passed in is not
// itself tested.
SettingPanel* findPanel(const eng::Node& node) {
  for (const auto& child : node.children()) {
    if (auto* panel = dynamic_cast<SettingPanel*>(child.get())) return panel;
    if (auto* deeper = findPanel(*child)) return deeper;
  }
  return nullptr;
}
}  // namespace

eng::Node* runningLayer() {
  eng::Scene* scene = eng::engine().runningScene();
  return scene ? scene->mainLayer() : nullptr;
}

std::string runningScreen() {
  const eng::Node* layer = runningLayer();
  // A null class name must not reach std::string, whose construction from null is undefined.
  return layer && layer->gameClass() ? layer->gameClass() : "";
}

SettingPanel* runningPanel() {
  const eng::Node* layer = runningLayer();
  return layer ? findPanel(*layer) : nullptr;
}

bool idle(const eng::Node& node) {
  return node.runningActions() == 0 && eng::engine().dispatchEnabled();
}

bool panelOpen() {
  const SettingPanel* panel = runningPanel();
  if (!panel || !panel->isFoldedOut()) return false;
  const eng::Sprite* next = panel->button(SettingPanel::Next);
  return next->opacity() == 255 && next->runningActions() == 0 && next->scale() == 1;
}

}  // namespace play
