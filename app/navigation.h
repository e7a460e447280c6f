// Where scenes go next. A scene never includes another scene: it asks this table, which the
// menus fill with every screen and stage they know (installSceneTable in menus/), and which
// tests fill with scenes of their own. An entry not filled yet gives null, and asking the
// engine to run a null scene changes nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/layer.h"

using SceneMaker = std::function<std::shared_ptr<eng::Scene>()>;
using StageMaker = std::function<std::shared_ptr<eng::Scene>(int stage)>;

struct SceneTable {
  SceneMaker splash, mainMenu, levelMap;
  // Stage 1 to 14; null for a stage that does not exist (yet).
  StageMaker stage;
};

SceneTable& sceneTable();

std::shared_ptr<eng::Scene> makeSplashScene();
std::shared_ptr<eng::Scene> makeMainMenuScene();
std::shared_ptr<eng::Scene> makeLevelMapScene();
std::shared_ptr<eng::Scene> makeStageScene(int stage);
