/*
 * Turns nodes and pictures into textured triangles for whichever renderer is in use. drawTree()
 * works out a node's world transform and passes it to drawNodeAndChildren(), which calls
 * drawTree() again for the children, unless the node draws its subtree itself. The null renderer's
 * blank canvases and read-backs and the writing of PNG files are here too.
 */
#include "engine/renderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "engine/engine.h"
#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/picture_file.h"
#include "engine/quad.h"

namespace eng {

namespace {
// Each renderer takes the next number, so a canvas can be told from those of an earlier renderer
// even if the new one sits at the same address.
std::atomic<uint64_t> nextRendererId{1};

class NullCanvas final : public Canvas {
 public:
  NullCanvas(int w, int h, uint64_t owner) : w_(w), h_(h), owner_(owner) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  uint64_t rendererId() const override { return owner_; }

 private:
  int w_, h_;
  uint64_t owner_;
};
}  // namespace

// A value not in the list gives nullopt, so the cast cannot yield a factor without a name.
std::optional<BlendFactor> blendFactorFromGl(int value) {
  switch (value) {
    case 0:
    case 1:
    case 0x300:
    case 0x301:
    case 0x302:
    case 0x303:
    case 0x304:
    case 0x305:
    case 0x306:
    case 0x307:
      return static_cast<BlendFactor>(value);
    default:
      return std::nullopt;
  }
}

Renderer::Renderer() : id_(nextRendererId++) {}

void Renderer::drawPicture(const PicturePtr& picture, const Affine& toWorld, Size size, Color3 tint,
                           uint8_t opacity, bool flipX, bool flipY, BlendFunc blend) {
  if (!picture || opacity == 0) return;
  const PictureCoverage& coverage = picture->coverage();
  if (coverage.shown.empty()) return;
  // Only the part of the picture that is not fully transparent is drawn.
  const float pw = float(picture->width()), ph = float(picture->height());
  const float u0 = coverage.shown.x / pw, u1 = (coverage.shown.x + coverage.shown.width) / pw;
  const float v0 = coverage.shown.y / ph, v1 = (coverage.shown.y + coverage.shown.height) / ph;
  // Node space has y up and v = 0 at the top row; a flip mirrors where that part lands.
  const Rect area{(flipX ? 1 - u1 : u0) * size.width, (flipY ? v0 : 1 - v1) * size.height,
                  (u1 - u0) * size.width, (v1 - v0) * size.height};
  // A flip swaps the coordinates as well as moving the box: with a shown part from u = 0.1 to 0.4
  // and a width of 200, flipX puts it at x = 120 to 180, sampling 0.4 at the left and 0.1 at the
  // right.
  const QuadUv uv{flipX ? u1 : u0, flipY ? v0 : v1, flipX ? u0 : u1, flipY ? v1 : v0};
  // An opaque picture drawn fully opaque replaces what lies beneath instead of blending with it.
  if (coverage.opaque && opacity == 255 && blend == kBlendNormal) blend = kBlendReplace;
  drawTriangles(TextureRef::of(picture), quad(toWorld, area, premultiplied(tint, opacity), uv),
                blend);
}

std::unique_ptr<Canvas> NullRenderer::createCanvas(int width, int height) {
  return std::make_unique<NullCanvas>(width, height, id());
}

PicturePtr NullRenderer::read(Canvas& canvas) {
  return blankPicture(canvas.width(), canvas.height());
}

PicturePtr NullRenderer::readScreen() {
  const Size s = engine().windowSize();
  return blankPicture(int(s.width), int(s.height));
}

void drawTree(Renderer& r, Node& node, const Affine& parentToWorld) {
  // A node shrunk to nothing (a tool before it pops in) shows nothing, nor do its children.
  if (!node.visible() || node.scaleX() == 0 || node.scaleY() == 0) return;
  const Affine toWorld = parentToWorld * node.nodeToParent();
  // Such a node takes over completely: neither its draw() nor its children are called from here.
  if (auto* own = dynamic_cast<DrawsSubtree*>(&node)) return own->drawSubtree(r, toWorld);
  drawNodeAndChildren(r, node, toWorld);
}

void drawNodeAndChildren(Renderer& r, Node& node, const Affine& toWorld) {
  const auto& kids = node.children();
  size_t i = 0;
  // Relies on the children being sorted by z: this loop stops at the first that is not negative,
  // and the second carries on from the same i.
  for (; i < kids.size() && kids[i]->z() < 0; ++i) drawTree(r, *kids[i], toWorld);
  node.draw(r, toWorld);
  for (; i < kids.size(); ++i) drawTree(r, *kids[i], toWorld);
}

Canvas* drawSubtreeIntoCanvas(Renderer& r, Node& node, std::unique_ptr<Canvas>& canvas) {
  const Size area = node.contentSize();
  const int w = std::max(1, int(std::ceil(area.width))),
            h = std::max(1, int(std::ceil(area.height)));
  if (!canvas || canvas->rendererId() != r.id() || canvas->width() != w || canvas->height() != h)
    canvas = r.createCanvas(w, h);
  if (!canvas) return nullptr;
  r.clear(*canvas, {});
  r.pushTarget(*canvas, Affine{1, 0, 0, -1, 0, float(h)});
  // The identity transform leaves out the node's own place and scale. Going through drawTree()
  // would hand a DrawsSubtree node back to its drawSubtree(), without end if that is what called
  // here.
  drawNodeAndChildren(r, node, Affine{});
  r.popTarget();
  return canvas.get();
}

PicturePtr blankPicture(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_memset(s->pixels, 0, size_t(s->pitch) * s->h);
  return std::make_shared<Picture>(s);
}

bool savePng(const Picture& picture, const std::string& path) {
  std::string why;
  // Encoding and writing both report through why, so one log line serves either failure.
  const std::optional<std::string> png = encodePng(picture, why);
  if (png && writeFileAtomically(path, *png, why)) return true;
  logf(LogLevel::Error, "render", "cannot write %s: %s", path.c_str(), why.c_str());
  return false;
}

}  // namespace eng
