// The library's main, which SDL's Android activity calls on its own thread once the library is
// loaded (JNI_OnLoad has installed the host and run the start hook by then). It plays the game
// full screen at the device's size with the shared player loop; with --headless --script FILE
// it plays a script instead, as the JVM test does.
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "android/device.h"
#include "android/jni_host.h"
#include "player/command_line.h"
#include "player/session.h"

extern "C" JNIEXPORT int SDL_main(int argc, char* argv[]) {
  const auto read =
      player::readRequest(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&read)) return *status;
  const auto& request = std::get<player::Request>(read);
  if (request.options.monkey > 0) {  // it forks a process per run, which an app must not do
    std::cerr << "wedding: --monkey runs in the desktop player only\n";
    return player::kRunBadInput;
  }

  const bool headless = request.options.headless;
  if (!headless) device::prepareSdl();
  // Loaded outside a Java VM there is no host to call: every host call then does nothing.
  std::unique_ptr<Host> host;
  if (JavaVM* vm = loadingVm()) host = std::make_unique<JniHost>(vm);
  player::Session session(headless ? player::Display::Headless : player::Display::Window,
                          std::move(host), player::launchGame, player::EngineStart::AsLoaded);
  device::readPackFromApk();
  auto& config = session.config;
  config.lifecycle = player::Lifecycle::AppEvents;
  if (!headless) {
    config.window = device::screenSize();
    config.fullscreen = true;
    config.store = device::storageFolder();
  }
  player::applyOptions(request.options, config);
  return player::play(session, request, std::cerr);
}
