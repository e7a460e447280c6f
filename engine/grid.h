// A container whose children can be taken away tile by tile: while a tile effect is on, the
// children are drawn into an off-screen canvas over the grid's area (its content size, the
// design area unless set) and shown as cols × rows tiles, each at its own scale.
#pragma once

#include <functional>
#include <memory>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/renderer.h"

namespace eng {

class GridNode : public Node, public DrawsSubtree {
 public:
  static std::shared_ptr<GridNode> create();
  GridNode();
  const char* kind() const override { return "Grid"; }

  // Tile (col, row), row 0 at the bottom, is drawn at scale(col, row) about its centre: 1 whole,
  // 0 gone.
  using TileScale = std::function<float(int col, int row)>;
  void setTiles(int cols, int rows, TileScale scale);
  // Back to drawing the children directly.
  void clearTiles();
  bool tiled() const { return cols_ > 0; }
  float tileScale(int col, int row) const { return scale_ ? scale_(col, row) : 1; }

  void drawSubtree(Renderer& r, const Affine& toWorld) override;

 private:
  int cols_ = 0, rows_ = 0;
  TileScale scale_;
  std::unique_ptr<Canvas> canvas_;
};

namespace act {
// Tiles shrink away row by row from the bottom upward until none is left (grid nodes only).
IntervalPtr fadeOutTiles(float seconds, int cols, int rows);
}  // namespace act

}  // namespace eng
