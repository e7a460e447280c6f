// Painting by erasing a copy: the cover layer holds a copy of the bare limb over the cream or
// the design picture, and every cream or cone stroke stamps an erasing brush into it so the
// picture beneath shows along the stroke. Also the dryer, which dries what the cone drew.
#include "app/screen_shape.h"
#include "engine/engine.h"
#include "scenes/mehndi/mehndi_stage.h"
#include "scenes/mehndi/mehndi_tools.h"

using namespace mehndi;

namespace {
constexpr float kBrushSoundGuard = 1.59f;

// Where a stamp falls and where the holder is put, from a point of the stroke: the cone draws
// from its tip, the cream from the upper-left end of its tube.
struct BrushOffsets {
  eng::Vec2 stamp, holder;
};
constexpr BrushOffsets kConeBrush{{30, -25}, {-20, 75}};
constexpr BrushOffsets kCreamBrush{{-30, 100}, {-20, 35}};
}  // namespace

void MehndiStage::buildCoverLayer() {
  const eng::Size size = config_.coverSize.pick(isLandscape());
  auto cover = eng::RenderTarget::create(int(size.width), int(size.height));
  cover->setPosition(config_.coverAt.pick(isLandscape()));
  cover_ = addChild(std::move(cover));
}

void MehndiStage::captureLimb() {
  // The target draws a node where it shows on screen, so the copy lines up with the limb
  // through the layer's squeeze.
  cover_->begin();
  cover_->drawNode(*limb_);
  cover_->end();
  cover_->renderNow();
}

void MehndiStage::Smooth_Move(eng::Vec2 location, eng::Vec2 previousLocation) {
  startSoundGuard("cream_apply.mp3", kBrushSoundGuard);
  const BrushOffsets& brush =
      toolLook(activeTool_).role == ToolRole::Cone ? kConeBrush : kCreamBrush;
  cover_->begin();
  // One stamp per unit of travel, from the current point back toward the previous one.
  const float d = location.distance(previousLocation);
  if (d > 1) {
    const int stamps = int(d);
    for (int i = 0; i < stamps; ++i) {
      const eng::Vec2 p = location + (previousLocation - location) * (float(i) / d);
      auto stamp = eng::Sprite::create("LMV_Dummy.png");
      stamp->setBlend(eng::kBlendEraseByAlpha);
      stamp->setScale(config_.brushScale);
      stamp->setPosition(p + brush.stamp);
      cover_->drawNode(*stamp);
      holder_->setPosition(p + brush.holder);
    }
  }
  cover_->end();
  cover_->renderNow();
}

void MehndiStage::Cream_Move() {
  const eng::Rect held = holder_->boundingBox();
  const eng::Rect nozzle{held.minX(), held.maxY() - 25, 50, 25};
  for (SamplePoint& p : points_) {
    const eng::Vec2 c = bubbleCentre(p);
    if (p.mark != -1 || !nozzle.intersects({c.x - 3, c.y - 3, 15, 12})) continue;
    p.mark = 0;
    ++counter(4);
  }
  if (reachedThreshold(4)) completeTool(4);
}

void MehndiStage::Cone_Move() {
  const eng::Rect held = holder_->boundingBox();
  const eng::Rect tip{held.midX() - 25, held.minY(), 50, 50};
  for (SamplePoint& p : points_) {
    const eng::Vec2 c = bubbleCentre(p);
    if (p.mark != 0 || !tip.intersects({c.x - 7, c.y - 7, 15, 15})) continue;
    p.mark = 1;
    ++counter(7);
    eng::logf(eng::LogLevel::Debug, "mehndi", "Tool_Done[7]=%d", toolCounter(7));
  }
  if (reachedThreshold(7)) completeTool(7);
}

eng::Rect MehndiStage::dryerSpot(const SamplePoint& p) const {
  if (config_.dryerSpot == DryerSpot::PointCentre) {
    const eng::Vec2 c = bubbleCentre(p);
    return {c.x - 10, c.y - 10, 25, 25};
  }
  const eng::Rect bubble = p.bubble->boundingBox();
  return {bubble.maxX() - 20, bubble.maxY() - 30, 35, 35};
}

void MehndiStage::Dryer_Move() {
  const eng::Rect dryer = holder_->boundingBox();
  // Only what the cone drew can be dried.
  for (SamplePoint& p : points_) {
    if (p.mark != 1 || !dryer.intersects(dryerSpot(p))) continue;
    p.mark = 2;
    p.drop->setVisible(false);
    ++counter(9);
  }
  if (reachedThreshold(9)) completeTool(9);
}
