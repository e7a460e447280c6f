// Drawing tests look at real pixels: a fresh engine with a small headless window whose design
// size equals its pixel size, pictures made in memory, and read-back in design coordinates.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/render/window.h"
#include "tests/harness/harness.h"

namespace drawtest {

// A w × h picture of one straight-alpha colour.
eng::PicturePtr solid(eng::Color3 c, int w, int h, uint8_t alpha = 255);
// The straight-alpha pixel at (x, y), y counted up from the bottom row as design units are.
eng::Color4 pixelAt(const eng::Picture& p, int x, int y);

// Colours within ±tolerance per channel, alpha included.
testing::AssertionResult near(eng::Color4 actual, eng::Color4 expected, int tolerance = 2);

class Screen : public testing::Test {
 protected:
  explicit Screen(int w = 64, int h = 64);
  void SetUp() override { ASSERT_NE(window_, nullptr) << "no headless window could be opened"; }

  // A running scene without the layer squeeze, for nodes under test.
  eng::Scene& scene() { return *scene_; }
  // Draws the engine's frame and reads it back.
  eng::PicturePtr frame();
  eng::Color4 frameAt(int x, int y) { return pixelAt(*frame(), x, y); }
  // Writes a picture into the harness's folder and makes the folder an asset folder.
  void writeAsset(const std::string& name, const eng::Picture& p);
  std::string folder() const { return harness_.storeFolder(); }

  testkit::Harness harness_;
  std::unique_ptr<eng::GameWindow> window_;
  std::shared_ptr<eng::Scene> scene_;
};

}  // namespace drawtest
