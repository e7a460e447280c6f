// How long one frame of logic takes: timers, actions and touch dispatch over a scene of many
// busy nodes, and one frame of the hand-mehndi stage while a tool is dragged over the hand.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/game_application.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "bench/bench_support.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/scene_table.h"

namespace {

using namespace eng;

// n nodes, each pulsing forever and holding a timer, as a busy decorated scene would.
void BM_StepBusyScene(benchmark::State& state) {
  bench::freshEngine();
  auto scene = Scene::create();
  Layer* layer = scene->addChild(Layer::create());
  for (int i = 0; i < state.range(0); ++i) {
    Node* n = layer->addChild(Node::create(), i % 7);
    n->run(act::forever(act::sequence(act::scaleTo(0.3f, 0.8f), act::delay(0.1f),
                                      act::scaleTo(0.3f, 1.0f), act::delay(0.3f))));
    n->schedule("t", 1e9f, [] {});
  }
  engine().runScene(scene);
  for (auto _ : state) engine().step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepBusyScene)->Arg(100)->Arg(1000);

// A touch moved over a scene whose every node listens.
void BM_DispatchTouch(benchmark::State& state) {
  bench::freshEngine();
  auto scene = Scene::create();
  for (int i = 0; i < state.range(0); ++i) {
    Node* n = scene->addChild(Node::create(), i);
    auto l = std::make_shared<TouchListener>();
    l->began = [](const Touch&) { return true; };
    l->moved = [](const Touch&) {};
    n->addTouchListener(l);
  }
  engine().runScene(scene);
  engine().touch(TouchPhase::Began, {10, 10});
  float x = 10;
  for (auto _ : state) engine().touch(TouchPhase::Moved, {x += 0.01f, 10});
}
BENCHMARK(BM_DispatchTouch)->Arg(50)->Arg(500);

// The hand stage with the soap dragged back and forth over the hand, one move per frame.
void BM_HandMehndiDragFrame(benchmark::State& state) {
  bench::freshEngine();
  installSceneTable();
  wedding_main();
  engine().application()->launched();
  whichLevel = 5;
  engine().runScene(makeStageScene(5));
  for (int i = 0; i < 120; ++i) engine().step(1.0 / 60.0);
  const Node& layer = *engine().runningScene()->mainLayer();
  auto inWindow = [&](Vec2 p) { return engine().view().glToView(layer.toWorldSpace(p)); };
  engine().touch(TouchPhase::Began, inWindow({164.86f, 109.77f}));  // the soap in its tray
  float t = 0;
  for (auto _ : state) {
    t += 0.05f;
    engine().touch(TouchPhase::Moved, inWindow({384 + 300 * std::sin(t), 560}));
    engine().step(1.0 / 60.0);
  }
}
BENCHMARK(BM_HandMehndiDragFrame);

}  // namespace
