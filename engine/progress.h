// A picture shown in part: a bar that grows from a midpoint along the axes its change rate
// picks (midpoint (0, 1) with rate (1, 0) fills from the left edge), or a radial sweep that
// uncovers it clockwise from 12 o'clock around the midpoint. Percentages run 0–100.
#pragma once

#include <memory>
#include <string>

#include "engine/action.h"
#include "engine/assets.h"
#include "engine/node.h"

namespace eng {

enum class ProgressType { Bar, Radial };

class Progress : public Node {
 public:
  static std::shared_ptr<Progress> create(const std::string& picture,
                                          ProgressType type = ProgressType::Radial);
  const char* kind() const override { return "Progress"; }

  void setPicture(const std::string& name);
  const std::string& pictureName() const { return pictureName_; }
  ProgressType type() const { return type_; }
  void setType(ProgressType t) { type_ = t; }
  // In the picture's unit square, (0, 0) lower left.
  Vec2 midpoint() const { return midpoint_; }
  void setMidpoint(Vec2 m) { midpoint_ = m; }
  // Per axis, 1 grows along it, 0 shows it whole (bars only).
  void setBarChangeRate(Vec2 r) { rate_ = r; }
  float percentage() const { return percent_; }
  // Clamped to 0–100.
  void setPercentage(float percent);

  void draw(Renderer& r, const Affine& toWorld) override;

 private:
  void drawBar(Renderer& r, const Affine& toWorld);
  void drawRadial(Renderer& r, const Affine& toWorld);

  std::string pictureName_;
  PicturePtr picture_;
  ProgressType type_ = ProgressType::Radial;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 rate_{1, 1};
  float percent_ = 0;
};

namespace act {
// Fills a progress display from its percentage when the action starts to `percent`.
IntervalPtr progressTo(float seconds, float percent);
IntervalPtr progressFromTo(float seconds, float from, float to);
}  // namespace act

}  // namespace eng
