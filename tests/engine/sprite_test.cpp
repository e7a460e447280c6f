#include "engine/sprite.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/engine.h"
#include "tests/harness/harness.h"

namespace {

using namespace eng;

// Writes a w×h opaque PNG into the harness's folder and makes that folder an asset folder.
void writePicture(testkit::Harness& h, const std::string& name, int w, int hgt) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, hgt, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 10, 10, 255));
  IMG_SavePNG(s, (h.storeFolder() + "/" + name).c_str());
  SDL_FreeSurface(s);
  engine().assets().prependFolder(h.storeFolder());
}

TEST(Sprites, TakeTheirPicturesSizeAndChangeItWithANewPicture) {
  testkit::Harness h;
  writePicture(h, "a.png", 40, 20);
  writePicture(h, "b.png", 8, 6);
  auto s = Sprite::create("a.png");
  EXPECT_EQ(s->contentSize(), (Size{40, 20}));
  s->setPicture("b.png");
  EXPECT_EQ(s->contentSize(), (Size{8, 6}));
  EXPECT_EQ(s->pictureName(), "b.png");
  EXPECT_TRUE(engine().assets().missing().empty());
}

TEST(Sprites, AMissingPictureGivesAnEmptySpriteReportedOnce) {
  testkit::Harness h;
  auto a = Sprite::create("nowhere.png");
  auto b = Sprite::create("nowhere.png");
  EXPECT_EQ(a->contentSize(), (Size{0, 0}));
  EXPECT_EQ(b->boundingBox().size, (Size{0, 0}));
  ASSERT_EQ(engine().assets().missing().size(), 1u);
  EXPECT_EQ(engine().assets().missing()[0], "nowhere.png");
  EXPECT_TRUE(Sprite::create()->pictureName().empty());
  EXPECT_EQ(engine().assets().find("../settings.json"), "");
}

TEST(Sprites, FrameAnimationChangesThePictureHeadless) {
  testkit::Harness h;
  writePicture(h, "f1.png", 10, 10);
  writePicture(h, "f2.png", 20, 10);
  auto scene = Scene::create();
  engine().runScene(scene);
  Sprite* s = scene->addChild(Sprite::create("f1.png"));
  s->run(act::frames({"f1.png", "f2.png"}, 0.1f));
  h.wait(0.15f);
  EXPECT_EQ(s->pictureName(), "f2.png");
  EXPECT_EQ(s->contentSize().width, 20);
}

}  // namespace
