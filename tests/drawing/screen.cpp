/*
 * Sets up the engine, window and scene that the drawing tests share, and turns frames into pixels
 * they can compare. The constructor builds the fixture, frame() draws and reads back, and
 * pixelAt() and near() judge the result.
 */
#include "tests/drawing/screen.h"

#include <cstdlib>

#include "engine/sources/folder_source.h"

namespace drawtest {

using namespace eng;

PicturePtr solid(Color3 c, int w, int h, uint8_t alpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, alpha));
  return std::make_shared<Picture>(s);
}

Color4 pixelAt(const Picture& p, int x, int y) {
  const SDL_Surface* s = p.surface();
  // Surface rows run downwards, so y is flipped: at height 64, y 0 reads row 63. Rows are stepped
  // by pitch, which may exceed w * 4.
  const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(s->h - 1 - y) * s->pitch;
  const uint8_t* px = row + size_t(x) * 4;
  return {px[0], px[1], px[2], px[3]};
}

testing::AssertionResult near(Color4 actual, Color4 expected, int tolerance) {
  auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
  if (!off(actual.r, expected.r) && !off(actual.g, expected.g) && !off(actual.b, expected.b) &&
      !off(actual.a, expected.a))
    return testing::AssertionSuccess();
  // The casts to int print numbers; a uint8_t would be streamed as a character.
  return testing::AssertionFailure()
         << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
         << int(actual.a) << "), want (" << int(expected.r) << ", " << int(expected.g) << ", "
         << int(expected.b) << ", " << int(expected.a) << ")";
}

// The window may come back null here; SetUp() reports that, as a constructor cannot use ASSERT.
Screen::Screen(int w, int h) : harness_(Size{float(w), float(h)}) {
  engine().view().setDesignSize({float(w), float(h)});
  window_ = GameWindow::open(w, h, true);
  scene_ = Scene::create();
  engine().runScene(scene_);
}

PicturePtr Screen::frame() {
  engine().drawFrame();
  return engine().renderer().readScreen();
}

// The file is saved before its folder becomes a source.
void Screen::writeAsset(const std::string& name, const Picture& p) {
  savePng(p, folder() + "/" + name);
  engine().assets().prependSource(std::make_shared<eng::FolderSource>(folder()));
}

}  // namespace drawtest
