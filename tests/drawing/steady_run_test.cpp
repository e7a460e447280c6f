#include <SDL.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/render/sdl_renderer.h"
#include "engine/sprite.h"
#include "tests/drawing/screen.h"

namespace {

using namespace eng;

constexpr int kWide = 120, kHigh = 90;

// A picture whose every pixel differs from its neighbours, so a shift, a missed layer or a
// blend done twice shows in the bytes.
PicturePtr gradient(int w, int h, uint8_t alphaFloor, int seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    auto* px = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
    for (int x = 0; x < w; ++x, px += 4) {
      px[0] = uint8_t(x * 7 + seed), px[1] = uint8_t(y * 5 + seed * 3);
      px[2] = uint8_t((x + y) * 3),
      px[3] = uint8_t(alphaFloor + (x * y + seed) % (256 - alphaFloor));
    }
  }
  return std::make_shared<Picture>(s);
}

// The layers of a scene: a backdrop, still layers (four squeezed, so they are copied from
// resamples once steady, three of them nearly the screen, more than a few frames make; one
// multiplying; one erasing) and a finger-sized piece that moves.
struct Layers {
  Sprite *backdrop, *wash, *squeezed, *multiply, *eraser, *moving;
};

class SteadyRunDrawing : public drawtest::Screen {
 protected:
  SteadyRunDrawing() : Screen(kWide, kHigh) {}

  Sprite* add(PicturePtr p, Vec2 at) {
    auto s = Sprite::create(std::move(p), "test");
    s->setPosition(at);
    return scene().addChild(s, int(scene().children().size()));
  }

  // Fresh pictures for each playing, so no resample carries over from the one before.
  Layers build() {
    scene().removeAllChildren();
    Layers l{};
    l.backdrop = add(gradient(kWide, kHigh, 255, 1), {kWide / 2.0f, kHigh / 2.0f});
    l.wash = add(gradient(100, 70, 40, 2), {55, 45});
    l.squeezed = add(gradient(60, 60, 90, 3), {70, 40});
    l.squeezed->setScale(0.55f);
    for (const float scale : {0.95f, 0.9f, 0.85f})
      add(gradient(kWide, kHigh, 60, int(scale * 10)), {kWide / 2.0f, kHigh / 2.0f})
          ->setScale(scale);
    l.multiply = add(gradient(40, 50, 200, 4), {30, 50});
    l.multiply->setBlend({BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha});
    l.eraser = add(gradient(30, 30, 10, 5), {90, 60});
    l.eraser->setBlend(kBlendEraseByColor);
    l.moving = add(gradient(16, 16, 120, 6), {10, 10});
    return l;
  }

  // Sixteen frames of a scene where what changes moves from the top layer down to the
  // backdrop and back: each frame's pixels, bytes as read.
  std::vector<std::vector<uint8_t>> play(bool merged) {
    static_cast<SdlRenderer&>(engine().renderer()).mergeSteadyDraws(merged);
    const Layers l = build();
    using Change = std::function<void()>;
    const std::array<Change, 16> changes{{
        [] {},
        [] {},
        [&] {
          l.moving->setPosition({14, 12});
        },
        [&] {
          l.moving->setPosition({18, 14});
        },
        [&] {
          l.squeezed->setPosition({72, 41});
        },
        [] {},
        [&] { l.wash->setOpacity(150); },
        [] {},
        [&] {
          l.backdrop->setColor({200, 255, 230});
        },
        [&] { l.multiply->setVisible(false); },
        [] {},
        [&] { l.multiply->setVisible(true); },
        [&] { l.moving->setVisible(false); },
        [] {},
        [&] { l.eraser->setRotation(20); },
        [] {},
    }};
    std::vector<std::vector<uint8_t>> frames;
    for (const Change& change : changes) {
      change();
      const PicturePtr shot = frame();
      const SDL_Surface* s = shot->surface();
      const auto* bytes = static_cast<const uint8_t*>(s->pixels);
      frames.emplace_back(bytes, bytes + size_t(s->pitch) * size_t(s->h));
    }
    return frames;
  }
};

TEST_F(SteadyRunDrawing, EveryFrameHasTheBytesOfDrawingEachLayer) {
  const auto layered = play(false);
  const auto merged = play(true);
  ASSERT_EQ(merged.size(), layered.size());
  for (size_t f = 0; f < merged.size(); ++f) {
    ASSERT_EQ(merged[f].size(), layered[f].size());
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < merged[f].size(); ++i)
      if (merged[f][i] != layered[f][i] && differing++ == 0) first = i;
    EXPECT_EQ(differing, 0u) << "frame " << f << ": first at byte " << first;
  }
}

}  // namespace
