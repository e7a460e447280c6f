// Timed actions that a node runs: the base types and the composites (sequence, together,
// repeat). Start values are read when an action starts, not when it is built, and the time
// left over at the end of a step carries into the next step in the same frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Node;

class Action {
 public:
  virtual ~Action() = default;

  // Begins (or begins again, inside a repeat) on target. root is the action the node runs.
  void start(Node* target, Action* root);
  // Advances by dt seconds. Returns true when finished; dt then holds the unused time.
  virtual bool advance(float& dt) = 0;
  // Seconds; infinity for an action that never ends.
  virtual float duration() const = 0;

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }
  // Set by the node when the action is stopped; composites stop stepping at once.
  bool cancelled() const { return root_ ? root_->cancelled_ : cancelled_; }
  void cancel() { cancelled_ = true; }

 protected:
  virtual void onStart() {}
  Node* target_ = nullptr;
  Action* root_ = nullptr;

 private:
  int tag_ = -1;
  bool cancelled_ = false;
};
using ActionPtr = std::unique_ptr<Action>;

// An action of fixed length whose effect is a function of its progress t in [0, 1].
class Interval : public Action {
 public:
  explicit Interval(float seconds) : duration_(seconds < 0 ? 0 : seconds) {}
  bool advance(float& dt) override;
  float duration() const override { return duration_; }
  // Applies the state at progress t (already eased, so it may leave [0, 1]).
  virtual void update(float t) = 0;

 protected:
  void onStart() override { elapsed_ = 0; }
  float duration_;
  float elapsed_ = 0;
};
using IntervalPtr = std::unique_ptr<Interval>;

class Sequence : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
  bool advance(float& dt) override;
  float duration() const override;

 protected:
  void onStart() override { index_ = 0, begun_ = false; }

 private:
  std::vector<ActionPtr> steps_;
  size_t index_ = 0;
  bool begun_ = false;
};

// Members run side by side; it lasts as long as its longest member.
class Together : public Action {
 public:
  explicit Together(std::vector<ActionPtr> members) : members_(std::move(members)) {}
  bool advance(float& dt) override;
  float duration() const override;

 protected:
  void onStart() override;

 private:
  std::vector<ActionPtr> members_;
  std::vector<bool> done_;
};

class Repeat : public Action {
 public:
  static constexpr uint64_t kForever = UINT64_MAX;
  Repeat(ActionPtr inner, uint64_t times) : inner_(std::move(inner)), times_(times) {}
  bool advance(float& dt) override;
  float duration() const override;

 protected:
  void onStart() override;

 private:
  ActionPtr inner_;
  uint64_t times_;
  uint64_t done_ = 0;
};

}  // namespace eng
