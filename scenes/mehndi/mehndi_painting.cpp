// Painting by erasing a copy: the cover layer holds a copy of the bare limb over the cream or
// the design picture, and every cream or cone stroke stamps an erasing brush into it so the
// picture beneath shows along the stroke. Also the dryer, which dries what the cone drew.
#include "app/effects.h"
#include "engine/engine.h"
#include "scenes/mehndi/mehndi_stage.h"

using namespace mehndi;

namespace {
constexpr const char* kBrushPicture = "LMV_Dummy.png";
constexpr float kBrushSoundGuard = 1.59f;

// The squares the cream's nozzle and the cone's tip must touch, from a point.
constexpr kit::Spot kCreamSpot{{-3, -3}, {15, 12}};
constexpr kit::Spot kConeSpot{{-7, -7}, {15, 15}};
// The side of the square the cone's tip covers around each of its stamps.
constexpr float kConeTip = 50;
}  // namespace

void MehndiStage::buildCoverLayer() {
  auto cover = kit::CoverLayer::create(config_.coverSize,
                                       {.picture = kBrushPicture, .scale = config_.brushScale});
  cover->setPosition(config_.coverAt);
  cover_ = addChild(std::move(cover));
}

std::vector<eng::Vec2> MehndiStage::Smooth_Move(eng::Vec2 finger) {
  playSoundUnlessBusy(background_, "cream_apply.mp3", kBrushSoundGuard);
  kit::CoverLayer::Pen pen(*cover_, eng::kBlendEraseByAlpha);
  return pen.strokeTo(held_.stroke(), finger, toolLook(held_.tool()).stampFromFinger);
}

void MehndiStage::Cream_Move() {
  // The upper-left end of the held tube.
  const eng::Rect held = held_.box();
  const eng::Rect nozzle{held.minX(), held.maxY() - 25, 50, 25};
  count(paint_.markUnder(nozzle, kCreamSpot, {Paint::Bare}, Paint::Creamed));
}

void MehndiStage::Cone_Move(const std::vector<eng::Vec2>& stamps) {
  // Where the cone's tip drew: every stamp of the move, so a fast stroke counts what it passed
  // over as a slow one does.
  int drawn = 0;
  for (const eng::Vec2 at : stamps) {
    const eng::Rect tip{at.x - kConeTip / 2, at.y - kConeTip / 2, kConeTip, kConeTip};
    drawn += paint_.markUnder(tip, kConeSpot, {Paint::Creamed}, Paint::Drawn);
  }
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
