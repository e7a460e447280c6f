// The first screen: the splash picture, the game's icon and a loading bar that fills in 2.5 s,
// then the main menu. The settings panel reuses the same layer as its waiting overlay; there
// it must not navigate, so it leaves only while no stage is chosen (whichLevel 0).
#pragma once

#include "app/scene_base.h"
#include "engine/progress.h"
#include "engine/sprite.h"

class SplashScreen final : public Screen<SplashScreen, Passive> {
 public:
  SplashScreen();

  // The main menu replaces the running scene, unless a stage is chosen.
  void Replace();

  const eng::Progress* loadingBar() const { return bar_; }

 private:
  void build() override;

  eng::Sprite* frame_ = nullptr;
  eng::Progress* bar_ = nullptr;
};
