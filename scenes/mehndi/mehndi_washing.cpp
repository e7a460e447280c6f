// The sample points with their foam bubbles and water drops, and the three washing tools: the
// soap raises a bubble on each point, the shower turns bubbles into drops and rinses the dust or
// the cream off, the towel wipes the drops.
#include "app/effects.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "scenes/mehndi/mehndi_stage.h"
#include "scenes/mehndi/mehndi_tools.h"

using namespace mehndi;
using namespace eng::act;

namespace {
constexpr float kSoapSoundGuard = 1.28f;
constexpr uint8_t kFadePerMove = 3;
constexpr float kDripDistance = 35;

// Uniform in [lo, hi], from one 32-bit draw.
float between(float lo, float hi) {
  const double fraction = eng::engine().random().next() / 4294967295.0;
  return lo + float(fraction) * (hi - lo);
}

// The 12 x 12 square the soap and the shower must touch: it starts 3 below and left of the centre.
eng::Rect washSpot(eng::Vec2 centre) {
  return {centre.x - 3, centre.y - 3, 12, 12};
}
}  // namespace

eng::Vec2 MehndiStage::bubbleCentre(const SamplePoint& p) {
  const eng::Rect box = p.bubble->boundingBox();
  return {box.midX(), box.midY()};
}

void MehndiStage::Bubble_create() {
  for (const eng::Vec2 at : config_.samplePoints) {
    SamplePoint point;
    // Each bubble pulses at its own pace, drawn once; it moves while hidden, so it shows alive.
    point.bubble = createSprite(this, "LMV_Soap_Bubble.png", at);
    point.bubble->setVisible(false);
    const float grow = between(0.7f, 1.0f), shrink = between(0.7f, 1.0f);
    const float big = between(1.1f, 1.2f), small = between(0.9f, 1.0f);
    point.bubble->run(forever(sequence(scaleTo(grow, big), scaleTo(shrink, small))));

    point.drop = createSprite(this, "Drop.png", at);
    point.drop->setVisible(false);
    const float fall = between(0.6f, 1.0f);
    point.drop->run(forever(sequence(scaleTo(0.2f, 1.0f), moveBy(fall, {0, -kDripDistance}),
                                     scaleTo(0, 0), moveBy(0, {0, kDripDistance}))));
    points_.push_back(point);
  }
}

void MehndiStage::Soap_Method_Move() {
  const eng::Rect soap = holder_->boundingBox();
  for (SamplePoint& p : points_) {
    if (p.bubble->visible() || !soap.intersects(washSpot(bubbleCentre(p)))) continue;
    // One rub sound per 1.28 s however many bubbles rise.
    if (startSoundGuard("Soap_Rub.mp3", kSoapSoundGuard)) bubbleParticles_->reset();
    p.bubble->setVisible(true);
    ++counter(activeTool_);
  }
  if (reachedThreshold(activeTool_)) completeTool(activeTool_);
}

eng::Sprite* MehndiStage::rinsedPicture(int tool) const {
  if (tool == 2) return dust_;
  if (tool == 5) return cream_;
  return nullptr;
}

void MehndiStage::Shower_Method_Move() {
  if (eng::Sprite* rinsed = rinsedPicture(activeTool_); rinsed && rinsed->opacity() > 0)
    rinsed->setOpacity(uint8_t(rinsed->opacity() - kFadePerMove));

  // The spray falls below and to the left of the shower head.
  const eng::Rect head = holder_->boundingBox();
  const eng::Rect spray{head.minX() - 70, head.midY() - 70, 100, 100};
  for (SamplePoint& p : points_) {
    if (p.drop->visible() || !spray.intersects(washSpot(bubbleCentre(p)))) continue;
    p.bubble->setVisible(false);
    p.drop->setVisible(true);
    ++counter(activeTool_);
    eng::logf(eng::LogLevel::Debug, "mehndi", "Tool_Done[%d]=%d", activeTool_,
              toolCounter(activeTool_));
  }
  if (reachedThreshold(activeTool_)) completeTool(activeTool_);
}

void MehndiStage::Towel_Method_Move() {
  const eng::Rect held = holder_->boundingBox();
  const eng::Rect towel{held.midX() - 35, held.midY() - 35, 50, 50};
  for (SamplePoint& p : points_) {
    if (!p.drop->visible() || !towel.intersects(p.drop->boundingBox())) continue;
    p.drop->setVisible(false);
    ++counter(activeTool_);
  }
  if (reachedThreshold(activeTool_)) completeTool(activeTool_);
}
