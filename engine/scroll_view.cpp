#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/button.h"

namespace eng {

namespace {
constexpr float kScrollThreshold = 8;  // design units of drag before it scrolls
constexpr float kSpringSeconds = 0.3f;
constexpr float kPastEndResistance = 0.5f;  // a bounce drag past an end follows half as far
constexpr int kSettleTag = 0x5c011;
}  // namespace

std::shared_ptr<ScrollView> ScrollView::create(Size view) {
  auto s = std::make_shared<ScrollView>();
  s->setContentSize(view);
  s->setInnerContainerSize(view);
  return s;
}

ScrollView::ScrollView() : container_(Node::create()) {
  setAnchor({0, 0});
  container_->setAnchor({0, 0});
  addChild(container_);

  auto l = std::make_shared<TouchListener>();
  l->began = [this](const Touch& t) {
    if (!enabled_ || !visible() || !isRunning()) return false;
    const Vec2 p = toNodeSpace(t.gl);
    if (!Rect{0, 0, contentSize().width, contentSize().height}.contains(p)) return false;
    container_->stopActionsByTag(kSettleTag);
    scrolling_ = false;
    dragged_ = 0;
    return true;
  };
  l->moved = [this](const Touch& t) {
    const float dx = toNodeSpace(t.gl).x - toNodeSpace(t.previousGl).x;
    dragged_ += dx;
    if (!scrolling_ && std::abs(dragged_) >= kScrollThreshold) {
      scrolling_ = true;
      cancelButtonPresses(*container_);
      dragBy(dragged_);  // the whole drag so far, so the content stays under the finger
      return;
    }
    if (scrolling_) dragBy(dx);
  };
  l->ended = [this](const Touch&) {
    scrolling_ = false;
    settle();
  };
  l->cancelled = l->ended;
  addTouchListener(std::move(l));
}

void ScrollView::setContentSize(Size view) {
  Node::setContentSize(view);
  if (container_) setInnerContainerSize(container_->contentSize());
}

void ScrollView::setInnerContainerSize(Size s) {
  container_->setContentSize(s);
  container_->setPosition(
      {std::clamp(offset(), minOffset(), 0.0f), contentSize().height - s.height});
}

float ScrollView::minOffset() const {
  return std::min(0.0f, contentSize().width - container_->contentSize().width);
}

void ScrollView::jumpToRight() {
  container_->stopActionsByTag(kSettleTag);
  container_->setPosition({minOffset(), container_->position().y});
}

void ScrollView::jumpToLeft() {
  container_->stopActionsByTag(kSettleTag);
  container_->setPosition({0, container_->position().y});
}

void ScrollView::scrollToLeft(float seconds) {
  container_->stopActionsByTag(kSettleTag);
  Action* a = container_->run(act::easeOut(act::moveTo(seconds, {0, container_->position().y}), 2));
  a->setTag(kSettleTag);
}

void ScrollView::dragBy(float dx) {
  float x = offset() + dx;
  const float lo = minOffset();
  if (!bounce_) {
    x = std::clamp(x, lo, 0.0f);
  } else if (x > 0 || x < lo) {
    x = offset() + dx * kPastEndResistance;
  }
  container_->setPosition({x, container_->position().y});
}

void ScrollView::settle() {
  const float x = std::clamp(offset(), minOffset(), 0.0f);
  if (x == offset()) return;
  Action* a =
      container_->run(act::easeOut(act::moveTo(kSpringSeconds, {x, container_->position().y}), 2));
  a->setTag(kSettleTag);
}

void ScrollView::cancelButtonPresses(Node& n) {
  for (const auto& c : n.children()) {
    if (auto* b = dynamic_cast<Button*>(c.get())) b->cancelPress();
    cancelButtonPresses(*c);
  }
}

}  // namespace eng
