// What the process holds while it draws: the resident set after 100 and after 10,000 drawn
// frames of the main menu, after the hand stage played once and then ten times over, after
// every stage in turn (two seconds drawn of each), with the resident set after each stage and
// its peak while the stage was built and drawn. Run it with and without LP_NUM_THREADS=0:
// llvmpipe's own threads hold memory of their own.
//   build/bench/wedding_bench --benchmark_filter=DrawnMemory
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/game_state.h"
#include "app/navigation.h"
#include "bench/bench_support.h"
#include "engine/engine.h"

namespace {

using namespace eng;

// The process's resident set in MB, now ("VmRSS") or at its peak ("VmHWM").
double residentMb(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(line.find(':') + 1)) / 1024;
  return 0;
}

// Starts the peak ("VmHWM") afresh from the resident set now.
void resetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

void drawFrames(GameWindow& window, int n) {
  for (int i = 0; i < n; ++i) {
    engine().step(1.0 / 60.0);
    bench::presentAndFinish(window);
  }
}

void playStage(GameWindow& window, int stage) {
  whichLevel = stage;
  engine().runScene(makeStageScene(stage));
  drawFrames(window, 120);
}

void BM_DrawnMemory(benchmark::State& state) {
  for (auto _ : state) {
    auto window = bench::launchedGame(state);
    if (!window) return;
    drawFrames(*window, 100);
    state.counters["MB_after_100"] = residentMb("VmRSS");
    drawFrames(*window, 9900);
    state.counters["MB_after_10000"] = residentMb("VmRSS");
    for (int round = 1; round <= 10; ++round) {
      playStage(*window, 5);
      if (round == 1) state.counters["MB_stage_once"] = residentMb("VmRSS");
    }
    state.counters["MB_stage_10x"] = residentMb("VmRSS");
    state.counters["MB_peak_before_stages"] = residentMb("VmHWM");
    for (int stage = 1; stage <= stageCount(); ++stage) {
      resetPeak();
      playStage(*window, stage);
      const std::string n = std::to_string(stage);
      state.counters["MB_after_stage_" + n] = residentMb("VmRSS");
      state.counters["MB_peak_in_stage_" + n] = residentMb("VmHWM");
    }
    state.counters["MB_every_stage"] = residentMb("VmRSS");
    window.reset();
    Engine::reset();
  }
}
BENCHMARK(BM_DrawnMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
