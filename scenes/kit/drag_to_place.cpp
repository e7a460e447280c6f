/*
 * Moves one sprite with the finger: the shared held picture after pickUp, or a tool of the scene
 * after carry. Both set the offset, the home and holding_, which follow and placeUnder need; drop
 * and sendHome end the drag. A set carried_ means the sprite stays visible afterwards.
 */
#include "scenes/kit/drag_to_place.h"

#include <utility>

#include "engine/actions.h"

namespace kit {

void DragToPlace::pickUp(const std::string& picture, eng::Vec2 finger, eng::Vec2 at,
                         eng::Vec2 home) {
  carried_ = nullptr;
  if (!held_) return;
  // Ends a flight home still under way, whose last step would otherwise hide the picture during
  // the new drag.
  held_->stopAllActions();
  held_->setPicture(picture);
  held_->setPosition(at);
  held_->setVisible(true);
  // Held at {110, 130} by a finger at {100, 100}, the offset is {10, 30}; a finger at {200, 150}
  // then puts it at {210, 180}.
  offset_ = at - finger;
  home_ = home;
  holding_ = true;
}

void DragToPlace::carry(eng::Sprite* tool, eng::Vec2 finger, eng::Vec2 at, eng::Vec2 home) {
  if (!tool) return;
  carried_ = tool;
  tool->setPosition(at);
  offset_ = at - finger;
  home_ = home;
  holding_ = true;
}

void DragToPlace::follow(eng::Vec2 finger) {
  if (holding_ && moving()) moving()->setPosition(finger + offset_);
}

bool DragToPlace::returning() const {
  return !holding_ && held_ && held_->runningActions() > 0;
}

int DragToPlace::placeUnder(std::span<eng::Node* const> places) const {
  if (!holding_ || !moving()) return -1;
  const eng::Rect box = moving()->boundingBox();
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i] && box.intersects(places[i]->boundingBox())) return int(i);
  return -1;
}

void DragToPlace::drop() {
  holding_ = false;
  if (std::exchange(carried_, nullptr)) return;
  if (held_) held_->setVisible(false);
}

void DragToPlace::sendHome(float seconds, std::function<void()> then) {
  using namespace eng::act;
  holding_ = false;
  if (eng::Sprite* tool = std::exchange(carried_, nullptr)) {
    if (seconds <= 0) {
      tool->setPosition(home_);
      if (then) then();
      return;
    }
    tool->run(sequence(moveTo(seconds, home_), call([then = std::move(then)] {
                         if (then) then();
                       })));
    return;
  }
  if (!held_) return;
  held_->stopAllActions();
  // The last step uses this, so the object must stay alive and in place until the picture has
  // landed.
  held_->run(sequence(moveTo(seconds, home_), call([this, then = std::move(then)] {
                        held_->setVisible(false);
                        if (then) then();
                      })));
}

}  // namespace kit
