/*
 * Runs actions over time. Each advance takes the frame's time by reference, leaves in it what was
 * not used and returns true once the action is over, so that the next step can start within the
 * same frame. Sequence, Together and Repeat build on this and hand their own root, or themselves,
 * down to the actions they start.
 */
#include "engine/action.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {
// Frame steps are sums of floats; this keeps "finishes on the first frame at or after T + d".
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

void Action::start(Node* target, Action* root) {
  target_ = target;
  root_ = root == this ? nullptr : root;
  onStart();
}

bool Interval::advance(float& dt) {
  elapsed_ += dt;
  // With 0.4 of 0.5 seconds elapsed and a dt of 0.3, 0.2 is handed back. A zero duration ends here
  // too, before the division below.
  if (elapsed_ + kTimeEpsilon >= duration_) {
    dt = std::max(0.0f, elapsed_ - duration_);
    update(1.0f);
    return true;
  }
  dt = 0;
  update(elapsed_ / duration_);
  return false;
}

bool Sequence::advance(float& dt) {
  while (index_ < steps_.size()) {
    Action& step = *steps_[index_];
    if (!begun_) {
      step.start(target_, root_ ? root_ : this);
      begun_ = true;
    }
    if (!step.advance(dt)) return false;
    ++index_;
    begun_ = false;
    // Looked at after each step, so that no further step starts once the action is cancelled.
    if (cancelled()) return true;
  }
  return true;
}

float Sequence::duration() const {
  float total = 0;
  for (const auto& s : steps_) total += s->duration();
  return total;
}

void Together::onStart() {
  done_.assign(members_.size(), false);
  for (auto& m : members_) m->start(target_, root_ ? root_ : this);
}

bool Together::advance(float& dt) {
  float least = dt;
  bool all = true;
  for (size_t i = 0; i < members_.size(); ++i) {
    if (done_[i]) continue;
    float left = dt;
    if (members_[i]->advance(left)) {
      done_[i] = true;
      // Only members that end in this frame count: leftovers of 0.2 and 0.1 give 0.1, the time
      // since the last one ended.
      least = std::min(least, left);
    } else {
      all = false;
    }
    if (cancelled()) return true;
  }
  dt = all ? least : 0;
  return all;
}

float Together::duration() const {
  float longest = 0;
  for (const auto& m : members_) longest = std::max(longest, m->duration());
  return longest;
}

void Repeat::onStart() {
  done_ = 0;
  inner_->start(target_, root_ ? root_ : this);
}

bool Repeat::advance(float& dt) {
  // An instant body repeats once per frame, so a repeat of it never locks up a frame.
  const bool instant = inner_->duration() <= kTimeEpsilon;
  while (true) {
    if (!inner_->advance(dt)) return false;
    // For kForever the count is skipped, so done_ never grows.
    if (times_ != kForever && ++done_ >= times_) return true;
    if (cancelled()) return true;
    // Starts the next round at once, and the loop spends the leftover time on it.
    inner_->start(target_, root_ ? root_ : this);
    if (instant) {
      dt = 0;
      return false;
    }
  }
}

float Repeat::duration() const {
  if (times_ == kForever) return std::numeric_limits<float>::infinity();
  return inner_->duration() * static_cast<float>(times_);
}

}  // namespace eng
