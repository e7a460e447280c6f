// Shared geometry for pictures that must line up: every layer of a geometry is drawn in design
// coordinates from the same shapes, so a mask, a design and its base picture coincide on screen
// wherever the scene places them.
#pragma once

#include <functional>
#include <string>

#include "canvas.h"

namespace assetgen {

// Builds each piece of a shape as the current path, then calls `use` to fill it.
using PieceFn = std::function<void()>;
using ShapeFn = std::function<void(Canvas&, const PieceFn&)>;

// Fills the union of the pieces with an outer outline only (no seams between pieces).
void Silhouette(Canvas& cv, const ShapeFn& shape, const Rgb& fill, double line = 4);
// Runs `draw` so that whatever it paints stays inside the union of the pieces.
void InsideShape(Canvas& cv, const ShapeFn& shape, const std::function<void()>& draw);

// Draws a shape of the library centred on `centre` in a square of `size`, the right way up in a
// design space (y up), where DrawShape's pixel box would turn it upside down.
void UprightShape(Canvas& cv, const std::string& shape, const Rgb& c, Point centre, double size,
                  int variant = 0);

struct LayerRequest {
  std::string part;
  int n = 0;  // design, item or frame number
  const Params* params = nullptr;
};

// Geometries; each returns false for a part it does not know.
bool DrawHandsLayer(Canvas& cv, const LayerRequest& r);
bool DrawFeetLayer(Canvas& cv, const LayerRequest& r);
bool DrawBrideFaceLayer(Canvas& cv, const LayerRequest& r);
bool DrawBrideBodyLayer(Canvas& cv, const LayerRequest& r);
bool DrawGroomLayer(Canvas& cv, const LayerRequest& r);
bool DrawHaldiLayer(Canvas& cv, const LayerRequest& r);
bool DrawJarLayer(Canvas& cv, const LayerRequest& r);
bool DrawCardLayer(Canvas& cv, const LayerRequest& r);
bool DrawStageLayer(Canvas& cv, const LayerRequest& r);
bool DrawMandapLayer(Canvas& cv, const LayerRequest& r);
bool DrawGajraLayer(Canvas& cv, const LayerRequest& r);
bool DrawGanpatiLayer(Canvas& cv, const LayerRequest& r);

}  // namespace assetgen
