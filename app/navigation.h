// Where scenes go next. A scene never includes another scene: it asks this table, which the
// composition root fills with every screen and stage (installSceneTable in game/), and which
// tests fill with scenes of their own. An entry not filled yet gives null, and asking the
// engine to run a null scene changes nothing.
#pragma once

#include <vector>

#include "app/stages.h"

struct SceneTable {
  SceneMaker splash, mainMenu, levelMap;
  // Stage 1 first, in order.
  std::vector<StageRow> stages;
};

SceneTable& sceneTable();

std::shared_ptr<eng::Scene> makeSplashScene();
std::shared_ptr<eng::Scene> makeMainMenuScene();
std::shared_ptr<eng::Scene> makeLevelMapScene();
// Null (with one log line) for a stage without a row or without a scene yet.
std::shared_ptr<eng::Scene> makeStageScene(int stage);

// The second scene of a stage played in two, null (with one log line) for any other stage.
std::shared_ptr<eng::Scene> makeHandOverScene(int stage);

// The stage's row, or null.
const StageRow* findStage(int stage);
// How many stages the game has; the last stage's number.
int stageCount();
