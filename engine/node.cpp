/*
 * Keeps the scene tree in draw order and steps the actions and timers each node owns. Adding and
 * removing go through attach and detach, which keep the parent pointer, the sorted child list and
 * the running state in agreement. Call-backs may change a node while it is being stepped, so
 * actions are cancelled first and swept later, new ones wait in incoming_, and due timers are
 * looked up again by key before they fire.
 */
#include "engine/node.h"

#include <algorithm>

namespace eng {

namespace {
// Absorbs float rounding left by repeated subtraction: a timer with 0.000004 s remaining fires
// now, not a frame later.
constexpr float kTimerEpsilon = 1e-5f;
// Shared by all nodes and only ever increased, so siblings with equal z keep a definite order.
uint64_t nextArrival = 0;
}  // namespace

// A child still held elsewhere outlives this node and must not keep a dangling parent pointer.
Node::~Node() {
  for (auto& c : children_) c->parent_ = nullptr;
}

// Moves a child here from any former parent without cleanup, so its actions, timers and listeners
// survive the move. A null child or the node itself is ignored. Tag -1 means "keep the child's own
// tag". onEnter comes last, when parent and position in the list are already set.
void Node::attach(Ptr child, int z, int tag) {
  if (!child || child.get() == this) return;
  if (child->parent_) child->parent_->detach(child.get(), false);
  child->parent_ = this;
  child->z_ = z;
  if (tag != -1) child->tag_ = tag;
  child->arrival_ = nextArrival++;
  Node* raw = child.get();
  insertSorted(std::move(child));
  if (running_) raw->onEnter();
}

void Node::insertSorted(Ptr child) {
  auto pos =
      std::upper_bound(children_.begin(), children_.end(), child, [](const Ptr& a, const Ptr& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
      });
  children_.insert(pos, std::move(child));
}

// The child leaves the list before onExit and cleanup run, so a call-back that removes it again
// finds nothing and returns. Its parent pointer is cleared last and is still readable in onExit.
void Node::detach(Node* child, bool cleanupChild) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const Ptr& p) { return p.get() == child; });
  if (it == children_.end()) return;
  Ptr keep = *it;  // alive until this returns, even if the caller held the last reference
  children_.erase(it);
  if (keep->running_) keep->onExit();
  if (cleanupChild) keep->cleanup();
  keep->parent_ = nullptr;
}

void Node::removeChild(Node* child, bool cleanupChild) {
  detach(child, cleanupChild);
}

void Node::removeFromParent(bool cleanupSelf) {
  if (parent_) parent_->detach(this, cleanupSelf);
}

void Node::removeAllChildren(bool cleanupChildren) {
  std::vector<Ptr> old;
  // Emptying the list first lets onExit call-backs change children_ without disturbing this loop.
  old.swap(children_);
  for (auto& c : old) {
    if (c->running_) c->onExit();
    if (cleanupChildren) c->cleanup();
    c->parent_ = nullptr;
  }
}

Node* Node::childByTag(int tag) const {
  for (const auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

// Takes a fresh arrival number even when z is unchanged, so the node moves behind no sibling of
// equal z: of A, B, C at z 0, A.setZ(0) gives B, C, A. The node neither exits nor enters the
// scene.
void Node::setZ(int z) {
  z_ = z;
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const Ptr& p) { return p.get() == this; });
  if (it == siblings.end()) return;
  Ptr self = *it;
  siblings.erase(it);
  arrival_ = nextArrival++;
  parent_->insertSorted(std::move(self));
}

// Read right to left: move the anchor to the origin, scale, rotate, then place. With size 40x20,
// anchor (0.5, 0.5) and position (100, 50), the unscaled lower-left corner lands on (80, 40), or
// on (100, 50) when the anchor is ignored for position.
Affine Node::nodeToParent() const {
  const Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  const Vec2 at = ignoreAnchor_ ? position_ + anchorPoints : position_;
  return Affine::translation(at) * Affine::rotation(rotation_) * Affine::scaling(scaleX_, scaleY_) *
         Affine::translation(-anchorPoints);
}

Affine Node::nodeToWorld() const {
  Affine m = nodeToParent();
  for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParent() * m;
  return m;
}

Rect Node::boundingBox() const {
  return nodeToParent().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// The action is started at once but first advanced by a later stepActions. During a step it goes
// to incoming_, because growing actions_ could move the elements being walked. The node owns the
// action; the returned pointer is only a handle.
Action* Node::run(ActionPtr action) {
  if (!action) return nullptr;
  Action* raw = action.get();
  action->start(this, action.get());
  (steppingActions_ ? incoming_ : actions_).push_back(std::move(action));
  return raw;
}

void Node::stopAllActions() {
  for (auto& a : actions_) a->cancel();
  for (auto& a : incoming_) a->cancel();
  // An action may be stopping its own node from a call-back; it is freed after its step.
  if (!steppingActions_) actions_.clear(), incoming_.clear();
}

void Node::stopAction(Action* action) {
  for (auto* list : {&actions_, &incoming_})
    for (auto& a : *list)
      if (a.get() == action) a->cancel();
  // Only actions_ needs sweeping: outside a step incoming_ is empty, and during one stepActions
  // sweeps at its end.
  if (!steppingActions_) std::erase_if(actions_, [](const ActionPtr& a) { return a->cancelled(); });
}

void Node::stopActionsByTag(int tag) {
  for (auto* list : {&actions_, &incoming_})
    for (auto& a : *list)
      if (a->tag() == tag) a->cancel();
  if (!steppingActions_) std::erase_if(actions_, [](const ActionPtr& a) { return a->cancelled(); });
}

int Node::runningActions() const {
  int n = 0;
  for (const auto* list : {&actions_, &incoming_})
    for (const auto& a : *list)
      if (!a->cancelled()) ++n;
  return n;
}

void Node::stepActions(float dt) {
  if (actions_.empty()) return;
  steppingActions_ = true;
  for (size_t i = 0; i < actions_.size(); ++i) {
    Action& a = *actions_[i];
    if (a.cancelled()) continue;
    // A fresh copy for each action, so whatever advance does to it leaves dt whole for the next.
    float left = dt;
    if (a.advance(left)) a.cancel();
  }
  steppingActions_ = false;
  std::erase_if(actions_, [](const ActionPtr& a) { return a->cancelled(); });
  for (auto& a : incoming_)
    if (!a->cancelled()) actions_.push_back(std::move(a));
  incoming_.clear();
}

// A known key has its wait and call-back replaced in place, so a key never has two timers.
void Node::schedule(const std::string& key, float seconds, std::function<void()> fn) {
  for (auto& t : timers_) {
    if (t.key == key) {
      t.remaining = seconds;
      t.fn = std::move(fn);
      return;
    }
  }
  timers_.push_back({key, seconds, std::move(fn)});
}

void Node::unschedule(const std::string& key) {
  std::erase_if(timers_, [&](const Timer& t) { return t.key == key; });
}

bool Node::isScheduled(const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.key == key; });
}

void Node::stepTimers(float dt) {
  if (timers_.empty()) return;
  // Keys are collected first because call-backs may add or erase timers, which would invalidate
  // iterators into timers_.
  std::vector<std::string> due;
  for (auto& t : timers_) {
    t.remaining -= dt;
    if (t.remaining <= kTimerEpsilon) due.push_back(t.key);
  }
  for (const auto& key : due) {
    // A call-back before this one may have cancelled or restarted this key.
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) {
      return t.key == key && t.remaining <= kTimerEpsilon;
    });
    if (it == timers_.end()) continue;
    // The timer is erased before its call-back runs, so the call-back can schedule the same key
    // again.
    auto fn = std::move(it->fn);
    timers_.erase(it);
    if (fn) fn();
    // Once a call-back has taken the node out of the scene, the remaining due timers do not fire
    // in this step.
    if (!running_) return;
  }
}

TouchListener* Node::addTouchListener(std::shared_ptr<TouchListener> l) {
  touch_.push_back(std::move(l));
  return touch_.back().get();
}

KeyListener* Node::addKeyListener(std::shared_ptr<KeyListener> l) {
  keys_.push_back(std::move(l));
  return keys_.back().get();
}

void Node::removeListeners() {
  touch_.clear();
  keys_.clear();
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  removeListeners();
  for (auto& c : children_) c->cleanup();
}

void Node::onEnter() {
  running_ = true;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

void Node::onExit() {
  running_ = false;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->onExit();
}

}  // namespace eng
