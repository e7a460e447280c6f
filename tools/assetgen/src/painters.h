// Picture painters, one per manifest kind. Each draws an entry onto a canvas of its stated size.
#pragma once

#include <string>

#include "canvas.h"
#include "manifest.h"

namespace assetgen {

using Painter = void (*)(const Entry&, const Params&, Canvas&);

// The painter for a kind, or nullptr.
Painter FindPainter(const std::string& kind);

// Kinds in paint_basic.cpp.
void PaintBackground(const Entry&, const Params&, Canvas&);
void PaintButton(const Entry&, const Params&, Canvas&);
void PaintItem(const Entry&, const Params&, Canvas&);
void PaintObject(const Entry&, const Params&, Canvas&);
void PaintPanel(const Entry&, const Params&, Canvas&);
void PaintLabelCard(const Entry&, const Params&, Canvas&);
void PaintBrush(const Entry&, const Params&, Canvas&);
void PaintBlank(const Entry&, const Params&, Canvas&);
void PaintFrame(const Entry&, const Params&, Canvas&);
void PaintFigure(const Entry&, const Params&, Canvas&);
// Kind in paint_layers.cpp: pictures drawn from shared geometry so that they line up.
void PaintLayer(const Entry&, const Params&, Canvas&);

}  // namespace assetgen
