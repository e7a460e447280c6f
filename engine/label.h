// A line or block of text: a system font by name ("Arial" is the font bundled with the game's
// assets) or a font file by name, a size in design units, alignment, and an optional text box
// that wraps long lines. The glyphs are white; the node's colour tints them. The label's size
// is measured at one pixel per design unit; it draws glyphs rasterised at the window's scale,
// so text stays sharp in a window larger than the design (and again after a resize).
#pragma once

#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/font_cache.h"
#include "engine/node.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Node {
 public:
  static std::shared_ptr<Label> withSystemFont(const std::string& text, const std::string& font,
                                               float size);
  static std::shared_ptr<Label> withFontFile(const std::string& text, const std::string& file,
                                             float size);
  const char* kind() const override { return "Label"; }

  const std::string& text() const { return text_; }
  void setText(const std::string& utf8);
  void setFontSize(float size);
  // The font file the label draws with (an asset, or the system's fallback); empty when none
  // could be found.
  const FontFile& font() const { return font_; }
  void setAlignment(HAlign h, VAlign v);
  HAlign hAlign() const { return hAlign_; }
  VAlign vAlign() const { return vAlign_; }
  // A box of (width, height) design units: lines wrap at its width and the text is aligned in
  // it. (0, 0) removes it; the label is then as big as its text.
  void setTextBox(Size box);
  Size textBox() const { return box_; }

  void draw(Renderer& r, const Affine& toWorld) override;

 private:
  void typeset();
  // The text at pixelsPerUnit pixels per design unit; null without a font or without text.
  PicturePtr raster(float pixelsPerUnit) const;

  std::string text_;
  FontFile font_;
  float size_ = 12;
  HAlign hAlign_ = HAlign::Left;
  VAlign vAlign_ = VAlign::Top;
  Size box_;
  PicturePtr picture_;  // at one pixel per design unit
  PicturePtr sharp_;    // at the window's scale, when that is not 1
  float sharpScale_ = 1;
};

}  // namespace eng
