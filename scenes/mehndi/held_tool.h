// What the finger carries in a mehndi stage: the holder sprite showing the picked-up tool, the
// foam and the spray that move with it, the tool's looped sound while it is held, and its
// flight home to the tray.
#pragma once

#include "engine/node.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "scenes/kit/stroke.h"

namespace mehndi {

class HeldTool {
 public:
  // Adds the empty holder (over the cover layer) and its stopped particles to the stage.
  void build(eng::Node& stage);

  // Shows the tool's held picture by the finger, starts its loop (the shower's spray and
  // water, the towel's rub) and a new stroke from the finger.
  void pickUp(int tool, eng::Vec2 finger);
  // Keeps the holder at the tool's offset from the finger, however fast the finger moves.
  void follow(eng::Vec2 finger);
  // Restarts the foam under the soap.
  void foam() { bubbles_->reset(); }
  // Stops the foam, the spray and the loop, and flies the holder back to the tool's tray place.
  void putBack(float seconds);

  bool held() const { return held_; }
  int tool() const { return tool_; }
  // Still flying home from the last stroke.
  bool flyingHome() const { return holder_->runningActions() > 0; }
  eng::Sprite* sprite() const { return holder_; }
  eng::Rect box() const { return holder_->boundingBox(); }
  // The finger's path since the pick-up, which a brush tool stamps along.
  kit::Stroke& stroke() { return stroke_; }

 private:
  eng::Sprite* holder_ = nullptr;
  eng::ParticleSystem* bubbles_ = nullptr;
  eng::ParticleSystem* spray_ = nullptr;
  int tool_ = 1;
  bool held_ = false;
  int loopedSoundId_ = 0;
  kit::Stroke stroke_;
};

}  // namespace mehndi
