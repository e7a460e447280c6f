/*
 * Puts the engine into a known state for a benchmark and closes a frame so that its drawing is
 * counted. Launching resets the engine, opens the window, and only then installs the scene table
 * and starts the application. A null window means the run is already marked as skipped, so the
 * caller just returns.
 */
#include "bench/bench_support.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_application.h"
#include "engine/engine.h"
#include "game/scene_table.h"

namespace bench {

void freshEngine() {
  eng::Engine::reset();
  eng::engine().log().setEcho(false);
  // Made once per process, so repeated resets share one folder. mkdtemp fills in the XXXXXX in
  // place; if it fails, the current directory is used.
  static const std::string folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "wedding-bench-XXXXXX").string();
    return std::string(::mkdtemp(pattern.data()) ? pattern : ".");
  }();
  eng::engine().assets().setWritableFolder(folder);
}

std::unique_ptr<eng::GameWindow> headlessWindow(benchmark::State& state) {
  auto window = eng::GameWindow::open(768, 1024, /*headless=*/true);
  if (!window) state.SkipWithError("no headless window (is Mesa's OpenGL installed?)");
  return window;
}

std::unique_ptr<eng::GameWindow> launchedGame(benchmark::State& state) {
  freshEngine();
  auto window = headlessWindow(state);
  if (!window) return nullptr;
  installSceneTable();
  wedding_main();
  eng::engine().application()->launched();
  return window;
}

void presentAndFinish(eng::GameWindow& window) {
  window.present();
  // Reading one pixel back waits until the frame is really drawn.
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(SDL_GetRenderer(window.sdl()), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  benchmark::DoNotOptimize(pixel);
}

}  // namespace bench
