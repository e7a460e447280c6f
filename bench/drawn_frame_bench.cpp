// How long one drawn frame takes on each screen: the engine's step and the whole draw on a real
// (headless) OpenGL renderer, finished before the clock stops. On Mesa's llvmpipe run it with
// LP_NUM_THREADS=0 so the figure does not depend on how busy the machine's other cores are:
//   LP_NUM_THREADS=0 build/bench/wedding_bench --benchmark_filter=DrawnFrame
// The second argument is 1 with the steady layers merged into one picture, 0 with every layer
// drawn on every frame, so both can be run alternately in one process.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>

#include "app/game_state.h"
#include "app/navigation.h"
#include "autoplay/playthrough/players/players.h"
#include "autoplay/playthrough/running_scene.h"
#include "bench/bench_support.h"
#include "engine/engine.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/window.h"
#include "scenes/mehndi/mehndi_stage.h"
#include "scenes/mehndi/mehndi_tools.h"

namespace {

using namespace eng;

struct Screen {
  const char* name;
  // Brings the game to the screen's busiest moment; then each frame calls `frame`.
  std::function<void()> reach;
  std::function<void(float t)> frame;
};

Vec2 inWindow(Vec2 layerPoint) {
  const Node& layer = *engine().runningScene()->mainLayer();
  return engine().view().glToView(layer.toWorldSpace(layerPoint));
}

void settle(float seconds) {
  for (int i = 0; i < int(seconds * 60); ++i) engine().step(1.0 / 60.0);
}

void playStage(int stage) {
  whichLevel = stage;
  engine().runScene(makeStageScene(stage));
  settle(3);
}

// The soap in its tray, dragged to and fro over the hand.
void dragSoap(float t) {
  engine().touch(TouchPhase::Moved, inWindow({384 + 300 * std::sin(t), 560}));
}

constexpr int kCream = 4;

// Plays the hand mehndi's first tools until the cream lights up on the tray.
class UntilCreamFinger final : public play::Finger {
 public:
  void touch(TouchPhase phase, Vec2 world) override {
    engine().touch(phase, engine().view().glToView(world));
  }
  void frame() override { engine().step(kFrame); }
  bool stopped() const override {
    const auto* stage = play::runningAs<MehndiStage>();
    return !stage || stage->tool(kCream)->color() == kWhite;
  }
};

void reachCream() {
  playStage(5);
  UntilCreamFinger finger;
  play::playMehndi(finger);
  settle(3);  // the cream's group slides in
  engine().touch(TouchPhase::Began, inWindow(mehndi::toolLook(kCream).trayAt));
  settle(0.1f);
}

// Plays a stage until its showcase, the moment the demo takes its picture.
class UntilShowcaseFinger final : public play::Finger {
 public:
  void touch(TouchPhase phase, Vec2 world) override {
    engine().touch(phase, engine().view().glToView(world));
  }
  void frame() override { engine().step(kFrame); }
  bool stopped() const override { return shown_; }
  void showcase() override { shown_ = true; }

 private:
  bool shown_ = false;
};

void reachMakeupShowcase() {
  playStage(10);
  UntilShowcaseFinger finger;
  play::playMakeup(finger);
  settle(1);
}

const Screen kScreens[] = {
    {"MainMenu", [] { settle(4); }, [](float) {}},
    {"LevelMap", [] { engine().runScene(makeLevelMapScene()), settle(3); }, [](float) {}},
    {"PhoneCall", [] { playStage(1); }, [](float) {}},
    {"DinnerDate", [] { playStage(2); }, [](float) {}},
    {"HandMehndiSoap",
     [] {
       playStage(5);
       engine().touch(TouchPhase::Began, inWindow({164.86f, 109.77f}));
     },
     dragSoap},
    // The cream dragged to and fro over the palms: about fifteen stamps a frame.
    {"HandMehndiCream", reachCream, dragSoap},
    // Every category of the bride's makeup chosen, the face's layers all shown.
    {"MakeupShowcase", reachMakeupShowcase, [](float) {}},
};

void BM_DrawnFrame(benchmark::State& state) {
  const Screen& screen = kScreens[state.range(0)];
  auto window = bench::launchedGame(state);
  if (!window) return;
  static_cast<SdlRenderer&>(engine().renderer()).mergeSteadyDraws(state.range(1) != 0);
  screen.reach();
  float t = 0;
  for (auto _ : state) {
    screen.frame(t += 0.05f);
    engine().step(1.0 / 60.0);
    bench::presentAndFinish(*window);
  }
  state.SetLabel(screen.name);
  window.reset();
  Engine::reset();
}
BENCHMARK(BM_DrawnFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(kScreens)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
