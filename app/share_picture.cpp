/*
 * Renders the running scene off screen into a target of the design size, saves that target as a
 * PNG and returns its path, or an empty string when saving fails. With no running scene the
 * drawing is skipped and the untouched target is still saved.
 */
#include "app/share_picture.h"

#include "app/game_application.h"
#include "engine/engine.h"
#include "engine/render_target.h"

namespace {
constexpr const char* kShareName = "imageNameToSave.png";

std::string sharePath() {
  const std::string folder = eng::engine().assets().writableFolder();
  // With no folder the bare name is relative to the current directory; "/data" and "/data/" both
  // give "/data/imageNameToSave.png".
  if (folder.empty()) return kShareName;
  return folder.back() == '/' ? folder + kShareName : folder + "/" + kShareName;
}
}  // namespace

std::string saveSharePicture() {
  auto& e = eng::engine();
  const eng::Size design = designSizeFor(e.windowSize());
  auto target = eng::RenderTarget::create(int(design.width), int(design.height));
  target->setPosition({design.width / 2, design.height / 2});

  if (eng::Scene* scene = e.runningScene()) {
    // The scene itself is drawn upright; its layer keeps its wide-layout squeeze.
    const float sceneScaleY = scene->scaleY();
    scene->setScaleY(1.0f);
    e.renderer().flush();
    target->begin();
    target->drawNode(*scene);
    target->end();
    target->renderNow();
    scene->setScaleY(sceneScaleY);
  }

  const std::string path = sharePath();
  if (!target->savePng(path)) return "";
  eng::logf(eng::LogLevel::Debug, "bridge", "%s", path.c_str());
  return path;
}
