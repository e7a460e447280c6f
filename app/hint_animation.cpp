/*
 * Builds four sprites once, then shows or hides the hint by moving them and restarting their
 * actions. Showing and hiding both stop the hand's actions first, so presses from two calls never
 * overlap. Only the tap hand is ever shown; the other three stay parked off screen.
 */
#include "app/hint_animation.h"

#include "app/effects.h"
#include "engine/actions.h"

namespace {
constexpr const char* kHandPicture = "Common_Indication_Hand.png";
constexpr eng::Vec2 kParked{1000000, 1000000};
constexpr eng::Vec2 kOffScreen{10000, 10000};
constexpr eng::Vec2 kOffScreenLow{10000, 100000};
// Anchor y grows upward, so 1 is the top edge.
constexpr eng::Vec2 kTopLeft{0, 1};
// In practice until stopped.
constexpr uint64_t kPresses = 4294967294u;
}  // namespace

void HintAnimation::build() {
  indicationHand_ = createSprite(this, kHandPicture, kParked);
  indicationHand_->setOpacity(0);
  indicationRing_ = createSprite(this, "Common_Indication_Round.png", kParked);
  indicationRing_->setOpacity(0);
  tapHand_ = addChild(eng::Sprite::create(indicationHand_->picture(), kHandPicture));
  tapHand_->setAnchor(kTopLeft);
  tapHand_->setVisible(false);
  arrow_ = createSprite(this, "Common_ArrowIndication.png", kOffScreen, 20);
}

void HintAnimation::ShowTapHintHand(eng::Vec2 position, float rotation, float delay) {
  using namespace eng::act;
  tapHand_->stopAllActions();
  tapHand_->setVisible(false);
  tapHand_->setAnchor(kTopLeft);
  tapHand_->setRotation(rotation);
  tapHand_->setPosition(position);
  // One press a second; the first starts from whatever scale an interrupted press left.
  auto press = sequence(scaleTo(0.3f, 0.8f), eng::act::delay(0.1f), scaleTo(0.3f, 1.0f),
                        eng::act::delay(0.3f));
  // The delay and show run once, ahead of the repeat, so stopping the actions during the delay
  // leaves the hand invisible. With delay 2 it appears after 2 s and then starts pressing.
  tapHand_->run(sequence(eng::act::delay(delay), show(), repeat(std::move(press), kPresses)));
}

void HintAnimation::HideHint() {
  for (eng::Sprite* unused : {indicationHand_, indicationRing_}) {
    unused->stopAllActions();
    unused->setPosition(kOffScreenLow);
    unused->setOpacity(0);
  }
  arrow_->stopAllActions();
  arrow_->setPosition(kOffScreen);
  arrow_->setAnchor({0.5f, 0.5f});
  // Not made invisible: far off screen is enough, and the next show hides it first.
  tapHand_->stopAllActions();
  tapHand_->setPosition(kOffScreen);
}
