// A tiny stand-in for a game screen: a layer squeezed like the game's (0.8 along the window's
// long axis) that records every touch phase in its own coordinates, a launcher that runs it the
// way the game's launch would, and a host that answers every call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/host.h"
#include "engine/engine.h"

namespace probe {

struct Seen {
  eng::TouchPhase phase;
  eng::Vec2 at;  // in the layer's space
  double time;
};

class ProbeLayer : public eng::Layer {
 public:
  const char* gameClass() const override { return "ProbeView"; }
  std::vector<Seen> seen;
};

// Sets the design size by the window's shape, squeezes the layer and runs it; the layer is
// reachable through probe::layer() afterwards.
inline void launchProbe() {
  auto& e = eng::engine();
  const eng::Size window = e.windowSize();
  const bool landscape = window.width > window.height;
  e.createView("gameView").setDesignSize(landscape ? eng::Size{1024, 768} : eng::Size{768, 1024});
  auto scene = eng::Scene::create();
  auto layer = std::make_shared<ProbeLayer>();
  layer->init();
  if (landscape)
    layer->setScaleX(0.8f);
  else
    layer->setScaleY(0.8f);
  auto* raw = layer.get();
  auto record = [raw](eng::TouchPhase p) {
    return [raw, p](const eng::Touch& t) {
      raw->seen.push_back({p, raw->toNodeSpace(t.gl), eng::engine().time()});
    };
  };
  auto listener = std::make_shared<eng::TouchListener>();
  listener->began = [record](const eng::Touch& t) {
    record(eng::TouchPhase::Began)(t);
    return true;
  };
  listener->moved = record(eng::TouchPhase::Moved);
  listener->ended = record(eng::TouchPhase::Ended);
  listener->cancelled = record(eng::TouchPhase::Cancelled);
  raw->addTouchListener(listener);
  scene->addChild(std::move(layer));
  e.runScene(std::move(scene));
}

class AnsweringHost final : public Host {
 public:
  bool callStatic(const char*, const char*) override { return true; }
};

inline std::unique_ptr<Host> answeringHost() {
  return std::make_unique<AnsweringHost>();
}

inline ProbeLayer& layer() {
  return *static_cast<ProbeLayer*>(eng::engine().runningScene()->mainLayer());
}

}  // namespace probe
