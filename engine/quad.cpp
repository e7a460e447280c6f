/*
 * Maps a rectangle's corners one by one, so a turned or slanted transform carries through, and
 * returns two triangles sharing the diagonal from bl to tr.
 */
#include "engine/quad.h"

namespace eng {

std::array<Vertex, 6> quad(const Affine& toWorld, const Rect& area, Color4 color, QuadUv uv) {
  const float x0 = area.minX(), x1 = area.maxX(), y0 = area.minY(), y1 = area.maxY();
  const Vertex bl{toWorld.apply(Vec2{x0, y0}), {uv.u0, uv.vBottom}, color},
      br{toWorld.apply(Vec2{x1, y0}), {uv.u1, uv.vBottom}, color},
      tr{toWorld.apply(Vec2{x1, y1}), {uv.u1, uv.vTop}, color},
      tl{toWorld.apply(Vec2{x0, y1}), {uv.u0, uv.vTop}, color};
  return {bl, br, tr, bl, tr, tl};
}

}  // namespace eng
