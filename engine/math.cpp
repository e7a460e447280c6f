/*
 * Builds, combines, inverts and applies the affine transforms, in the coefficient layout the
 * header spells out.
 */
#include "engine/math.h"

#include <algorithm>
#include <numbers>

namespace eng {

Affine Affine::rotation(float degrees) {
  // Clockwise with y up: 90 degrees takes (0, 1) to (1, 0).
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs, -sn, sn, cs, 0, 0};
}

Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::inverse() const {
  const float det = a * d - b * c;
  // A zero scale cannot be undone; the identity stands in, avoiding a division by zero.
  if (det == 0) return {};
  const float id = 1.0f / det;
  return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

Rect Affine::apply(const Rect& r) const {
  // Rotation can make any corner the extreme one, so all four are mapped.
  const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                     apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
