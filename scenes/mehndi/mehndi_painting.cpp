// Painting by erasing a copy: the cover layer holds a copy of the bare limb over the cream or
// the design picture, and every cream or cone stroke stamps an erasing brush into it so the
// picture beneath shows along the stroke. Also the dryer, which dries what the cone drew.
#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/engine.h"
#include "scenes/mehndi/mehndi_stage.h"

using namespace mehndi;

namespace {
constexpr const char* kBrushPicture = "LMV_Dummy.png";
constexpr float kBrushSoundGuard = 1.59f;

// The squares the cream's nozzle and the cone's tip must touch, from a point.
constexpr kit::Spot kCreamSpot{{-3, -3}, {15, 12}};
constexpr kit::Spot kConeSpot{{-7, -7}, {15, 15}};
}  // namespace

void MehndiStage::buildCoverLayer() {
  auto cover = kit::CoverLayer::create(config_.coverSize.pick(isLandscape()),
                                       {.picture = kBrushPicture, .scale = config_.brushScale});
  cover->setPosition(config_.coverAt.pick(isLandscape()));
  cover_ = addChild(std::move(cover));
}

void MehndiStage::Smooth_Move(eng::Vec2 finger) {
  playSoundUnlessBusy(background_, "cream_apply.mp3", kBrushSoundGuard);
  kit::CoverLayer::Pen pen(*cover_, eng::kBlendEraseByAlpha);
  pen.strokeTo(held_.stroke(), finger, toolLook(held_.tool()).stampFromFinger);
}

void MehndiStage::Cream_Move() {
  // The upper-left end of the held tube.
  const eng::Rect held = held_.box();
  const eng::Rect nozzle{held.minX(), held.maxY() - 25, 50, 25};
  count(paint_.markUnder(nozzle, kCreamSpot, {Paint::Bare}, Paint::Creamed));
}

void MehndiStage::Cone_Move() {
  // Under the tip of the tilted cone.
  const eng::Rect held = held_.box();
  const eng::Rect tip{held.midX() - 25, held.minY(), 50, 50};
  const int drawn = paint_.markUnder(tip, kConeSpot, {Paint::Creamed}, Paint::Drawn);
  if (drawn > 0)
    eng::logf(eng::LogLevel::Debug, "mehndi", "Tool_Done[%d]=%d", held_.tool(),
              toolCounter(held_.tool()) + drawn);
  count(drawn);
}

eng::Rect MehndiStage::dryerSpot(int i) const {
  if (config_.dryerSpot == DryerSpot::PointCentre) {
    const eng::Vec2 c = paint_.place(i);
    return {c.x - 10, c.y - 10, 25, 25};
  }
  const eng::Rect b = bubble(i)->boundingBox();
  return {b.maxX() - 20, b.maxY() - 30, 35, 35};
}

void MehndiStage::Dryer_Move() {
  // Only what the cone drew can be dried.
  count(paint_.markUnderSpots(
      held_.box(), [this](int i) { return dryerSpot(i); }, {Paint::Drawn}, Paint::Dried,
      [this](int i) {
        drop(i)->setVisible(false);
        wash_.setMark(i, Wash::Dry);
      }));
}
