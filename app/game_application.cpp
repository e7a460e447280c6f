#include "app/game_application.h"

#include <memory>

#include "app/game_state.h"
#include "app/navigation.h"
#include "engine/engine.h"

namespace {
int liveApplications = 0;

std::unique_ptr<GameApplication>& applicationOwner() {
  static std::unique_ptr<GameApplication> app;
  return app;
}

constexpr eng::Size kPortraitDesign{768, 1024};
constexpr eng::Size kLandscapeDesign{1024, 768};
}  // namespace

eng::Size designSizeFor(eng::Size window) {
  return window.width > window.height ? kLandscapeDesign : kPortraitDesign;
}

GameApplication::GameApplication() {
  ++liveApplications;
}
GameApplication::~GameApplication() {
  --liveApplications;
}
int GameApplication::instances() {
  return liveApplications;
}

bool GameApplication::launched() {
  auto& e = eng::engine();
  // A host that recreates its surface keeps the view it already has.
  if (!e.hasView()) e.createView("gameView");
  isIphone5 = true;
  setFrameInterval(1.0f / 60.0f);

  auto& view = e.view();
  view.setDesignSize(designSizeFor(view.frameSize()));

  e.store().setFloat(keys::kAdScaleRatio, 1.0f);
  e.store().flush();
  e.audio().playMusic("music.mp3", true);
  // Nothing unlocked by a video in one run survives into the next.
  for (const char* lock : keys::kVideoLocks) storeAndFlush(lock, false);
  storeAndFlush(keys::kVideoCompleted, false);

  // A device may launch the game again in a process that lives on: its splash must still lead
  // to the main menu, which it does only while no stage is chosen.
  whichLevel = 0;
  e.runScene(makeSplashScene());
  return true;
}

void GameApplication::enteredBackground() {
  auto& e = eng::engine();
  e.pause();
  e.audio().setMusicVolume(0.0f);
  e.audio().setEffectsVolume(0.0f);
}

void GameApplication::enteringForeground() {
  auto& e = eng::engine();
  e.resume();
  // With the music switch off, effects stay silent too until a later return with it on.
  if (Music != 1) return;
  e.audio().setMusicVolume(1.0f);
  e.audio().setEffectsVolume(1.0f);
}

void wedding_main() {
  eng::logf(eng::LogLevel::Debug, "main", "creating the game application");
  auto& owner = applicationOwner();
  auto fresh = std::make_unique<GameApplication>();
  eng::engine().setApplication(fresh.get());
  owner = std::move(fresh);
}
