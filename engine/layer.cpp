/*
 * Sizes layers and scenes to the design area as they are built, so engine() must be usable by
 * then.
 */
#include "engine/layer.h"

#include "engine/engine.h"

namespace eng {

Layer::Layer() {
  setAnchorIgnoredForPosition(true);
  setContentSize(engine().view().designSize());
}

bool Layer::init() {
  setContentSize(engine().view().designSize());
  return true;
}

Scene::Scene() {
  setAnchorIgnoredForPosition(true);
  setContentSize(engine().view().designSize());
}

// Without a child of kind "Layer", falls back to the first in draw order; null when childless.
Node* Scene::mainLayer() const {
  for (const auto& c : children())
    if (std::string_view(c->kind()) == "Layer") return c.get();
  return children().empty() ? nullptr : children().front().get();
}

}  // namespace eng
