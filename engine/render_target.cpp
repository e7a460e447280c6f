#include "engine/render_target.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"

namespace eng {

namespace {
bool isEmpty(const Rect& r) {
  return r.size.width <= 0 || r.size.height <= 0;
}

Rect unite(const Rect& a, const Rect& b) {
  if (isEmpty(a)) return b;
  if (isEmpty(b)) return a;
  const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
  const float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
  const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Where a subtree's pictures land, in world coordinates.
Rect worldBox(const Node& node, const Affine& parentToWorld) {
  const Affine toWorld = parentToWorld * node.nodeToParent();
  const Size size = node.contentSize();
  Rect box = isEmpty({0, 0, size.width, size.height})
                 ? Rect{}
                 : toWorld.apply(Rect{0, 0, size.width, size.height});
  for (const auto& child : node.children()) box = unite(box, worldBox(*child, toWorld));
  return box;
}
}  // namespace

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
  drawPending();
  if (clearFirst) clear(clearColor);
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
  Canvas* c = canvas();
  if (!c) return;
  drawPending();
  engine().renderer().clear(*c, color);
  held_ = color.a == 0 ? Rect{} : Rect{0, 0, float(width_), float(height_)};
}

void RenderTarget::hold(const Node& node, const Affine& parentToWorld) {
  const Rect landed = nodeToWorld().inverse().apply(worldBox(node, parentToWorld));
  held_ = unite(held_, intersection(landed, {0, 0, float(width_), float(height_)}));
}

Affine RenderTarget::parentToWorld() const {
  return parent() ? parent()->nodeToWorld() : Affine{};
}

void RenderTarget::drawNode(Node& node) {
  const bool own = !drawing_;
  if (own) begin();
  if (!drawing_) return;
  const Affine parentToWorld = node.parent() ? node.parent()->nodeToWorld() : this->parentToWorld();
  if (node.visible()) hold(node, parentToWorld);
  drawTree(engine().renderer(), node, parentToWorld);
  if (own) end();
}

void RenderTarget::renderNow() {
  drawPending();
  engine().renderer().flush();
}

PicturePtr RenderTarget::snapshot() {
  drawPending();
  Canvas* c = canvas();
  return c ? engine().renderer().read(*c) : blankPicture(width_, height_);
}

bool RenderTarget::savePng(const std::string& path) {
  PicturePtr p = snapshot();
  return p && eng::savePng(*p, path);
}

// Only the held area is drawn: a cleared cover costs nothing, a cover over one hand costs that
// hand, not the screen.
void RenderTarget::draw(Renderer& r, const Affine& toWorld) {
  drawPending();
  if (opacity() == 0 || isEmpty(held_) || !canvas()) return;
  const Color4 c = premultiplied(color(), opacity());
  const float w = float(width_), h = float(height_);
  const float x0 = held_.minX(), x1 = held_.maxX(), y0 = held_.minY(), y1 = held_.maxY();
  const float u0 = x0 / w, u1 = x1 / w, vBottom = 1 - y0 / h, vTop = 1 - y1 / h;
  const Vertex bl{toWorld.apply(Vec2{x0, y0}), {u0, vBottom}, c},
      br{toWorld.apply(Vec2{x1, y0}), {u1, vBottom}, c},
      tr{toWorld.apply(Vec2{x1, y1}), {u1, vTop}, c},
      tl{toWorld.apply(Vec2{x0, y1}), {u0, vTop}, c};
  const std::array<Vertex, 6> quad{bl, br, tr, bl, tr, tl};
  r.drawTriangles(TextureRef::of(*canvas_), quad, kBlendNormal);
}

}  // namespace eng
