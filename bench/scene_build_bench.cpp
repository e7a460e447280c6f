// How long a scene takes to build and start, from the tap that asks for it to the end of that
// frame: the scene made, put on, and one step run. The picture files are warm in the system's
// cache (every iteration builds the same scene), but each build starts from an empty picture
// cache, as the first visit to a screen in a run does. With `/drawn` the scene's first frame is
// drawn too, as after a cut: that frame waits for whatever pictures are still decoding (after a
// fade they have had its first half to decode in):
//   build/bench/wedding_bench --benchmark_filter=SceneBuild
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "app/game_application.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "bench/bench_support.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "game/scene_table.h"

namespace {

using namespace eng;

void BM_SceneBuild(benchmark::State& state) {
  const int which = int(state.range(0));  // 0: the level map, else that stage
  const bool drawn = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::freshEngine();
    auto window = GameWindow::open(768, 1024, /*headless=*/true);
    if (!window) {
      state.SkipWithError("no headless window (is Mesa's OpenGL installed?)");
      return;
    }
    installSceneTable();
    wedding_main();
    engine().application()->launched();
    whichLevel = which;
    state.ResumeTiming();

    engine().runScene(which == 0 ? makeLevelMapScene() : makeStageScene(which));
    engine().step(1.0 / 60.0);
    if (drawn) {
      window->present();
      Uint32 pixel = 0;  // reading a pixel back waits until the frame is really drawn
      const SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(SDL_GetRenderer(window->sdl()), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
      benchmark::DoNotOptimize(pixel);
    }

    state.PauseTiming();
    window.reset();
    Engine::reset();
    state.ResumeTiming();
  }
  state.SetLabel(which == 0 ? "LevelMap" : "Stage " + std::to_string(which));
}
BENCHMARK(BM_SceneBuild)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 14, 1), {0, 1}})
    ->ArgNames({"", "drawn"})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
