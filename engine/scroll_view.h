// A horizontal scroll view: a window of its content size onto an inner container that the
// player drags sideways. With bounce on, a drag may pull past either end and springs back on
// release; with bounce off it stops at the ends. A drag longer than a few units scrolls and
// cancels the press of any button inside, so it never counts as a tap. It draws no scroll bar
// and does not clip its container to its window.
#pragma once

#include <memory>

#include "engine/node.h"

namespace eng {

class ScrollView : public Node {
 public:
  static std::shared_ptr<ScrollView> create(Size view);
  ScrollView();
  const char* kind() const override { return "ScrollView"; }

  // Children scroll inside this container; its lower-left corner moves, its top stays level
  // with the view's top.
  Node* container() const { return container_.get(); }
  void setInnerContainerSize(Size s);
  Size innerContainerSize() const { return container_->contentSize(); }
  void setContentSize(Size view) override;

  void setBounceEnabled(bool on) { bounce_ = on; }
  bool bounceEnabled() const { return bounce_; }
  void setScrollBarEnabled(bool on) { scrollBar_ = on; }
  bool scrollBarEnabled() const { return scrollBar_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  bool scrolling() const { return scrolling_; }

  void jumpToRight();
  void jumpToLeft();
  // Glides to the left end over seconds, slowing at the end.
  void scrollToLeft(float seconds);
  // The container's x: 0 at the left end, minOffset() at the right end.
  float offset() const { return container_->position().x; }
  float minOffset() const;

 private:
  void dragBy(float dx);
  void settle();
  void cancelButtonPresses(Node& n);

  std::shared_ptr<Node> container_;
  bool bounce_ = false, scrollBar_ = true, enabled_ = true;
  bool scrolling_ = false;
  float dragged_ = 0;
};

}  // namespace eng
