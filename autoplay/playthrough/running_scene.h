// What a player looks at: the running scene's layer, its game class and its settings panel.
#pragma once

#include <string>

#include "engine/engine.h"

class SettingPanel;

namespace play {

// The running scene's layer, or null.
eng::Node* runningLayer();
// Its game class ("CallView", "LevelScreen" …), "" when there is none.
std::string runningScreen();
template <class Layer>
Layer* runningAs() {
  return dynamic_cast<Layer*>(runningLayer());
}
// The first settings panel in the running scene, or null.
SettingPanel* runningPanel();
// The node has ended its pop, slide or growth and the screen listens: a tap on it counts.
bool idle(const eng::Node& node);
// The stage is finished: its panel shows the next button, folded out and still.
bool panelOpen();

}  // namespace play
