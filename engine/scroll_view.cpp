#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/button.h"
#include "engine/engine.h"

namespace eng {

namespace {
constexpr float kScrollThreshold = 8;  // design units of drag before it scrolls
constexpr float kSpringSeconds = 0.3f;
constexpr float kPastEndResistance = 0.5f;  // a bounce drag past an end follows half as far
constexpr int kSettleTag = 0x5c011;
// A flick: the content's speed over the last tenth of a second of the drag, if the finger was
// still moving when it let go. It coasts on as far as that speed carries it in kCoastSeconds,
// slowing to a stop.
constexpr double kSpeedWindow = 0.1;
constexpr float kFlickSpeed = 100;  // units per second
constexpr float kCoastSeconds = 0.3f;
// The coast slows evenly to a stop: a quadratic ease that starts at twice its mean speed.
float slowingToAStop(float t) {
  return 1 - (1 - t) * (1 - t);
}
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
    samples_.clear();
    record();
    return true;
  };
  l->moved = [this](const Touch& t) {
    const float dx = toNodeSpace(t.gl).x - toNodeSpace(t.previousGl).x;
    dragged_ += dx;
    if (!scrolling_ && std::abs(dragged_) >= kScrollThreshold) {
      scrolling_ = true;
      cancelButtonPresses(*container_);
      dragBy(dragged_);  // the whole drag so far, so the content stays under the finger
      samples_.clear();  // that catching up is no part of the flick's speed
    } else if (scrolling_) {
      dragBy(dx);
    }
    record();
  };
  l->ended = [this](const Touch&) { release(); };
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

bool ScrollView::windowContains(Vec2 world) const {
  return Rect{0, 0, contentSize().width, contentSize().height}.contains(toNodeSpace(world));
}

void ScrollView::drawSubtree(Renderer& r, const Affine& toWorld) {
  // The content is drawn into a picture the window's size, so whatever lies outside is cut off;
  // a window off the screen (a strip parked out of sight) costs nothing.
  if (!r.shows(toWorld.apply(Rect{0, 0, contentSize().width, contentSize().height}))) return;
  if (!drawSubtreeIntoCanvas(r, *this, canvas_)) return;
  const Color4 c = premultiplied(color(), opacity());
  const float fw = float(canvas_->width()), fh = float(canvas_->height());
  const Vertex bl{toWorld.apply(Vec2{0, 0}), {0, 1}, c}, br{toWorld.apply(Vec2{fw, 0}), {1, 1}, c},
      tr{toWorld.apply(Vec2{fw, fh}), {1, 0}, c}, tl{toWorld.apply(Vec2{0, fh}), {0, 0}, c};
  const Vertex quad[6]{bl, br, tr, bl, tr, tl};
  r.drawTriangles(TextureRef::of(*canvas_), quad, kBlendNormal);
}

void ScrollView::record() {
  samples_.push_back({engine().time(), offset()});
  const double since = samples_.back().time - kSpeedWindow;
  while (samples_.size() > 2 && samples_[1].time <= since) samples_.erase(samples_.begin());
}

float ScrollView::releaseSpeed() const {
  if (samples_.size() < 2) return 0;
  const Sample &first = samples_.front(), &last = samples_.back();
  if (engine().time() - last.time > kSpeedWindow || last.time <= first.time) return 0;
  return float((last.offset - first.offset) / (last.time - first.time));
}

void ScrollView::release() {
  const bool flicked = scrolling_;
  scrolling_ = false;
  const float speed = releaseSpeed();
  samples_.clear();
  const bool pastAnEnd = offset() > 0 || offset() < minOffset();
  if (flicked && !pastAnEnd && std::abs(speed) >= kFlickSpeed) return coast(speed);
  settle();
}

void ScrollView::coast(float speed) {
  const float target = std::clamp(offset() + speed * kCoastSeconds, minOffset(), 0.0f);
  const float distance = std::abs(target - offset());
  if (distance == 0) return;
  // Starting at the flick's speed, it comes to rest on the target.
  const float seconds = 2 * distance / std::abs(speed);
  Action* a = container_->run(
      act::eased(act::moveTo(seconds, {target, container_->position().y}), slowingToAStop));
  a->setTag(kSettleTag);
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
