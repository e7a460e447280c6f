/*
 * Draws one named layer of a picture and supplies the helpers the layer painters share. PaintLayer
 * matches the `geom` parameter to a painter and runs it in design space, then returns to pixels
 * for the label. Silhouette and InsideShape take a shape as a function that runs a callback once
 * per piece, so overlapping pieces act as one outline.
 */
#include <algorithm>
#include <cmath>

#include "layers.h"
#include "painters.h"
#include "shapes.h"

namespace assetgen {

void Silhouette(Canvas& cv, const ShapeFn& shape, const Rgb& fill, double line) {
  Rgb o = fill.Darker(0.4);
  // All strokes go down before any fill, so the fills hide the outlines where pieces overlap. Half
  // of each stroke lies inside its piece, hence the doubled width.
  shape(cv, [&] { cv.Stroke(o, 2 * line, 0.85); });
  shape(cv, [&] { cv.Fill(fill); });
}

void UprightShape(Canvas& cv, const std::string& shape, const Rgb& c, Point centre, double size,
                  int variant) {
  cairo_t* cr = cv.cr();
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  // Flips y back, since the layers' coordinates run upward and the shape would otherwise come out
  // upside down.
  cairo_scale(cr, 1, -1);
  DrawShape(cv, shape, c, {-size / 2, -size / 2, size, size}, variant);
  cairo_restore(cr);
}

void InsideShape(Canvas& cv, const ShapeFn& shape, const std::function<void()>& draw) {
  cairo_t* cr = cv.cr();
  cairo_push_group(cr);
  draw();
  cairo_pattern_t* content = cairo_pop_group(cr);
  // Only alpha counts here: the opaque fills merge into one mask, with no seams where pieces
  // overlap.
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  shape(cv, [&] { cv.Fill({1, 1, 1}); });
  cairo_pattern_t* mask = cairo_pop_group(cr);
  cairo_set_source(cr, content);  // group patterns carry the matrix they were drawn with
  cairo_mask(cr, mask);
  cairo_pattern_destroy(mask);
  cairo_pattern_destroy(content);
}

void PaintLayer(const Entry&, const Params& p, Canvas& cv) {
  struct Row {
    const char* geom;
    bool (*draw)(Canvas&, const LayerRequest&);
  };
  static const Row kGeoms[] = {
      {"hands", DrawHandsLayer},     {"feet", DrawFeetLayer},
      {"bride", DrawBrideFaceLayer}, {"bride-body", DrawBrideBodyLayer},
      {"groom", DrawGroomLayer},     {"haldi", DrawHaldiLayer},
      {"jar", DrawJarLayer},         {"card", DrawCardLayer},
      {"stage", DrawStageLayer},     {"mandap", DrawMandapLayer},
      {"gajra", DrawGajraLayer},     {"ganpati", DrawGanpatiLayer},
  };
  double w = cv.width(), h = cv.height();
  if (p.Has("card")) {  // a thumbnail: the layer, zoomed by `scale`, on a rounded card
    cv.RoundRect(2, 2, w - 4, h - 4, std::min(w, h) * .16);
    cv.FillOutlined(p.Color("card", "cream"), 3);
    cv.RoundRect(4, 4, w - 8, h - 8, std::min(w, h) * .15);
    cairo_clip(cv.cr());
  }
  const Point at = p.Pt("at", {w / 2, h / 2});
  cv.DesignSpace(at, p.Pt("scale", {1, 1}), p.Pt("squeeze-about", at));
  std::string geom = p.Str("geom");
  // `under` is painted first, so `part` lands on top of it; either may be empty.
  for (const std::string& part : {p.Str("under"), p.Str("part")}) {
    if (part.empty()) continue;
    LayerRequest r{part, p.Int("n"), &p};
    // A painter that returns false for an unknown part leaves nothing drawn, and no error is
    // raised.
    for (const auto& g : kGeoms)
      if (geom == g.geom && g.draw(cv, r)) break;
  }
  cv.PixelSpace();
  // Lifts the card's clip so that it cannot cut the label.
  cairo_reset_clip(cv.cr());
  if (p.Has("label"))
    cv.Label(p.Str("label"), w * p.Num("label-x", .5), h * p.Num("label-y", .88),
             p.Num("label-size", 20), ColorByName("charcoal"), true);
}

}  // namespace assetgen
