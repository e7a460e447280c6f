// A picture carried by the finger from a tool to its place: picked up as the held picture,
// following the finger at the offset it was picked up with (in the layer's coordinates, at any
// speed), dropped on the place it meets, or flown home when let go elsewhere.
//
//   drag_.pickUp("Dating_Use_Item_2.png", touchPoint, touchPoint, tool->position());
//   drag_.follow(touchPoint);
//   if (const int p = drag_.placeUnder(places); p >= 0) { drag_.drop(); … }
//   …
//   drag_.sendHome(0.3f, [this] { tool->setPicture(…); });  // on release or cancel
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/sprite.h"

namespace kit {

class DragToPlace {
 public:
  // held: a sprite of the scene's layer that shows whatever is carried; hidden while idle.
  explicit DragToPlace(eng::Sprite* held = nullptr) : held_(held) {}
  void setHeld(eng::Sprite* held) { held_ = held; }
  eng::Sprite* held() const { return held_; }

  // Shows the picture at `at` and remembers where the finger holds it; home is where
  // sendHome flies it.
  void pickUp(const std::string& picture, eng::Vec2 finger, eng::Vec2 at, eng::Vec2 home);
  // Carries the tool itself instead of the held picture (a jar with its filling inside): it
  // keeps its look and whatever it is animating, and stays shown when the drag ends, on a place
  // or back home.
  void carry(eng::Sprite* tool, eng::Vec2 finger, eng::Vec2 at, eng::Vec2 home);
  // Keeps the picture at the same offset from the finger.
  void follow(eng::Vec2 finger);
  bool holding() const { return holding_; }
  // Flying home after a release.
  bool returning() const;

  // The first place whose box the held picture's box meets, or -1.
  int placeUnder(std::span<eng::Node* const> places) const;
  // The drag ends on a place: the held picture goes away at once.
  void drop();
  // The drag ends elsewhere: the picture flies home over the seconds, hides, then `then` runs.
  // A carried tool flies home too (in no time at 0 seconds) and stays.
  void sendHome(float seconds, std::function<void()> then = {});

 private:
  // What follows the finger: the carried tool, else the held picture.
  eng::Sprite* moving() const { return carried_ ? carried_ : held_; }

  eng::Sprite* held_ = nullptr;
  eng::Sprite* carried_ = nullptr;
  eng::Vec2 offset_{}, home_{};
  bool holding_ = false;
};

}  // namespace kit
