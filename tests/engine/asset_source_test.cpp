// The asset sources: the desktop's folder, the device's reads through SDL_RWFromFile (pointed at
// a folder here), memory and a source changing names all serve the same files the same way; then
// what each does alone, and how the assets pick a source and read pictures through it.
#include "engine/asset_source.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>

#include "engine/engine.h"
#include "engine/picture_file.h"
#include "engine/sources/apk_source.h"
#include "engine/sources/changed_source.h"
#include "engine/sources/folder_source.h"
#include "tests/harness/harness.h"
#include "tests/harness/memory_source.h"

namespace {

using namespace eng;
using testkit::MemorySource;

// A folder with a small file, an empty one, a folder and a FIFO under asset-like names.
class PackFolder : public ::testing::Test {
 protected:
  PackFolder() {
    std::ofstream(folder_ + "/a.txt") << "hello";
    std::ofstream(folder_ + "/empty.bin");
    ::mkdir((folder_ + "/dir.png").c_str(), 0755);
    ::mkfifo((folder_ + "/pipe.png").c_str(), 0644);
  }
  ~PackFolder() override { testkit::removeFolder(folder_); }

  std::string folder_ = testkit::makeTempFolder();
  std::shared_ptr<FolderSource> folder = std::make_shared<FolderSource>(folder_);
};

std::string readAll(SDL_RWops* in) {
  std::string out;
  char c;
  while (SDL_RWread(in, &c, 1, 1) == 1) out += c;
  SDL_RWclose(in);
  return out;
}

TEST_F(PackFolder, EverySourceServesTheSameFilesAndStreamsOutliveIt) {
  struct Case {
    const char* name;
    std::function<AssetSourcePtr()> make;
  };
  const Case cases[] = {
      {"folder", [&] { return std::make_shared<FolderSource>(folder_); }},
      {"SDL's files", [&] { return std::make_shared<ApkSource>(folder_ + "/"); }},
      {"memory", [&] { return MemorySource::copyOf(*folder, folder->names()); }},
      {"changing nothing", [&] { return std::make_shared<ChangedSource>(folder); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AssetSourcePtr source = c.make();
    EXPECT_EQ(source->size("a.txt"), 5u);
    EXPECT_EQ(source->size("empty.bin"), 0u);
    EXPECT_FALSE(source->exists("nowhere.png"));
    std::string why;
    EXPECT_EQ(source->open("nowhere.png", why), nullptr);
    EXPECT_FALSE(why.empty());

    EXPECT_EQ(source->read("a.txt", 5, why), "hello");
    EXPECT_EQ(source->read("empty.bin", 5, why), "");
    EXPECT_EQ(source->read("a.txt", 4, why), std::nullopt);
    EXPECT_EQ(why, "larger than 4 bytes");

    SDL_RWops* in = source->open("a.txt", why);
    ASSERT_NE(in, nullptr) << why;
    EXPECT_EQ(SDL_RWsize(in), 5);
    source.reset();
    EXPECT_EQ(readAll(in), "hello") << "a font or the music still reads its stream";
  }
}

// Under an asset's name the folder serves regular files only: a FIFO would block the game on
// its first read, and a folder is no picture.
TEST_F(PackFolder, TheFolderServesRegularFilesOnlyAndNeverBlocks) {
  ::alarm(10);  // a FIFO that blocked would hang here
  for (const char* name : {"dir.png", "pipe.png"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(folder->exists(name));
    std::string why;
    EXPECT_EQ(folder->open(name, why), nullptr);
    EXPECT_EQ(why, "not a regular file");
  }
  ::alarm(0);
  EXPECT_EQ(folder->names(), (std::vector<std::string>{"a.txt", "empty.bin"}));
}

TEST(MemorySource, ChangedOrErasedFilesLeaveOpenStreamsTheirBytes) {
  MemorySource memory;
  memory.put("a.png", "first");
  std::string why;
  SDL_RWops* before = memory.open("a.png", why);
  memory.put("a.png", "second!");
  SDL_RWops* after = memory.open("a.png", why);
  memory.erase("a.png");
  EXPECT_FALSE(memory.exists("a.png"));
  EXPECT_EQ(readAll(before), "first");
  EXPECT_EQ(readAll(after), "second!");
}

// The decoders seek about and read in records: a stream must land where SDL's own does.
TEST(MemorySource, StreamsSeekAndReadAsSdlsOwnDo) {
  const std::string bytes = "0123456789";
  MemorySource memory;
  memory.put("n", bytes);
  std::string why;
  SDL_RWops* ours = memory.open("n", why);
  SDL_RWops* sdl = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  struct Step {
    Sint64 offset;
    int whence;
    size_t record, records;
  };
  const Step steps[] = {{3, RW_SEEK_SET, 2, 2},  {-2, RW_SEEK_END, 4, 1}, {-5, RW_SEEK_CUR, 3, 9},
                        {20, RW_SEEK_SET, 1, 1}, {-1, RW_SEEK_SET, 1, 1}, {0, RW_SEEK_CUR, 1, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.offset) + " from " + std::to_string(s.whence));
    EXPECT_EQ(SDL_RWseek(ours, s.offset, s.whence) < 0, SDL_RWseek(sdl, s.offset, s.whence) < 0);
    EXPECT_EQ(SDL_RWtell(ours), SDL_RWtell(sdl));
    char a[16] = {}, b[16] = {};
    EXPECT_EQ(SDL_RWread(ours, a, s.record, s.records), SDL_RWread(sdl, b, s.record, s.records));
    EXPECT_STREQ(a, b);
  }
  EXPECT_EQ(SDL_RWwrite(ours, "x", 1, 1), 0u) << "assets are read-only";
  SDL_RWclose(ours);
  SDL_RWclose(sdl);
}

TEST_F(PackFolder, AChangedNameIsHiddenOrReplacedUntilRestored) {
  ChangedSource changed(folder);
  std::string why;
  changed.hide("a.txt");
  EXPECT_FALSE(changed.exists("a.txt"));
  EXPECT_EQ(changed.open("a.txt", why), nullptr);
  EXPECT_EQ(why, "not found");
  changed.replace("empty.bin", "damaged");
  EXPECT_EQ(changed.size("empty.bin"), 7u);
  EXPECT_EQ(changed.read("empty.bin", 10, why), "damaged");
  changed.replace("new.png", "made up");
  EXPECT_TRUE(changed.exists("new.png"));
  for (const char* name : {"a.txt", "empty.bin", "new.png"}) changed.restore(name);
  EXPECT_EQ(changed.read("a.txt", 5, why), "hello");
  EXPECT_EQ(changed.size("empty.bin"), 0u);
  EXPECT_FALSE(changed.exists("new.png"));
}

// The first source with a name serves it; a name that climbs out of the pack is no asset, even
// where a source holds something under it.
TEST(Assets, TheFirstSourceWithANameServesItAndOnlyPlainNamesAreAssets) {
  testkit::Harness h;
  auto art = std::make_shared<MemorySource>(), pack = std::make_shared<MemorySource>();
  art->put("a.png", "the player's own");
  pack->put("a.png", "generated");
  pack->put("b.png", "generated");
  for (const char* name : {"../settings.json", "/etc/passwd", ""}) art->put(name, "secret");
  auto& assets = engine().assets();
  assets.setSources({pack});
  assets.prependSource(art);

  std::string why;
  EXPECT_EQ(assets.read("a.png", 100, why), "the player's own");
  EXPECT_EQ(assets.read("b.png", 100, why), "generated");
  EXPECT_EQ(assets.read("c.png", 100, why), std::nullopt);
  EXPECT_EQ(why, "not found");
  for (const char* name : {"../settings.json", "/etc/passwd", ""}) {
    EXPECT_EQ(assets.sourceOf(name), nullptr) << name;
    EXPECT_EQ(assets.open(name, why), nullptr) << name;
  }
  assets.read("a.png", 100, why);
  EXPECT_EQ(assets.found(), (std::vector<std::string>{"a.png", "b.png"})) << "each once";
}

std::string pngOf(Uint8 red) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 0, 0, 255));
  std::string why;
  auto png = encodePng(Picture(s), why);
  return png.value_or("");
}

// Pixels let go once a texture holds them are read again from the picture's own source, not
// from wherever a file of that name might lie.
TEST(Assets, APictureDecodedAgainReadsItsBytesThroughItsSource) {
  testkit::Harness h;
  auto memory = std::make_shared<MemorySource>();
  memory->put("red.png", pngOf(200));
  engine().assets().setSources({memory});
  const PicturePtr picture = engine().assets().picture("red.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(static_cast<const Uint8*>(picture->surface()->pixels)[0], 200);
  memory->put("red.png", pngOf(90));
  picture->releasePixels();
  EXPECT_EQ(static_cast<const Uint8*>(picture->surface()->pixels)[0], 90);
}

}  // namespace
