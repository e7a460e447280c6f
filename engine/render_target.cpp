/*
 * Keeps an off-screen canvas and the box of it that holds something, and shows just that box as
 * one quad. Drawing comes in by two routes: nodes drawn at once between begin() and end(), placed
 * through their world transforms, and triangles from drawLater(), which wait in a batch. begin(),
 * draw(), snapshot() and renderNow() empty that batch first, so earlier triangles land beneath
 * later drawing. The canvas is made on first use, and again when the engine has a different
 * renderer.
 */
#include "engine/render_target.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/quad.h"

namespace eng {

namespace {
bool isEmpty(const Rect& r) {
  return r.size.width <= 0 || r.size.height <= 0;
}

Rect unite(const Rect& a, const Rect& b) {
  // An empty box is skipped, since its corner at (0, 0) would stretch the union: with {100, 100,
  // 10, 10} it would give 110 × 110 instead of 10 × 10.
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
  // Children may reach outside their parent, so each adds its own box; hidden ones count too,
  // which can make the box larger than what is drawn.
  for (const auto& child : node.children()) box = unite(box, worldBox(*child, toWorld));
  return box;
}

Rect boundsOf(std::span<const Vertex> vertices) {
  if (vertices.empty()) return {};
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (const Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The key of the timer that draws held-back triangles at the next step.
const std::string kHeldBackTimer = "draw held back";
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

Affine RenderTarget::localToPixels() const {
  // Flips y, as units count up from the bottom and pixels down from the top: at height 100, y = 30
  // lands 70 pixels down.
  return {1, 0, 0, -1, 0, float(height_)};
}

Affine RenderTarget::worldToPixels() const {
  return localToPixels() * nodeToWorld().inverse();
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
  // Clearing comes first because it drops the held-back triangles; without it they are drawn now,
  // beneath what follows.
  if (clearFirst) clear(clearColor);
  drawHeldBack();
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
  engine().renderer().clear(*c, color);
  dropHeldBack();
  // A fully transparent clear leaves nothing to show, while any other alpha fills the whole
  // target.
  held_ = color.a == 0 ? Rect{} : Rect{0, 0, float(width_), float(height_)};
}

void RenderTarget::hold(const Rect& landed) {
  held_ = unite(held_, intersection(landed, {0, 0, float(width_), float(height_)}));
}

void RenderTarget::drawNode(Node& node) {
  const bool own = !drawing_;
  if (own) begin();
  // begin() leaves drawing_ false when there is no canvas.
  if (!drawing_) return;
  const Node* space = node.parent() ? node.parent() : parent();
  const Affine parentToWorld = space ? space->nodeToWorld() : Affine{};
  // The world box goes back through the target's inverse transform, because the held area is kept
  // in the target's own units.
  if (node.visible()) hold(nodeToWorld().inverse().apply(worldBox(node, parentToWorld)));
  drawTree(engine().renderer(), node, parentToWorld);
  if (own) end();
}

void RenderTarget::renderNow() {
  drawHeldBack();
  engine().renderer().flush();
}

void RenderTarget::drawLater(const PicturePtr& picture, BlendFunc blend,
                             std::span<const Vertex> triangles) {
  if (!picture || triangles.empty()) return;
  HeldBack& held = heldBack_;
  // A batch has one picture and one blend. Drawing the old batch empties it, so the timer is set
  // again below for the new one.
  if (!held.triangles.empty() && (held.picture != picture || held.blend != blend)) drawHeldBack();
  // Nothing may wait longer than a step, whether or not the target is shown.
  if (held.triangles.empty()) schedule(kHeldBackTimer, 0, [this] { drawHeldBack(); });
  held.picture = picture;
  held.blend = blend;
  held.triangles.insert(held.triangles.end(), triangles.begin(), triangles.end());
  hold(boundsOf(triangles));
}

// The triangles are in the target's own units, so they go in with the target's own mapping
// to its pixels, whatever moved since they came.
void RenderTarget::drawHeldBack() {
  if (heldBack_.triangles.empty()) return;
  if (Canvas* c = canvas()) {
    Renderer& r = engine().renderer();
    r.pushTarget(*c, localToPixels());
    r.drawTriangles(TextureRef::of(heldBack_.picture), heldBack_.triangles, heldBack_.blend);
    r.popTarget();
  }
  // Dropped even without a canvas, so the triangles cannot pile up.
  dropHeldBack();
}

void RenderTarget::dropHeldBack() {
  if (heldBack_.triangles.empty()) return;
  heldBack_.triangles.clear();
  heldBack_.picture.reset();
  unschedule(kHeldBackTimer);
}

PicturePtr RenderTarget::snapshot() {
  drawHeldBack();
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
  drawHeldBack();
  if (opacity() == 0 || isEmpty(held_) || !canvas()) return;
  const float w = float(width_), h = float(height_);
  // v runs down while the held box runs up, so the box's lower edge gets the larger v: at h = 200,
  // a box from y = 50 to 150 spans v from 0.75 to 0.25.
  const QuadUv uv{held_.minX() / w, 1 - held_.minY() / h, held_.maxX() / w, 1 - held_.maxY() / h};
  const auto shown = quad(toWorld, held_, premultiplied(color(), opacity()), uv);
  r.drawTriangles(TextureRef::of(*canvas_), shown, kBlendNormal);
}

}  // namespace eng
