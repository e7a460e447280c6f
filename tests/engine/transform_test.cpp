/*
 * Checks the engine's coordinate conversions, bounding boxes and child order against values worked
 * out by hand. The cases build small node trees under a fresh Harness, which has to come first
 * because it resets the engine the nodes and the view belong to. Window pixels count y downwards
 * from the top, while GL and node points count it upwards.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/harness/harness.h"

namespace {

using namespace eng;
using testkit::Harness;

// Allows a thousandth of a unit per axis, since scaling by 0.8 and rotating leave float rounding
// that exact equality would reject.
void expectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

struct Case {
  Size window, design;
  bool squeezeX;
  Vec2 pixels, layerPoint;
};

TEST(Transforms, ViewToGlToASqueezedLayer) {
  // A point p maps to centre + (p - centre) / 0.8 on the squeezed axis. Pixel (0, 512) is the
  // bottom left of the first window, so GL (0, 0), and y becomes 512 - 640 = -128.
  const Case cases[] = {
      // Portrait: the layer is squeezed to 0.8 in y about its centre (384, 512).
      {{384, 512}, {768, 1024}, false, {192, 256}, {384, 512}},
      {{384, 512}, {768, 1024}, false, {0, 512}, {0, 512 - 512 / 0.8f}},
      {{384, 512}, {768, 1024}, false, {384, 0}, {768, 512 + 512 / 0.8f}},
      // Landscape: squeezed in x about (512, 384); a window twice the design size.
      {{2048, 1536}, {1024, 768}, true, {0, 1536}, {512 - 512 / 0.8f, 0}},
      {{2048, 1536}, {1024, 768}, true, {1024, 768}, {512, 384}},
  };
  for (const auto& c : cases) {
    Harness h(c.window);
    engine().view().setDesignSize(c.design);
    auto scene = Scene::create();
    Layer* layer = scene->addChild(Layer::create());
    layer->init();
    if (c.squeezeX)
      layer->setScaleX(0.8f);
    else
      layer->setScaleY(0.8f);
    const Vec2 gl = engine().view().viewToGl(c.pixels);
    expectNear(layer->toNodeSpace(gl), c.layerPoint);
    // The way back runs from the layer point through world space to pixels, so an error in either
    // direction shows.
    expectNear(Harness::toView(*layer, c.layerPoint), c.pixels);
  }
}

TEST(Transforms, BoundingBoxFollowsAnchorScaleAndRotation) {
  Harness h;
  auto n = Node::create();
  n->setContentSize({100, 50});
  n->setPosition({200, 300});
  EXPECT_EQ(n->boundingBox(), (Rect{150, 275, 100, 50}));
  n->setAnchor({0, 1});
  n->setScale(2);
  // With the anchor at the top left, the doubled 200 x 100 box starts at x 200 and reaches down
  // from y 300 to 200.
  EXPECT_EQ(n->boundingBox(), (Rect{200, 200, 200, 100}));
  n->setAnchor({0.5f, 0.5f});
  n->setScale(1);
  n->setRotation(90);
  const Rect r = n->boundingBox();
  EXPECT_NEAR(r.size.width, 50, 1e-3f);
  EXPECT_NEAR(r.size.height, 100, 1e-3f);
  EXPECT_NEAR(r.midX(), 200, 1e-3f);
}

TEST(Transforms, ClockwiseRotationOfAChildInAWorldPoint) {
  Harness h;
  auto parent = Node::create();
  parent->setAnchor({0, 0});
  parent->setPosition({100, 100});
  parent->setRotation(90);  // clockwise: +x turns to -y
  Node* child = parent->addChild(Node::create());
  child->setPosition({10, 0});
  expectNear(parent->toWorldSpace(child->position()), {100, 90});
  expectNear(child->toNodeSpace({100, 90}), {0, 0});
}

TEST(Transforms, ZOrderSortsChildrenWithTiesInArrivalOrder) {
  Harness h;
  auto p = Node::create();
  Node* a = p->addChild(Node::create(), 1);
  Node* b = p->addChild(Node::create(), -1);
  Node* c = p->addChild(Node::create(), 1);
  Node* d = p->addChild(Node::create(), 0, 7);
  ASSERT_EQ(p->children().size(), 4u);
  EXPECT_EQ(p->children()[0].get(), b);
  EXPECT_EQ(p->children()[1].get(), d);
  EXPECT_EQ(p->children()[2].get(), a);
  EXPECT_EQ(p->children()[3].get(), c);
  EXPECT_EQ(p->childByTag(7), d);
  EXPECT_EQ(p->childByTag(8), nullptr);
  a->setZ(1);  // a new arrival: now behind c's tie no more
  // Setting the z it already had still moves a behind c, giving b, d, c, a.
  EXPECT_EQ(p->children()[3].get(), a);
}

}  // namespace
