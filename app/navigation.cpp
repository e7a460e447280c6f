#include "app/navigation.h"

#include "engine/log.h"

namespace {
std::shared_ptr<eng::Scene> make(const SceneMaker& maker, const char* what) {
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

std::shared_ptr<eng::Scene> makeStageScene(int stage) {
  auto scene = sceneTable().stage ? sceneTable().stage(stage) : nullptr;
  if (!scene) eng::logf(eng::LogLevel::Warn, "scenes", "no scene for stage %d", stage);
  return scene;
}
