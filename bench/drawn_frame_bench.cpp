// How long one drawn frame takes on each screen: the engine's step and the whole draw on a real
// (headless) OpenGL renderer, finished before the clock stops. On Mesa's llvmpipe run it with
// LP_NUM_THREADS=0 so the figure does not depend on how busy the machine's other cores are:
//   LP_NUM_THREADS=0 build/bench/wedding_bench --benchmark_filter=DrawnFrame/
// And what the process holds while it draws: the resident set after 100 and after 10,000 drawn
// frames of one screen, after the hand stage played once and then ten times over, after every
// stage in turn, and at the peak (run it with and without LP_NUM_THREADS=0: llvmpipe's own
// threads hold memory of their own):
//   build/bench/wedding_bench --benchmark_filter=DrawnMemory
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/game_application.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "bench/bench_support.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "engine/sprite.h"
#include "game/scene_table.h"
#include "scenes/kit/cover_layer.h"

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

// The first node under `from` of the type that `match` accepts, depth first.
template <typename T>
T* findNode(Node& from, const std::function<bool(T&)>& match) {
  for (const auto& child : from.children()) {
    if (auto* t = dynamic_cast<T*>(child.get()); t && match(*t)) return t;
    if (T* found = findNode(*child, match)) return found;
  }
  return nullptr;
}

// The hand under its cream: the cover holds the hand, and each frame's move erases a stroke of
// it, one stamp a unit, as the cream tube does.
kit::CoverLayer* cream = nullptr;
kit::Stroke creamStroke;
void reachCream() {
  playStage(5);
  Node& layer = *engine().runningScene()->mainLayer();
  cream = findNode<kit::CoverLayer>(layer, [](auto&) { return true; });
  Sprite* hand =
      findNode<Sprite>(layer, [](Sprite& s) { return s.pictureName() == "HM_Hand.png"; });
  if (cream && hand) cream->capture({hand});
  creamStroke.start({384, 560});
}
void dragCream(float t) {
  if (!cream) return;
  kit::CoverLayer::Pen pen(*cream, kBlendEraseByAlpha);
  pen.strokeTo(creamStroke, {384 + 300 * std::sin(t), 560 + 100 * std::cos(t)});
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
    {"HandMehndiCream", reachCream, dragCream},
};

// The game launched on a headless window and brought to a screen's busiest moment.
std::unique_ptr<GameWindow> openAt(const Screen& screen) {
  bench::freshEngine();
  auto window = GameWindow::open(768, 1024, /*headless=*/true);
  if (!window) return nullptr;
  installSceneTable();
  wedding_main();
  engine().application()->launched();
  screen.reach();
  return window;
}

// One frame stepped, drawn and finished: reading one pixel back waits until it is really drawn.
void drawnFrame(const Screen& screen, GameWindow& window, float t) {
  screen.frame(t);
  engine().step(1.0 / 60.0);
  window.present();
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(SDL_GetRenderer(window.sdl()), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  benchmark::DoNotOptimize(pixel);
}

void BM_DrawnFrame(benchmark::State& state) {
  const Screen& screen = kScreens[state.range(0)];
  auto window = openAt(screen);
  if (!window) {
    state.SkipWithError("no headless window (is Mesa's OpenGL installed?)");
    return;
  }
  float t = 0;
  for (auto _ : state) drawnFrame(screen, *window, t += 0.05f);
  state.SetLabel(screen.name);
  window.reset();
  Engine::reset();
}
BENCHMARK(BM_DrawnFrame)->DenseRange(0, std::size(kScreens) - 1)->Unit(benchmark::kMillisecond);

// The process's resident set in MB, now ("VmRSS") or at its peak ("VmHWM").
double residentMb(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(line.find(':') + 1)) / 1024;
  return 0;
}

void BM_DrawnMemory(benchmark::State& state) {
  const Screen& screen = kScreens[state.range(0)];
  for (auto _ : state) {
    auto window = openAt(screen);
    if (!window) {
      state.SkipWithError("no headless window (is Mesa's OpenGL installed?)");
      return;
    }
    float t = 0;
    for (int i = 0; i < 100; ++i) drawnFrame(screen, *window, t += 0.05f);
    state.counters["MB_after_100"] = residentMb("VmRSS");
    for (int i = 100; i < 10000; ++i) drawnFrame(screen, *window, t += 0.05f);
    state.counters["MB_after_10000"] = residentMb("VmRSS");
    // The hand stage played again and again, each time a scene of its own.
    for (int round = 1; round <= 10; ++round) {
      playStage(5);
      for (int i = 0; i < 60; ++i) drawnFrame(kScreens[0], *window, t += 0.05f);
      if (round == 1) state.counters["MB_stage_once"] = residentMb("VmRSS");
    }
    state.counters["MB_stage_10x"] = residentMb("VmRSS");
    // And every stage in turn, two seconds drawn of each.
    for (int stage = 1; stage <= stageCount(); ++stage) {
      playStage(stage);
      for (int i = 0; i < 120; ++i) drawnFrame(kScreens[0], *window, t += 0.05f);
    }
    state.counters["MB_every_stage"] = residentMb("VmRSS");
    state.counters["MB_peak"] = residentMb("VmHWM");
    window.reset();
    Engine::reset();
  }
  state.SetLabel(screen.name);
}
BENCHMARK(BM_DrawnMemory)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
