/*
 * Saves the running scene as a picture and checks its size, its pixels and what the host is asked
 * to do. openShareDialog() has to finish the file in the writable folder before it calls the host;
 * if saving fails, the host is not called and the earlier file survives. The tests swap in hosts
 * of their own to watch that order, and the last one reads alpha values to see where the scene was
 * drawn.
 */
#include "app/share_picture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include "app/bridge.h"
#include "app/host.h"
#include "engine/render/window.h"
#include "engine/sprite.h"
#include "tests/harness/harness.h"
#include "tests/harness/recording_host.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Returns null when the file cannot be loaded, so callers check before use. Alpha is tested on the
// loaded surface because the conversion would give any picture an alpha channel. The result has
// its bytes in the order R, G, B, A.
SurfacePtr loadRgba(const std::string& path) {
  SurfacePtr file(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!file) return {nullptr, SDL_FreeSurface};
  EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(file->format->format)) << "saved without alpha";
  return {SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// Remembers whether the picture was on disk when the host was asked to share it.
class SharingHost final : public Host {
 public:
  // The flag is borrowed and must outlive the host. It is written only on openShare, so it stays
  // false if the host is never asked.
  explicit SharingHost(bool* pictureReady) : ready_(pictureReady) {}
  bool callStatic(const char* method, const char*) override {
    if (std::string(method) == "openShare") {
      const auto path = eng::engine().assets().writableFolder() + "/imageNameToSave.png";
      *ready_ = std::filesystem::exists(path) && std::filesystem::file_size(path) > 0;
    }
    return true;
  }

 private:
  bool* ready_;
};

TEST(SharePicture, HasTheDesignSizeOfTheOrientationAndIsReadyBeforeTheHostIsAsked) {
  for (eng::Size window : {eng::Size{768, 1024}, eng::Size{1280, 720}}) {
    testkit::Harness h(window);
    eng::engine().runScene(eng::Scene::create());
    bool ready = false;
    setCurrentHost(std::make_unique<SharingHost>(&ready));
    BridgeClass::openShareDialog();
    setCurrentHost(nullptr);
    EXPECT_TRUE(ready) << window.width;

    const auto path = h.storeFolder() + "/imageNameToSave.png";
    EXPECT_TRUE(h.log().contains(path));
    const auto picture = loadRgba(path);
    ASSERT_NE(picture, nullptr);
    // The size follows the orientation, not the window: 1280 by 720 still gives a picture of 1024
    // by 768.
    const bool landscape = window.width > window.height;
    EXPECT_EQ(picture->w, landscape ? 1024 : 768);
    EXPECT_EQ(picture->h, landscape ? 768 : 1024);
  }
}

// A file size limit stands for a full disk: every write past it fails.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard limit keeps its value, since an ordinary process
    // could not raise it again afterwards.
    const rlimit small{bytes, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
  }
  // Limit and signal handling belong to the whole process, so both are put back for the tests that
  // follow.
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit before_{};
  void (*previous_)(int) = nullptr;
};

TEST(SharePicture, OnAFullDiskNothingIsSharedAndTheEarlierPictureStays) {
  testkit::Harness h;
  eng::engine().runScene(eng::Scene::create());
  std::vector<std::string> calls;
  setCurrentHost(std::make_unique<testkit::RecordingHost>(&calls));
  BridgeClass::openShareDialog();
  const auto path = h.storeFolder() + "/imageNameToSave.png";
  ASSERT_EQ(calls, std::vector<std::string>{"openShare()V"});
  const auto before = std::filesystem::file_size(path);
  {
    // The same scene is saved again, so half the earlier size makes the write break off midway.
    // The block ends before the checks, which run under the normal limit.
    FullDisk full(before / 2);
    BridgeClass::openShareDialog();
  }
  setCurrentHost(nullptr);
  EXPECT_EQ(calls.size(), 1u) << "the host is not asked again";
  EXPECT_EQ(std::filesystem::file_size(path), before) << "the earlier picture is whole";
  // A partly written temporary file must not be left behind either.
  for (const auto& entry : std::filesystem::directory_iterator(h.storeFolder()))
    EXPECT_EQ(entry.path().string().find(path + ".tmp"), std::string::npos) << entry.path();
  EXPECT_TRUE(h.log().contains("the share picture could not be saved; not shared"));
}

TEST(SharePicture, ShowsTheSceneUprightWithItsLayersSqueeze) {
  testkit::Harness h({768, 1024});
  auto window = eng::GameWindow::open(768, 1024, /*headless=*/true);
  ASSERT_NE(window, nullptr) << "no headless window could be opened";
  eng::engine().view().setDesignSize({768, 1024});
  eng::engine().runScene(eng::Scene::create());
  auto* layer = eng::engine().runningScene()->addChild(eng::Layer::create());
  // The layer's top edge moves from 1024 to 512 + 512 * 0.8 = 921.6, which is row 102.4 counted
  // from the top.
  layer->setScaleY(0.8f);
  // A red picture over the upper half of the layer: squeezed towards the centre, it covers
  // rows 102 to 512 of the upright picture and leaves the lower half clear.
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 768, 512, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 0, 0, 255));
  auto red = eng::Sprite::create(std::make_shared<eng::Picture>(pixels), "red");
  red->setPosition({384, 768});
  layer->addChild(std::move(red));

  const auto picture = loadRgba(saveSharePicture());
  ASSERT_NE(picture, nullptr);
  const auto alphaAt = [&](int row) {
    // pitch is the length of a row in bytes; column 384 starts 384 * 4 bytes in, and alpha is the
    // fourth byte of the pixel.
    return static_cast<const uint8_t*>(picture->pixels)[row * picture->pitch + 384 * 4 + 3];
  };
  // Row 50 would be opaque without the squeeze. Upside down, red would cover rows 512 to 922, so
  // row 300 would be clear and row 700 opaque.
  EXPECT_EQ(alphaAt(50), 0);
  EXPECT_EQ(alphaAt(300), 255);
  EXPECT_EQ(alphaAt(700), 0);
}

}  // namespace
