// A horizontal scroll view: a window of its content size onto an inner container that the
// player drags sideways. With bounce on, a drag may pull past either end and springs back on
// release; with bounce off it stops at the ends. A drag longer than a few units scrolls and
// cancels the press of any button inside, so it never counts as a tap; a flick coasts on after
// the finger lets go and slows to a stop. Only what lies inside the window shows and takes
// taps. It draws no scroll bar.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/renderer.h"

namespace eng {

class ScrollView : public Node, public DrawsSubtree {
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
  // Whether a point in world space lies inside the window, where the content shows.
  bool windowContains(Vec2 world) const;

  // Draws the content through the window only.
  void drawSubtree(Renderer& r, const Affine& toWorld) override;

 private:
  // Where the content was when, during the drag, for the speed it has when the finger lets go.
  struct Sample {
    double time;
    float offset;
  };

  void dragBy(float dx);
  void record();
  // Units per second over the drag's last moments; 0 once the finger has rested.
  float releaseSpeed() const;
  void release();
  void coast(float speed);
  void settle();
  void cancelButtonPresses(Node& n);

  std::shared_ptr<Node> container_;
  bool bounce_ = false, scrollBar_ = true, enabled_ = true;
  bool scrolling_ = false;
  float dragged_ = 0;
  std::vector<Sample> samples_;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace eng
