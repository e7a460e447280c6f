// How long a scene takes to build and start, from the tap that asks for it to the end of that
// frame: the scene made, put on, and one step run. The picture files are warm in the system's
// cache (every iteration builds the same scene), but each build starts from an empty picture
// cache, as the first visit to a screen in a run does. With `/drawn` the scene's first frame is
// drawn too, as after a cut: that frame waits for whatever pictures are still decoding (after a
// fade they have had its first half to decode in):
//   build/bench/wedding_bench --benchmark_filter=SceneBuild
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_state.h"
#include "app/navigation.h"
#include "bench/bench_support.h"
#include "engine/engine.h"
#include "game/stage_list.h"

namespace {

using namespace eng;

void BM_SceneBuild(benchmark::State& state) {
  const int which = int(state.range(0));  // 0: the level map, else that stage
  const bool drawn = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = bench::launchedGame(state);
    if (!window) return;
    whichLevel = which;
    state.ResumeTiming();

    engine().runScene(which == 0 ? makeLevelMapScene() : makeStageScene(which));
    engine().step(1.0 / 60.0);
    if (drawn) bench::presentAndFinish(*window);

    state.PauseTiming();
    window.reset();
    Engine::reset();
    state.ResumeTiming();
  }
  state.SetLabel(which == 0 ? "LevelMap" : "Stage " + std::to_string(which));
}
BENCHMARK(BM_SceneBuild)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kStageCount, 1), {0, 1}})
    ->ArgNames({"", "drawn"})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
