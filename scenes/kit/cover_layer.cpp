/*
 * Draws copies of nodes into an off-screen target and stamps a brush picture over them through a
 * Pen. The pen fixes its transform and colour when built; stamp moves the shared brush and queues
 * one quad with drawLater. The cover's penDown_ flag lets one pen at a time be active.
 */
#include "scenes/kit/cover_layer.h"

#include "app/appearance.h"
#include "engine/log.h"
#include "engine/quad.h"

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
  for (eng::Node* node : nodes)
    if (node) drawNode(*node);
}

CoverLayer::Pen::Pen(CoverLayer& cover, eng::BlendFunc blend)
    : cover_(cover),
      blend_(blend),
      parentToCover_(cover.nodeToParent().inverse()),
      colour_(eng::premultiplied(cover.brush_->color(), cover.brush_->opacity())) {
  if (cover.penDown_) {
    eng::logf(eng::LogLevel::Warn, "cover", "a second pen on the cover layer draws nothing");
    return;
  }
  if (cover.drawing()) {
    eng::logf(eng::LogLevel::Warn, "cover", "the cover layer is already being drawn into");
    return;
  }
  cover.penDown_ = active_ = true;
}

CoverLayer::Pen::~Pen() {
  // A refused pen must not clear the flag, which belongs to the pen still drawing.
  if (active_) cover_.penDown_ = false;
}

void CoverLayer::Pen::stamp(eng::Vec2 p) {
  if (!active_) return;
  eng::Sprite& brush = *cover_.brush_;
  brush.setPosition(p);
  const eng::Size size = brush.contentSize();
  const auto quad =
      eng::quad(parentToCover_ * brush.nodeToParent(), {0, 0, size.width, size.height}, colour_);
  cover_.drawLater(brush.picture(), blend_, quad);
}

std::vector<eng::Vec2> CoverLayer::Pen::strokeTo(Stroke& stroke, eng::Vec2 to, eng::Vec2 offset) {
  // The stroke moves on even for an inactive pen, so a later pen does not stamp that travel.
  std::vector<eng::Vec2> stamps = stroke.moveTo(to);
  if (!active_) return {};
  for (eng::Vec2& p : stamps) {
    p += offset;
    stamp(p);
  }
  return stamps;
}

}  // namespace kit
