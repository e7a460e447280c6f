#include "engine/sprite.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/sources/folder_source.h"
#include "tests/harness/harness.h"

namespace {

using namespace eng;

// Writes a w×h opaque PNG into the harness's folder and makes that folder an asset folder.
void writePicture(testkit::Harness& h, const std::string& name, int w, int hgt) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, hgt, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 10, 10, 255));
  IMG_SavePNG(s, (h.storeFolder() + "/" + name).c_str());
  SDL_FreeSurface(s);
  engine().assets().prependSource(std::make_shared<eng::FolderSource>(h.storeFolder()));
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

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A PNG's signature and a well-formed header chunk claiming w × h, with no pixels after it.
std::string pngHeaderOnly(uint32_t w, uint32_t h) {
  std::string chunk = "IHDR";
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) chunk += char((v >> shift) & 0xFF);
  chunk += std::string("\x08\x06\x00\x00\x00", 5);
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), uInt(chunk.size()));
  std::string out = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0d", 4) + chunk;
  for (int shift = 24; shift >= 0; shift -= 8) out += char((crc >> shift) & 0xFF);
  return out;
}

// A PNG's bytes with its header's size changed, the header's checksum made to match or left.
std::string resized(std::string png, uint32_t w, uint32_t h, bool matchingChecksum) {
  const std::string header = pngHeaderOnly(w, h);
  png.replace(16, 8, header, 16, 8);
  if (matchingChecksum) png.replace(29, 4, header, 29, 4);
  return png;
}

// w × h pixels as a JPEG's bytes.
std::string jpegBytes(testkit::Harness& h, int w, int hgt) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, hgt, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 20, 150, 10, 255));
  const std::string path = h.storeFolder() + "/made.jpg";
  IMG_SaveJPG(s, path.c_str(), 90);
  SDL_FreeSurface(s);
  return fileBytes(path);
}

TEST(Sprites, APictureThatCannotBeLoadedShowsAsAPlaceholderOfItsIndexedSize) {
  testkit::Harness h;
  writePicture(h, "whole.png", 40, 30);
  const std::string whole = fileBytes(h.storeFolder() + "/whole.png");
  const std::string jpeg = jpegBytes(h, 120, 90);
  struct Broken {
    const char* name;
    std::string bytes;
    bool written;
  };
  const std::vector<Broken> cases{
      {"absent.png", "", false},
      {"empty.png", "", true},
      {"truncated.png", whole.substr(0, whole.size() / 2), true},
      {"text.png", "not a picture at all", true},
      {"huge.png", pngHeaderOnly(30000, 30000), true},
      // A chunk claiming 2 GB: the PNG reader would checksum nothing for minutes.
      {"overlong.png", pngHeaderOnly(40, 30) + std::string("\x7f\xff\xff\xfftEXt", 8), true},
      // A damaged header must not shrink a card to a point.
      {"bad-checksum.png", resized(whole, 1, 1, false), true},
      {"forged-size.png", resized(whole, 1, 1, true), true},
      {"cut.jpg", jpeg.substr(0, jpeg.size() / 3), true},
  };
  std::ofstream index(h.storeFolder() + "/picture-sizes.txt");
  for (const Broken& c : cases) {
    index << "64 48 " << c.name << "\n";
    if (c.written) std::ofstream(h.storeFolder() + "/" + c.name, std::ios::binary) << c.bytes;
  }
  index.close();

  ::alarm(20);  // a hang fails the test program instead of stalling the suite
  for (const Broken& c : cases) {
    auto s = Sprite::create(c.name);
    EXPECT_EQ(s->contentSize(), (Size{64, 48})) << c.name;
    ASSERT_NE(s->picture(), nullptr) << c.name;
    EXPECT_EQ(s->picture()->width(), 64) << c.name;
    s->setPosition({200, 200});
    EXPECT_TRUE(s->boundingBox().contains({220, 210})) << c.name << " can be touched";
  }
  ::alarm(0);
  EXPECT_EQ(Sprite::create("made.jpg")->contentSize(), (Size{120, 90})) << "a whole JPEG loads";
  auto unknown = Sprite::create("unknown.png");
  EXPECT_EQ(unknown->contentSize(), Assets::kPlaceholderSize) << "a name no index knows";
  Sprite::create("absent.png");  // asked for again

  std::vector<std::string> expected;
  for (const Broken& c : cases) expected.push_back(c.name);
  expected.push_back("unknown.png");
  EXPECT_EQ(engine().assets().missing(), expected) << "each listed once";
  EXPECT_TRUE(Sprite::create()->pictureName().empty());
  EXPECT_FALSE(engine().assets().exists("../settings.json"));
}

// A run that draws no frames decodes a picture only when its pixels are asked for; one whose
// pixels turn out damaged is still a placeholder of its header's size and listed as missing.
TEST(Sprites, PicturesDecodingOnDemandWaitForTheirFirstUse) {
  testkit::Harness h;
  writePicture(h, "whole.png", 40, 30);
  const std::string whole = fileBytes(h.storeFolder() + "/whole.png");
  // The header and chunk layout stay whole; only the compressed pixels are garbled.
  std::string garbled = whole;
  for (size_t i = 41; i + 16 < garbled.size(); ++i) garbled[i] = char(0xA5);
  std::ofstream(h.storeFolder() + "/garbled.png", std::ios::binary) << garbled;
  engine().assets().setDecodeWhen(DecodeWhen::OnDemand);

  PicturePtr good = engine().assets().picture("whole.png");
  PicturePtr bad = engine().assets().picture("garbled.png");
  ASSERT_NE(good, nullptr);
  ASSERT_NE(bad, nullptr);
  SDL_Delay(50);  // time enough for a loader to have decoded them, were it asked
  EXPECT_FALSE(good->holdsPixels());
  EXPECT_FALSE(bad->holdsPixels());

  ASSERT_NE(good->surface(), nullptr);
  EXPECT_EQ(good->surface()->w, 40);
  EXPECT_EQ(engine().assets().missing(), std::vector<std::string>{"garbled.png"});
  EXPECT_EQ(bad->size(), (Size{40, 30}));
  EXPECT_EQ(bad->surface()->w, 40) << "the placeholder keeps the header's size";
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

// When a scene replaces another, the pictures only the old one showed are let go; those the new
// one shows stay the same pictures, and a let-go picture asked for again loads again.
TEST(Sprites, PicturesOnlyAReplacedSceneShowedAreLetGo) {
  testkit::Harness h;
  writePicture(h, "old.png", 10, 10);
  writePicture(h, "both.png", 12, 12);
  auto first = Scene::create();
  first->addChild(Sprite::create("old.png"));
  first->addChild(Sprite::create("both.png"));
  engine().runScene(first);
  std::weak_ptr<Picture> oldPicture = engine().assets().picture("old.png");
  const Picture* shared = engine().assets().picture("both.png").get();
  first.reset();

  auto second = Scene::create();
  second->addChild(Sprite::create("both.png"));
  engine().runScene(second);
  h.wait(1.0f / 60);
  EXPECT_TRUE(oldPicture.expired()) << "no node shows it any more";
  EXPECT_EQ(engine().assets().picture("both.png").get(), shared) << "still shown, still cached";
  auto again = Sprite::create("old.png");
  EXPECT_EQ(again->contentSize(), (Size{10, 10}));
  EXPECT_TRUE(engine().assets().missing().empty());
}

}  // namespace
