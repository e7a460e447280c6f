/*
 * Checks that during a fade the incoming scene's pictures are prepared within a budget of bytes
 * per frame. A recording renderer takes the place of a real one: the engine calls prepare and
 * endFrame on it, and the test compares the recorded pairs of frame count and picture with the
 * expected order.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "tests/harness/harness.h"

namespace {

using namespace eng;

// Counts frames and notes which picture was prepared after which frame.
class PrepareRecorder final : public Renderer {
 public:
  std::vector<std::pair<int, const Picture*>> prepared;
  int frames = 0;

  void endFrame() override { ++frames; }
  // Reports four bytes a pixel, so 1024 × 1024 gives 4,194,304, and 0 for a picture it has already
  // noted.
  size_t prepare(const PicturePtr& p) override {
    if (!done_.insert(p.get()).second) return 0;
    prepared.emplace_back(frames, p.get());
    return size_t(p->width()) * size_t(p->height()) * 4;
  }
  void drawTriangles(const TextureRef&, std::span<const Vertex>, BlendFunc) override {}
  std::unique_ptr<Canvas> createCanvas(int, int) override { return nullptr; }
  void pushTarget(Canvas&, const Affine&) override {}
  void popTarget() override {}
  void clear(Canvas&, Color4) override {}
  PicturePtr read(Canvas&) override { return nullptr; }
  PicturePtr readScreen() override { return nullptr; }

 private:
  std::set<const Picture*> done_;
};

PicturePtr undecoded(int w, int h) {
  return std::make_shared<Picture>(
      w, h, [](std::string&) -> SDL_Surface* { return nullptr; }, DecodeWhen::OnDemand);
}

// The returned pointer serves only as an identity to compare; the sprite under parent keeps the
// picture alive.
const Picture* show(Node& parent, int w, int h) {
  auto s = Sprite::create(undecoded(w, h), "test");
  const Picture* p = s->picture().get();
  parent.addChild(s, 0);
  return p;
}

TEST(ScenePreparation, AFadeUploadsTheIncomingScenesShownPicturesABudgetAFrame) {
  testkit::Harness h;
  auto owned = std::make_unique<PrepareRecorder>();
  // The engine takes ownership below, so this reference is how the test reads the record
  // afterwards.
  PrepareRecorder& recorder = *owned;
  engine().setRenderer(std::move(owned));
  engine().runScene(Scene::create());

  auto next = Scene::create();
  const Picture* backdrop = show(*next, 1024, 1024);  // the whole budget
  const Picture* left = show(*next, 1024, 512);
  const Picture* right = show(*next, 1024, 512);
  Node* hidden = next->addChild(Node::create(), 0);
  hidden->setVisible(false);
  show(*hidden, 64, 64);
  const Picture* badge = show(*next, 64, 64);
  engine().replaceScene(next, 1.0f);

  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 40) show(*next, 32, 32);  // the incoming scene shows: its own draws upload it
    engine().step(1.0 / 60.0);
    engine().drawFrame();
  }
  // Left and right are 2 MiB each and share one frame's 4 MiB, which leaves the badge for the
  // next. The hidden node's picture and the one added at frame 40 must not appear.
  const std::vector<std::pair<int, const Picture*>> expected{
      {1, backdrop}, {2, left}, {2, right}, {3, badge}};
  EXPECT_EQ(recorder.prepared, expected);
}

}  // namespace
