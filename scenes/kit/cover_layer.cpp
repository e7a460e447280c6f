#include "scenes/kit/cover_layer.h"

#include <array>

#include "app/appearance.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace kit {

std::shared_ptr<CoverLayer> CoverLayer::create(eng::Size size, const Brush& brush) {
  return std::make_shared<CoverLayer>(size, brush);
}

CoverLayer::CoverLayer(eng::Size size, const Brush& brush)
    : RenderTarget(int(size.width), int(size.height)), brush_(eng::Sprite::create(brush.picture)) {
  brush_->setScale(brush.scale);
  brush_->setPosition(ui::kParked);
}

void CoverLayer::capture(std::initializer_list<eng::Node*> nodes) {
  Pen pen(*this, eng::kBlendNormal);
  for (eng::Node* node : nodes)
    if (node) pen.copy(*node);
}

CoverLayer::Pen::Pen(CoverLayer& cover, eng::BlendFunc blend) : cover_(cover) {
  if (cover.penDown_) {
    eng::logf(eng::LogLevel::Warn, "cover", "a second pen on the cover layer draws nothing");
    return;
  }
  if (cover.drawing()) {
    eng::logf(eng::LogLevel::Warn, "cover", "the cover layer is already being drawn into");
    return;
  }
  if (cover.stampBlend_ != blend) cover.drawPending();  // one batch, one blend
  cover.stampBlend_ = blend;
  cover.brush_->setBlend(blend);
  parentToWorld_ = cover.parentToWorld();
  cover.penDown_ = active_ = true;
}

CoverLayer::Pen::~Pen() {
  if (!active_) return;
  cover_.penDown_ = false;
  // A cover that is not being shown still takes its stamps now and then.
  constexpr size_t kMostWaitingStamps = 4096;
  if (cover_.stamps_.size() > 6 * kMostWaitingStamps) cover_.drawPending();
}

void CoverLayer::Pen::stamp(eng::Vec2 p) {
  if (!active_) return;
  eng::Sprite& brush = *cover_.brush_;
  brush.setPosition(p);  // where it fell last, for brushBox
  if (!brush.picture() || brush.opacity() == 0) return;
  std::array<eng::Vertex, 6> quad;
  const eng::Affine toWorld = parentToWorld_ * brush.nodeToParent();
  if (!eng::pictureQuad(*brush.picture(), toWorld, brush.contentSize(),
                        eng::premultiplied(brush.color(), brush.opacity()), false, false, quad))
    return;
  cover_.hold(brush, parentToWorld_);
  cover_.stamps_.insert(cover_.stamps_.end(), quad.begin(), quad.end());
}

void CoverLayer::drawPending() {
  if (stamps_.empty() || drawingStamps_) return;
  drawingStamps_ = true;  // begin asks for the pending stamps too
  begin();
  if (drawing()) {
    eng::engine().renderer().drawTriangles(eng::TextureRef::of(brush_->picture()), stamps_,
                                           stampBlend_);
    end();
  }
  drawingStamps_ = false;
  stamps_.clear();
}

int CoverLayer::Pen::strokeTo(Stroke& stroke, eng::Vec2 to, eng::Vec2 offset) {
  const std::vector<eng::Vec2> stamps = stroke.moveTo(to);
  for (const eng::Vec2 p : stamps) stamp(p + offset);
  return active_ ? int(stamps.size()) : 0;
}

void CoverLayer::Pen::copy(eng::Node& node) {
  if (active_) cover_.drawNode(node);  // over what was stamped before it
}

}  // namespace kit
