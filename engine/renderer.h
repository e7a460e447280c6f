// What the node tree asks of whatever draws it: textured triangles with a blend, off-screen
// canvases to draw into and from, and reading pixels back. The SDL renderer draws for real; the
// null renderer draws nothing, for pure logic tests, but still hands out canvases and blank
// read-backs of the right size so that code which saves pictures keeps working.
//
// Pixels are premultiplied everywhere (pictures are premultiplied when they are uploaded, vertex
// colours are premultiplied by the caller), so drawing into a transparent canvas and then drawing
// the canvas gives the same picture as drawing direct.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/assets.h"
#include "engine/math.h"

namespace eng {

class Node;

struct Color4 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color4&) const = default;
};

// A colour and opacity as premultiplied vertex colour.
constexpr Color4 premultiplied(Color3 c, uint8_t opacity) {
  auto mul = [opacity](uint8_t v) { return uint8_t((v * opacity + 127) / 255); };
  return {mul(c.r), mul(c.g), mul(c.b), opacity};
}

// Blend factors as OpenGL names them; the values are OpenGL's, as particle files carry them.
enum class BlendFactor : int {
  Zero = 0,
  One = 1,
  SrcColor = 0x300,
  OneMinusSrcColor = 0x301,
  SrcAlpha = 0x302,
  OneMinusSrcAlpha = 0x303,
  DstAlpha = 0x304,
  OneMinusDstAlpha = 0x305,
  DstColor = 0x306,
  OneMinusDstColor = 0x307,
};
std::optional<BlendFactor> blendFactorFromGl(int value);

// result = source × src + destination × dst, for colour and alpha alike.
struct BlendFunc {
  BlendFactor src = BlendFactor::One, dst = BlendFactor::OneMinusSrcAlpha;
  constexpr bool operator==(const BlendFunc&) const = default;
};
constexpr BlendFunc kBlendNormal{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
// The source replaces the destination (what an opaque picture does under kBlendNormal).
constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};
// Removes the destination's colour and alpha in proportion to the source's alpha.
constexpr BlendFunc kBlendEraseByAlpha{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
// Removes the destination in proportion to the source's colour (alpha by the source's alpha).
constexpr BlendFunc kBlendEraseByColor{BlendFactor::Zero, BlendFactor::OneMinusSrcColor};

// One corner of a triangle: a point in the current target's world space (design units), a
// picture coordinate (0..1, v = 0 at the picture's top row) and a premultiplied colour.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color4 color;
};

// Off-screen pixels a renderer draws into and draws from; made by that renderer only.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // The id of the renderer that made it; a canvas is useless to any other.
  virtual uint64_t rendererId() const = 0;
};

// What a draw samples: a picture, a canvas, or nothing (plain vertex colour).
struct TextureRef {
  const PicturePtr* picture = nullptr;
  Canvas* canvas = nullptr;
  static TextureRef of(const PicturePtr& p) { return {&p, nullptr}; }
  static TextureRef of(Canvas& c) { return {nullptr, &c}; }
};

class Renderer {
 public:
  Renderer();
  virtual ~Renderer() = default;
  uint64_t id() const { return id_; }

  // A frame on the screen: begin clears it to black (a renderer may skip the clear when the
  // frame's first draw covers the screen opaquely), end lets go of textures no longer used.
  virtual void beginFrame() {}
  virtual void endFrame() {}

  // Triangles, three vertices each, in the current target.
  virtual void drawTriangles(const TextureRef& texture, std::span<const Vertex> vertices,
                             BlendFunc blend) = 0;

  // Canvases. While a canvas is pushed every draw goes into it; worldToPixels maps world
  // positions to its pixels (origin top-left, y down). Pushes nest.
  virtual std::unique_ptr<Canvas> createCanvas(int width, int height) = 0;
  virtual void pushTarget(Canvas& canvas, const Affine& worldToPixels) = 0;
  virtual void popTarget() = 0;
  virtual void clear(Canvas& canvas, Color4 color) = 0;
  // Straight-alpha RGBA, upright (top row first).
  virtual PicturePtr read(Canvas& canvas) = 0;
  // The screen's last drawn frame, at the window's size.
  virtual PicturePtr readScreen() = 0;
  // Carries out every queued draw now, so canvases hold their pictures at once.
  virtual void flush() {}
  // Makes a picture ready to draw before its first draw (its texture uploaded); the bytes that
  // took, 0 when there was nothing to do or its pixels are still decoding.
  virtual size_t prepare(const PicturePtr&) { return 0; }
  // Whether anything drawn inside this world box can land in the current target; work that
  // only feeds such a draw (a canvas filled to be shown there) can be skipped when it can't.
  virtual bool shows(const Rect&) const { return true; }

  // A picture stretched over (0, 0)-(size) in node space, mapped to world space by toWorld;
  // only its box of pixels that are not fully transparent is drawn.
  void drawPicture(const PicturePtr& picture, const Affine& toWorld, Size size, Color3 tint,
                   uint8_t opacity, bool flipX, bool flipY, BlendFunc blend = kBlendNormal);

 private:
  uint64_t id_;
};

class NullRenderer final : public Renderer {
 public:
  void drawTriangles(const TextureRef&, std::span<const Vertex>, BlendFunc) override {}
  std::unique_ptr<Canvas> createCanvas(int width, int height) override;
  void pushTarget(Canvas&, const Affine&) override {}
  void popTarget() override {}
  void clear(Canvas&, Color4) override {}
  PicturePtr read(Canvas& canvas) override;
  PicturePtr readScreen() override;
};

// Draws a node and its subtree: children with negative z behind the node's own picture, the
// others in front, ties in arrival order. Hidden nodes hide their subtree.
void drawTree(Renderer& r, Node& node, const Affine& parentToWorld);
// The same for a node already placed at toWorld, whatever its visibility.
void drawNodeAndChildren(Renderer& r, Node& node, const Affine& toWorld);

// Draws a node and its subtree in the node's own coordinates into a transparent canvas of its
// content size, one pixel per unit, made (or made again) as needed. Null when no canvas can be
// had; the caller shows the canvas as it likes.
Canvas* drawSubtreeIntoCanvas(Renderer& r, Node& node, std::unique_ptr<Canvas>& canvas);

// A node that draws its whole subtree its own way (the grid effect draws its children into a
// canvas and shows that in tiles).
class DrawsSubtree {
 public:
  virtual ~DrawsSubtree() = default;
  virtual void drawSubtree(Renderer& r, const Affine& toWorld) = 0;
};

// A transparent straight-alpha picture of a size (what a null renderer reads back).
PicturePtr blankPicture(int width, int height);
// Writes a picture as PNG with its alpha channel, replacing the file only once the whole picture
// is on disk; false (and a log line) on failure, with any earlier file left as it was.
bool savePng(const Picture& picture, const std::string& path);

}  // namespace eng
