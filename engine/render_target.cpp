#include "engine/render_target.h"

#include <array>

#include "engine/engine.h"

namespace eng {

std::shared_ptr<RenderTarget> RenderTarget::create(int width, int height) {
  return std::make_shared<RenderTarget>(width, height);
}

RenderTarget::RenderTarget(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  setContentSize({float(width_), float(height_)});
}

Canvas* RenderTarget::canvas() {
  Renderer& r = engine().renderer();
  // A canvas belongs to the renderer that made it; a new renderer starts an empty one.
  if (!canvas_ || canvas_->rendererId() != r.id()) canvas_ = r.createCanvas(width_, height_);
  return canvas_.get();
}

Affine RenderTarget::worldToPixels() const {
  const Affine localToPixels{1, 0, 0, -1, 0, float(height_)};
  return localToPixels * nodeToWorld().inverse();
}

void RenderTarget::begin(bool clearFirst, Color4 clearColor) {
  if (drawing_) {
    logf(LogLevel::Warn, "render", "render target begun twice; the second begin is ignored");
    return;
  }
  Canvas* c = canvas();
  if (!c) {
    logf(LogLevel::Warn, "render", "render target has no canvas; nothing is drawn into it");
    return;
  }
  if (clearFirst) engine().renderer().clear(*c, clearColor);
  engine().renderer().pushTarget(*c, worldToPixels());
  drawing_ = true;
}

void RenderTarget::end() {
  if (!drawing_) {
    logf(LogLevel::Warn, "render", "render target ended without a begin; ignored");
    return;
  }
  engine().renderer().popTarget();
  drawing_ = false;
}

void RenderTarget::clear(Color4 color) {
  if (Canvas* c = canvas()) engine().renderer().clear(*c, color);
}

void RenderTarget::drawNode(Node& node) {
  const bool own = !drawing_;
  if (own) begin();
  if (!drawing_) return;
  const Node* space = node.parent() ? node.parent() : parent();
  drawTree(engine().renderer(), node, space ? space->nodeToWorld() : Affine{});
  if (own) end();
}

void RenderTarget::renderNow() {
  engine().renderer().flush();
}

PicturePtr RenderTarget::snapshot() {
  Canvas* c = canvas();
  return c ? engine().renderer().read(*c) : blankPicture(width_, height_);
}

bool RenderTarget::savePng(const std::string& path) {
  PicturePtr p = snapshot();
  return p && eng::savePng(*p, path);
}

void RenderTarget::draw(Renderer& r, const Affine& toWorld) {
  if (opacity() == 0 || !canvas()) return;
  const Color4 c = premultiplied(color(), opacity());
  const float w = float(width_), h = float(height_);
  const Vertex bl{toWorld.apply(Vec2{0, 0}), {0, 1}, c}, br{toWorld.apply(Vec2{w, 0}), {1, 1}, c},
      tr{toWorld.apply(Vec2{w, h}), {1, 0}, c}, tl{toWorld.apply(Vec2{0, h}), {0, 0}, c};
  const std::array<Vertex, 6> quad{bl, br, tr, bl, tr, tl};
  r.drawTriangles(TextureRef::of(*canvas_), quad, kBlendNormal);
}

}  // namespace eng
