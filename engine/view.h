// The window the game draws into and the design resolution stretched over it (exact fit:
// x and y scale independently, no borders, no cropping).
#pragma once

#include <string>

#include "engine/math.h"

namespace eng {

class View {
 public:
  explicit View(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // Window size in pixels.
  Size frameSize() const { return frame_; }
  void setFrameSize(Size s) { frame_ = s; }
  Size designSize() const { return design_; }
  void setDesignSize(Size s) { design_ = s; }
  float scaleX() const { return frame_.width / design_.width; }
  float scaleY() const { return frame_.height / design_.height; }

  // Pixels (origin top-left, y down) to design units (origin bottom-left, y up), and back.
  Vec2 viewToGl(Vec2 p) const { return {p.x / scaleX(), (frame_.height - p.y) / scaleY()}; }
  Vec2 glToView(Vec2 p) const { return {p.x * scaleX(), frame_.height - p.y * scaleY()}; }

 private:
  std::string name_;
  Size frame_{768, 1024};
  Size design_{768, 1024};
};

}  // namespace eng
