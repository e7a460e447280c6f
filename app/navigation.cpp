/*
 * Turns a screen or a stage number into a new scene by looking up its maker in one process-wide
 * table. Each scene request first asks the engine whether it still accepts scene changes and gives
 * null if not. A missing maker also gives null, with a warning, so callers must be ready for it.
 */
#include "app/navigation.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace {
// A scene that has been replaced builds nothing: the engine would not run it anyway.
bool stillInCharge() {
  return eng::engine().acceptsSceneChanges();
}

std::shared_ptr<eng::Scene> make(const SceneMaker& maker, const char* what) {
  if (!stillInCharge()) return nullptr;
  if (maker) return maker();
  eng::logf(eng::LogLevel::Warn, "scenes", "no %s scene in the scene table", what);
  return nullptr;
}
}  // namespace

SceneTable& sceneTable() {
  static SceneTable table;
  return table;
}

std::shared_ptr<eng::Scene> makeSplashScene() {
  return make(sceneTable().splash, "splash");
}
std::shared_ptr<eng::Scene> makeMainMenuScene() {
  return make(sceneTable().mainMenu, "main menu");
}
std::shared_ptr<eng::Scene> makeLevelMapScene() {
  return make(sceneTable().levelMap, "level map");
}

namespace {
std::shared_ptr<eng::Scene> makeFromRow(int stage, SceneMaker StageRow::*maker, const char* what) {
  if (!stillInCharge()) return nullptr;
  const StageRow* row = findStage(stage);
  // Null has three causes here, logged alike: no row, an empty maker, or a maker that itself
  // returned null.
  auto scene = row && row->*maker ? (row->*maker)() : nullptr;
  if (!scene) eng::logf(eng::LogLevel::Warn, "scenes", "no %s for stage %d", what, stage);
  return scene;
}
}  // namespace

std::shared_ptr<eng::Scene> makeStageScene(int stage) {
  return makeFromRow(stage, &StageRow::make, "scene");
}

std::shared_ptr<eng::Scene> makeHandOverScene(int stage) {
  return makeFromRow(stage, &StageRow::handOver, "second scene");
}

const StageRow* findStage(int stage) {
  // Matches the row's number, not its position in the table; the first match wins.
  for (const StageRow& row : sceneTable().stages)
    if (row.number == stage) return &row;
  return nullptr;
}

int stageCount() {
  return int(sceneTable().stages.size());
}
