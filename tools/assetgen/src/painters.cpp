/*
 * Finds the function that draws a manifest kind by searching a fixed table. A new painter needs
 * its row there and a matching array size, as kinds absent from the table give nullptr.
 */
#include "painters.h"

#include <array>
#include <string_view>

namespace assetgen {

Painter FindPainter(const std::string& kind) {
  struct Row {
    std::string_view kind;
    Painter painter;
  };
  static constexpr std::array<Row, 11> kPainters{{
      {"bg", PaintBackground},
      {"button", PaintButton},
      {"item", PaintItem},
      {"object", PaintObject},
      {"panel", PaintPanel},
      {"label-card", PaintLabelCard},
      {"brush", PaintBrush},
      {"blank", PaintBlank},
      {"frame", PaintFrame},
      {"figure", PaintFigure},
      {"layer", PaintLayer},
  }};
  for (const auto& r : kPainters)
    if (r.kind == kind) return r.painter;
  return nullptr;
}

}  // namespace assetgen
