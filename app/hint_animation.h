// The tap hint: a hand that appears after a delay at a point and keeps pressing there until
// the scene hides it. A scene makes one in its build step, adds it (say at z-order 10), shows
// it when the player should act and hides it as soon as the player does.
#pragma once

#include "app/scene_base.h"
#include "engine/sprite.h"

class HintAnimation final : public Screen<HintAnimation, Passive> {
 public:
  HintAnimation() : Screen({.name = "HintAnimation", .wideLayout = false}) {}

  // position in this layer's space (the top-left corner of the hand points there); rotation
  // in degrees clockwise; delay in seconds. Calling it again restarts it at the new place.
  void ShowTapHintHand(eng::Vec2 position, float rotation, float delay);
  // Stops the hand and moves it off screen; a pending appearance is cancelled.
  void HideHint();

  const eng::Sprite* tapHand() const { return tapHand_; }

 private:
  void build() override;

  eng::Sprite* indicationHand_ = nullptr;
  eng::Sprite* indicationRing_ = nullptr;
  eng::Sprite* tapHand_ = nullptr;
  eng::Sprite* arrow_ = nullptr;
};
