// What every benchmark starts from: a fresh engine that writes its settings to a folder of its
// own, not the current one, and keeps its log quiet.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/window.h"

namespace bench {

void freshEngine();

// A headless 768 x 1024 window drawing for the engine; null, and the benchmark skipped, when
// none can be opened.
std::unique_ptr<eng::GameWindow> headlessWindow(benchmark::State& state);
// The game launched on a fresh engine and a headless window, as the player starts it (the
// splash running); null, and the benchmark skipped, without a window.
std::unique_ptr<eng::GameWindow> launchedGame(benchmark::State& state);
// Shows the engine's frame and waits until it is really drawn.
void presentAndFinish(eng::GameWindow& window);

}  // namespace bench
