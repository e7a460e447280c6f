// A layer fills the design area, stands with its lower-left corner at its position and scales
// about its centre; a scene is the root of a tree, usually holding one layer.
#pragma once

#include <memory>

#include "engine/node.h"

namespace eng {

class Layer : public Node {
 public:
  Layer();
  static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }
  const char* kind() const override { return "Layer"; }
  // Sets the layer up for the current design size; false only if that is impossible.
  virtual bool init();
};

class Scene : public Node {
 public:
  Scene();
  static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
  const char* kind() const override { return "Scene"; }
  // The first layer child, which is the screen's class in every game scene.
  Node* mainLayer() const;
};

}  // namespace eng
