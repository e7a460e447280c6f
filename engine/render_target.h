// An off-screen picture that is itself a node of the scene: the mehndi cover layer, the turmeric
// copy, the share picture. One pixel per design unit, transparent at first.
//
// Where things land in it: a node that is in the scene tree is drawn where it shows on screen,
// so a copy lines up with the original whatever scales lie between them (the layer's squeeze
// included). A node without a parent (a brush stamp) is placed in the coordinates of the
// target's parent, the same coordinates the target's siblings use.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/renderer.h"

namespace eng {

class RenderTarget : public Node {
 public:
  static std::shared_ptr<RenderTarget> create(int width, int height);
  RenderTarget(int width, int height);
  const char* kind() const override { return "RenderTarget"; }

  // Drawing between begin and end goes into the target; begin(true) clears it first. A begin
  // while drawing, or an end without a begin, is logged and ignored.
  void begin(bool clearFirst = false, Color4 clearColor = {});
  void end();
  bool drawing() const { return drawing_; }
  // Straight-alpha colour; (0, 0, 0, 0) leaves it transparent.
  void clear(Color4 color = {});
  // Draws a node and its subtree into the target at its current transform (see above). Outside
  // begin/end it begins and ends by itself.
  void drawNode(Node& node);
  // Carries out the queued and held-back drawing now, so the target shows it at once.
  void renderNow();

  // Triangles in the target's own units, held back and drawn into it together in one batch:
  // when the target is next begun, read or shown, or at the next step at the latest. A clear
  // drops them; triangles of another picture or blend first draw what is held.
  void drawLater(const PicturePtr& picture, BlendFunc blend, std::span<const Vertex> triangles);

  // The target's pixels, straight alpha, upright.
  PicturePtr snapshot();
  // Writes the pixels as PNG with alpha, upright; false (and a log line) when it can't.
  bool savePng(const std::string& path);

  void draw(Renderer& r, const Affine& toWorld) override;
  // The part of the target anything was drawn into since it was last cleared, in its own
  // units; empty when it holds nothing. Only this part is drawn on screen.
  Rect heldArea() const { return held_; }

 private:
  Canvas* canvas();
  Affine localToPixels() const;
  Affine worldToPixels() const;
  // Grows the held area by a box in the target's units.
  void hold(const Rect& landed);
  void drawHeldBack();
  void dropHeldBack();

  int width_, height_;
  std::unique_ptr<Canvas> canvas_;
  bool drawing_ = false;
  Rect held_;
  struct HeldBack {
    PicturePtr picture;
    BlendFunc blend;
    std::vector<Vertex> triangles;
  } heldBack_;
};

}  // namespace eng
