#include "scenes/kit/cover_layer.h"

#include "app/appearance.h"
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
  cover.begin();
  if (!cover.drawing()) return;
  cover.brush_->setBlend(blend);
  cover.penDown_ = active_ = true;
}

CoverLayer::Pen::~Pen() {
  if (!active_) return;
  cover_.end();
  cover_.renderNow();
  cover_.penDown_ = false;
}

void CoverLayer::Pen::stamp(eng::Vec2 p) {
  if (!active_) return;
  cover_.brush_->setPosition(p);
  cover_.drawNode(*cover_.brush_);
}

int CoverLayer::Pen::strokeTo(Stroke& stroke, eng::Vec2 to, eng::Vec2 offset) {
  const std::vector<eng::Vec2> stamps = stroke.moveTo(to);
  for (const eng::Vec2 p : stamps) stamp(p + offset);
  return active_ ? int(stamps.size()) : 0;
}

void CoverLayer::Pen::copy(eng::Node& node) {
  if (active_) cover_.drawNode(node);
}

}  // namespace kit
