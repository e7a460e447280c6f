// The frames around a stage's start, drawn as the window draws them: from the level map, the
// stage replaces it through the map's half-second fade; every frame (step, draw, present,
// finished) is timed until ten frames after the fade shows the stage. The counters are the
// worst frame while the fade shows the map and the worst of the stage's first ten frames;
// the second argument is 1 with the stage's pictures uploaded during the fade, 0 without.
//   LP_NUM_THREADS=0 build/bench/wedding_bench --benchmark_filter=SceneStart
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/game_state.h"
#include "app/navigation.h"
#include "bench/bench_support.h"
#include "engine/engine.h"
#include "engine/render/window.h"

namespace {

using namespace eng;

constexpr float kFade = 0.5f;
constexpr int kFirstFrames = 10;

double timedFrameMs(GameWindow& window) {
  const auto start = std::chrono::steady_clock::now();
  engine().step(1.0 / 60.0);
  bench::presentAndFinish(window);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_SceneStart(benchmark::State& state) {
  const int stage = int(state.range(0));
  auto window = bench::launchedGame(state);
  if (!window) return;
  engine().setPrepareAhead(state.range(1) != 0);
  double fadeWorst = 0, firstWorst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine().runScene(makeLevelMapScene());
    for (int i = 0; i < 60; ++i) timedFrameMs(*window);
    whichLevel = stage;
    state.ResumeTiming();
    engine().replaceScene(makeStageScene(stage), kFade);
    int shown = 0;
    while (shown < kFirstFrames) {
      const double ms = timedFrameMs(*window);
      // What the frame drew follows its step.
      const bool drewStage = !engine().transition() || !engine().transition()->showingOutgoing();
      double& worst = drewStage ? firstWorst : fadeWorst;
      worst = std::max(worst, ms);
      shown += drewStage ? 1 : 0;
    }
  }
  state.counters["fade_worst_ms"] = fadeWorst;
  state.counters["first_ten_worst_ms"] = firstWorst;
  window.reset();
  Engine::reset();
}
BENCHMARK(BM_SceneStart)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 14, 1), {1, 0}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
