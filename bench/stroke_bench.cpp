// How long one drawn frame of strokes takes: a full-screen cover holding the bare hand, erased
// by N brush stamps a frame, spread over four touch moves as a finger's frame brings them, then
// the frame drawn on a real (headless) OpenGL renderer. On Mesa's llvmpipe run it with
// LP_NUM_THREADS=0 so the figure does not depend on how busy the machine's other cores are:
//   LP_NUM_THREADS=0 build/bench/wedding_bench --benchmark_filter=StrokeFrame
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_support.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "engine/sprite.h"
#include "scenes/kit/cover_layer.h"
#include "scenes/kit/stroke.h"

namespace {

using namespace eng;

constexpr int kMovesPerFrame = 4;

void BM_StrokeFrame(benchmark::State& state) {
  const int stampsPerMove = int(state.range(0)) / kMovesPerFrame;
  bench::freshEngine();
  auto window = bench::headlessWindow(state);
  if (!window) return;
  auto scene = Scene::create();
  Sprite* hand = scene->addChild(Sprite::create("HM_Hand.png"));
  hand->setPosition({379, 437});
  auto* cover = scene->addChild(
      kit::CoverLayer::create({768, 1024}, {.picture = "LMV_Dummy.png", .scale = 1.5f}));
  cover->setPosition({384, 512});
  engine().runScene(scene);
  cover->capture({hand});

  // The finger circles over the hand, one unit of travel per stamp.
  kit::Stroke stroke;
  float angle = 0;
  const float radius = 200, perStamp = 1 / radius;
  auto along = [&] { return Vec2{384 + radius * std::cos(angle), 480 + radius * std::sin(angle)}; };
  stroke.start(along());
  for (auto _ : state) {
    for (int move = 0; move < kMovesPerFrame; ++move) {
      angle += stampsPerMove * perStamp;
      kit::CoverLayer::Pen pen(*cover, kBlendEraseByAlpha);
      pen.strokeTo(stroke, along());
    }
    engine().step(1.0 / 60.0);
    bench::presentAndFinish(*window);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  window.reset();
  Engine::reset();
}
BENCHMARK(BM_StrokeFrame)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
