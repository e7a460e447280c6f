/*
 * Draws part of a picture as triangles whose picture coordinates follow their positions, and
 * animates how much of it shows. A draw turns the percentage into one rectangle or a fan around
 * the midpoint, both worked out in the picture's unit square and scaled by the content size only
 * when vertices are made. The actions at the end change just the percentage, which the next draw
 * reads.
 */
#include "engine/progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"

namespace eng {

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Where a ray from c (inside the unit square) in direction d leaves the square.
Vec2 exitPoint(Vec2 c, Vec2 d) {
  // The nearest side the ray meets wins. A component close to zero is skipped, since dividing by
  // it would blow up: from (0.5, 0.5) straight up only the upper side is tested, t is 0.5 and the
  // exit is (0.5, 1).
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  return c + d * t;
}

// Degrees clockwise from straight up.
Vec2 direction(float degrees) {
  const float r = degrees / kDegrees;
  return {std::sin(r), std::cos(r)};
}

float clockwiseAngle(Vec2 from, Vec2 to) {
  // Passing x before y measures from straight up and clockwise. From the centre, corner (0, 1)
  // gives -45, returned as 315.
  float a = std::atan2(to.x - from.x, to.y - from.y) * kDegrees;
  return a < 0 ? a + 360 : a;
}

class ProgressFill final : public Interval {
 public:
  ProgressFill(float seconds, std::optional<float> from, float to)
      : Interval(seconds), from_(from), to_(to) {}
  void update(float t) override {
    if (auto* p = dynamic_cast<Progress*>(target_)) p->setPercentage(start_ + (to_ - start_) * t);
  }

 protected:
  void onStart() override {
    Interval::onStart();
    auto* p = dynamic_cast<Progress*>(target_);
    // Read here rather than in the constructor, so progressTo carries on from whatever the display
    // shows by then.
    start_ = from_ ? *from_ : p ? p->percentage() : 0;
  }

 private:
  std::optional<float> from_;
  float to_, start_ = 0;
};
}  // namespace

std::shared_ptr<Progress> Progress::create(const std::string& picture, ProgressType type) {
  auto p = std::make_shared<Progress>();
  p->type_ = type;
  p->setPicture(picture);
  return p;
}

void Progress::setPicture(const std::string& name) {
  pictureName_ = name;
  // An empty name leaves no picture and a zero size, and draw then returns at once.
  picture_ = name.empty() ? nullptr : engine().assets().pictureOrPlaceholder(name);
  setContentSize(picture_ ? picture_->size() : Size{});
}

void Progress::setPercentage(float percent) {
  percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void Progress::draw(Renderer& r, const Affine& toWorld) {
  if (!picture_ || percent_ <= 0 || opacity() == 0) return;
  type_ == ProgressType::Bar ? drawBar(r, toWorld) : drawRadial(r, toWorld);
}

void Progress::drawBar(Renderer& r, const Affine& toWorld) {
  const float f = percent_ / 100;
  // The shown part keeps its place at the midpoint while it grows along the rated axes.
  const Vec2 shown{1 - rate_.x + rate_.x * f, 1 - rate_.y + rate_.y * f};
  // With midpoint (0.5, 0.5), rate (1, 0) and 25 percent, shown is (0.25, 1) and lo is (0.375, 0),
  // so the strip spans 0.375 to 0.625.
  const Vec2 lo{midpoint_.x * (1 - shown.x), midpoint_.y * (1 - shown.y)};
  const Vec2 hi = lo + shown;
  const Size s = contentSize();
  const Color4 c = premultiplied(color(), opacity());
  auto corner = [&](float x, float y) {
    return Vertex{toWorld.apply(Vec2{x * s.width, y * s.height}), {x, 1 - y}, c};
  };
  const Vertex bl = corner(lo.x, lo.y), br = corner(hi.x, lo.y), tr = corner(hi.x, hi.y),
               tl = corner(lo.x, hi.y);
  const std::array<Vertex, 6> quad{bl, br, tr, bl, tr, tl};
  r.drawTriangles(TextureRef::of(picture_), quad, kBlendNormal);
}

void Progress::drawRadial(Renderer& r, const Affine& toWorld) {
  const float sweep = 360 * percent_ / 100;
  // exitPoint needs a start inside the square, so a midpoint beyond it is pulled to the edge.
  const Vec2 mid{std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(midpoint_.y, 0.0f, 1.0f)};
  // Boundary points of the uncovered part in clockwise order: its two edges and the corners
  // between them, so that every fan triangle's outer side lies along one edge of the picture.
  std::vector<float> angles{0};
  for (Vec2 k : {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}})
    if (float a = clockwiseAngle(mid, k); a > 0 && a < sweep) angles.push_back(a);
  std::sort(angles.begin(), angles.end());
  angles.push_back(sweep);

  const Size s = contentSize();
  const Color4 c = premultiplied(color(), opacity());
  auto vertex = [&](Vec2 p) {
    return Vertex{toWorld.apply(Vec2{p.x * s.width, p.y * s.height}), {p.x, 1 - p.y}, c};
  };
  std::vector<Vertex> fan;
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    fan.push_back(vertex(mid));
    fan.push_back(vertex(exitPoint(mid, direction(angles[i]))));
    fan.push_back(vertex(exitPoint(mid, direction(angles[i + 1]))));
  }
  r.drawTriangles(TextureRef::of(picture_), fan, kBlendNormal);
}

namespace act {
IntervalPtr progressTo(float seconds, float percent) {
  return std::make_unique<ProgressFill>(seconds, std::nullopt, percent);
}
IntervalPtr progressFromTo(float seconds, float from, float to) {
  return std::make_unique<ProgressFill>(seconds, from, to);
}
}  // namespace act

}  // namespace eng
