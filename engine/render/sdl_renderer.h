// The renderer that draws with SDL's renderer: pictures become premultiplied textures, cached
// per picture and uploaded again when its version changes; canvases are SDL target textures.
// World positions on the screen are design units, stretched over the window (exact fit) or
// over the device's screen area.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/sdl_device.h"
#include "engine/renderer.h"

namespace eng {

class SdlRenderer final : public Renderer {
 public:
  explicit SdlRenderer(std::shared_ptr<SdlDevice> device);
  ~SdlRenderer() override;
  const std::shared_ptr<SdlDevice>& device() const { return device_; }

  void beginFrame() override;
  void endFrame() override;
  void drawTriangles(const TextureRef& texture, std::span<const Vertex> vertices,
                     BlendFunc blend) override;
  std::unique_ptr<Canvas> createCanvas(int width, int height) override;
  void pushTarget(Canvas& canvas, const Affine& worldToPixels) override;
  void popTarget() override;
  void clear(Canvas& canvas, Color4 color) override;
  PicturePtr read(Canvas& canvas) override;
  PicturePtr readScreen() override;
  void flush() override;

 private:
  struct Cached {
    std::weak_ptr<Picture> owner;
    unsigned version = 0;
    SDL_Texture* texture = nullptr;
  };
  struct Target {
    SDL_Texture* texture;  // null for the screen
    Affine worldToPixels;
  };

  SDL_Texture* textureFor(const PicturePtr& picture);
  SDL_Texture* textureFor(const TextureRef& ref);
  SDL_Rect screenArea() const;
  Affine screenTransform() const;
  void bind(SDL_Texture* target);
  PicturePtr readBound(int w, int h);

  std::shared_ptr<SdlDevice> device_;
  SDL_Renderer* sdl_;
  std::unordered_map<const Picture*, Cached> textures_;
  std::vector<Target> targets_;
  std::vector<SDL_Vertex> scratch_;
  bool warnedBlend_ = false;
};

}  // namespace eng
