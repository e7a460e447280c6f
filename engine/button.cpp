/*
 * A picture button that turns touches into events for its handler and grows while pressed. A touch
 * accepted in began sets tracking_, and the later callbacks do nothing without it, so each
 * accepted press ends in one Ended or Cancelled.
 */
#include "engine/button.h"

#include "engine/scroll_view.h"

namespace eng {

std::shared_ptr<Button> Button::create(const std::string& picture) {
  auto b = std::make_shared<Button>();
  b->setPicture(picture);
  return b;
}

Button::Button() {
  auto l = std::make_shared<TouchListener>();
  l->began = [this](const Touch& t) {
    if (!reacts() || !hit(t)) return false;
    tracking_ = true;
    press(true);
    send(ButtonEvent::Began);
    return true;
  };
  l->moved = [this](const Touch& t) {
    if (!tracking_) return;
    // Sliding off the button shrinks it and sliding back enlarges it again, while the touch stays
    // tracked.
    press(hit(t));
    send(ButtonEvent::Moved);
  };
  l->ended = [this](const Touch& t) {
    if (!tracking_) return;
    // Tracking ends before the handler runs, so a cancelPress from there sends no second event.
    // The scale is also back at rest before hit tests the release point.
    tracking_ = false;
    press(false);
    send(hit(t) ? ButtonEvent::Ended : ButtonEvent::Cancelled);
  };
  l->cancelled = [this](const Touch&) { cancelPress(); };
  addTouchListener(std::move(l));
}

void Button::cancelPress() {
  if (!tracking_) return;
  tracking_ = false;
  press(false);
  send(ButtonEvent::Cancelled);
}

bool Button::reacts() const {
  if (!enabled_ || !isRunning()) return false;
  // The walk starts at the button itself, so one hidden node or disabled scroll view on the way up
  // is enough to refuse the touch.
  for (const Node* n = this; n; n = n->parent()) {
    if (!n->visible()) return false;
    if (auto* scroller = dynamic_cast<const ScrollView*>(n); scroller && !scroller->enabled())
      return false;
  }
  return true;
}

bool Button::hit(const Touch& t) const {
  const Vec2 p = toNodeSpace(t.gl);
  if (!Rect{0, 0, contentSize().width, contentSize().height}.contains(p)) return false;
  // A button scrolled out of a scroll view's window is out of sight and out of reach.
  for (const Node* n = parent(); n; n = n->parent())
    if (auto* scroller = dynamic_cast<const ScrollView*>(n);
        scroller && !scroller->windowContains(t.gl))
      return false;
  return true;
}

void Button::press(bool on) {
  // Repeated calls must stop here, or the enlarged scale would be saved as the resting one: with
  // zoom_ 0.1, 1 would grow to 1.1 and then 1.21.
  if (on == pressed_) return;
  if (on) restX_ = scaleX(), restY_ = scaleY();
  pressed_ = on;
  setScaleX(on ? restX_ * (1 + zoom_) : restX_);
  setScaleY(on ? restY_ * (1 + zoom_) : restY_);
}

void Button::send(ButtonEvent e) {
  if (handler_) handler_(*this, e);
}

}  // namespace eng
