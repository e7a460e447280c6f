// What a stage player acts through: one finger on the screen and the game's clock. The
// self-playing demo moves it in a window or headless, the whole-game test headless; the
// players never know which. Points are design units in world space (origin bottom-left), so a
// player finds them from the nodes it touches, whatever layer holds them.
#pragma once

#include <functional>

#include "engine/input.h"
#include "engine/node.h"

namespace play {

class Finger {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  // The longest move in one frame: a brisk hand, across a palm in about half a second.
  static constexpr float kStep = 22;

  virtual ~Finger() = default;

  // One touch phase at a point, and one frame of the game.
  virtual void touch(eng::TouchPhase phase, eng::Vec2 world) = 0;
  virtual void frame() = 0;
  // True once nobody watches any more (the demo's window was closed): every wait ends at once.
  virtual bool stopped() const { return false; }
  // The stage is at its most telling moment: the demo takes the stage's picture now.
  virtual void showcase() {}

  // Whole frames for the seconds.
  void wait(double seconds);
  // Frames until done() holds, for at most the seconds; whether it came to hold.
  bool waitFor(const std::function<bool()>& done, double seconds);

  // Down, a frame, up, a frame.
  void tap(eng::Vec2 world);
  void tapOn(const eng::Node& node);
  void down(eng::Vec2 world);
  // From where the finger is, in steps of at most kStep, one a frame.
  void moveTo(eng::Vec2 world);
  void up();
  // Down at from, along to to, up there.
  void drag(eng::Vec2 from, eng::Vec2 to);
  eng::Vec2 at() const { return at_; }

 private:
  eng::Vec2 at_;
};

// The middle of a node's box, in world space.
eng::Vec2 middleOf(const eng::Node& node);

}  // namespace play
