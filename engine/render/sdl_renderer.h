// The renderer that draws with SDL's renderer: pictures become premultiplied textures, cached
// per picture and uploaded again when its version changes (the picture's own pixels are let go
// once uploaded); canvases are SDL target textures. Draws wholly outside their target are
// skipped. The still layers a frame begins with are copied from one picture (see SteadyRun).
// World positions on the screen are design units, stretched over the window (exact fit) or
// over the device's screen area.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/sdl_device.h"
#include "engine/render/steady_resamples.h"
#include "engine/render/steady_run.h"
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
  size_t prepare(const PicturePtr& picture) override;
  bool shows(const Rect& world) const override;
  // On by default; off draws every layer on every frame (what the merged drawing must equal).
  void mergeSteadyDraws(bool on) { run_.setEnabled(on); }

 private:
  struct Cached {
    std::weak_ptr<Picture> owner;
    unsigned version = 0;
    SDL_Texture* texture = nullptr;
    uint64_t upload = 0;  // which upload the texture holds, never reused
  };
  struct Target {
    SDL_Texture* texture;  // null for the screen
    Affine worldToPixels;
    int width, height;
  };

  SDL_Texture* textureFor(const PicturePtr& picture);
  static bool holds(const Cached& cached, const PicturePtr& picture);
  void dropTexturesOfGonePictures();
  SDL_Texture* textureFor(const TextureRef& ref);
  SDL_Rect screenArea() const;
  Affine screenTransform() const;
  Affine toPixels() const;
  // The current target's pixels that can be drawn: the screen area, or a whole canvas.
  SDL_Rect targetArea() const;
  void bind(SDL_Texture* target);
  // Binds a texture to be drawn into as the screen is, or the screen itself for null.
  void bindAsScreen(SDL_Texture* texture);
  // One draw of pixel-space vertices onto what is bound; `screen` when that is the screen (or
  // the steady run's picture of it).
  void paint(SDL_Texture* texture, uint64_t upload, SDL_BlendMode mode,
             const std::vector<SDL_Vertex>& vertices, bool screen);
  void touchResample(const ScreenDraw& draw);
  bool resampleSettled(const ScreenDraw& draw);
  // The frame's clear waits for the first draw on the screen, after the frame's canvas draws.
  // It is never skipped, not even under an opaque background: a frame begun on uncleared
  // pixels makes a software rasteriser's threads fault its whole frame buffer in at once.
  void clearScreenIfPending();
  PicturePtr readBound(int w, int h);

  std::shared_ptr<SdlDevice> device_;
  SDL_Renderer* sdl_;
  std::unordered_map<const Picture*, Cached> textures_;
  std::vector<Target> targets_;
  std::vector<SDL_Vertex> scratch_;
  SteadyResamples resamples_;
  SteadyRun run_;
  ScreenDraw screenDraw_;  // reused for every screen draw, so its vertices keep their memory
  uint64_t uploads_ = 0;
  bool warnedBlend_ = false;
  bool clearPending_ = false;
};

}  // namespace eng
