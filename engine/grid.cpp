/*
 * Draws a grid node's children either directly or, while tiled, through a canvas cut into quads.
 * The fade action stores a new scale function in the grid on each update, and drawSubtree() asks
 * it for every tile when the frame is drawn.
 */
#include "engine/grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"

namespace eng {

namespace {
// The share of the height over which one row goes from whole to gone.
constexpr float kFadeBand = 0.25f;

class FadeOutTilesUp final : public Interval {
 public:
  FadeOutTilesUp(float seconds, int cols, int rows)
      : Interval(seconds), cols_(std::max(cols, 1)), rows_(std::max(rows, 1)) {}
  void update(float t) override {
    auto* grid = dynamic_cast<GridNode*>(target_);
    if (!grid) return;
    // Runs to 1.25 rather than 1, so that the top row has also passed through the whole fade band
    // at t = 1.
    const float front = std::clamp(t, 0.0f, 1.0f) * (1 + kFadeBand);
    const int rows = rows_;
    // The function stays in the grid after update() returns, so it captures copies, not
    // references.
    grid->setTiles(cols_, rows_, [front, rows](int, int row) {
      const float middle = (row + 0.5f) / rows;
      // With 4 rows and t = 0.2, front is 0.25: row 0, middle 0.125, gets 0.5, while row 1, middle
      // 0.375, is still whole.
      return std::clamp((middle - front + kFadeBand) / kFadeBand, 0.0f, 1.0f);
    });
  }

 private:
  int cols_, rows_;
};
}  // namespace

std::shared_ptr<GridNode> GridNode::create() {
  return std::make_shared<GridNode>();
}

GridNode::GridNode() {
  setAnchor({0, 0});
  setContentSize(engine().view().designSize());
}

void GridNode::setTiles(int cols, int rows, TileScale scale) {
  // At least one tile each way, since drawSubtree() divides by these counts and tiled() takes 0
  // columns as off.
  cols_ = std::max(cols, 1), rows_ = std::max(rows, 1);
  scale_ = std::move(scale);
}

void GridNode::clearTiles() {
  cols_ = rows_ = 0;
  scale_ = nullptr;
}

void GridNode::drawSubtree(Renderer& r, const Affine& toWorld) {
  if (!tiled()) return drawNodeAndChildren(r, *this, toWorld);
  if (!r.shows(toWorld.apply(Rect{0, 0, contentSize().width, contentSize().height}))) return;
  if (!drawSubtreeIntoCanvas(r, *this, canvas_)) return;
  const Size area = contentSize();
  const int w = canvas_->width(), h = canvas_->height();

  const float tw = area.width / cols_, th = area.height / rows_;
  const Color4 white{255, 255, 255, 255};
  std::vector<Vertex> quads;
  for (int row = 0; row < rows_; ++row)
    for (int col = 0; col < cols_; ++col) {
      const float s = std::clamp(tileScale(col, row), 0.0f, 1.0f);
      if (s <= 0) continue;
      const Vec2 centre{(col + 0.5f) * tw, (row + 0.5f) * th};
      const float hx = tw * s / 2, hy = th * s / 2;
      // The texture area stays the full tile while hx and hy shrink, so a tile's picture gets
      // smaller instead of being cropped.
      const float u0 = col * tw / w, u1 = (col + 1) * tw / w;
      // Rows count from the bottom but v is 1 there: with 4 rows over a canvas of the same height,
      // row 0 spans 0.75 to 1.
      const float v0 = 1 - (row + 1) * th / h, v1 = 1 - row * th / h;
      const Vertex bl{toWorld.apply(centre + Vec2{-hx, -hy}), {u0, v1}, white},
          br{toWorld.apply(centre + Vec2{hx, -hy}), {u1, v1}, white},
          tr{toWorld.apply(centre + Vec2{hx, hy}), {u1, v0}, white},
          tl{toWorld.apply(centre + Vec2{-hx, hy}), {u0, v0}, white};
      quads.insert(quads.end(), {bl, br, tr, bl, tr, tl});
    }
  r.drawTriangles(TextureRef::of(*canvas_), quads, kBlendNormal);
}

namespace act {
IntervalPtr fadeOutTiles(float seconds, int cols, int rows) {
  return std::make_unique<FadeOutTilesUp>(seconds, cols, rows);
}
}  // namespace act

}  // namespace eng
