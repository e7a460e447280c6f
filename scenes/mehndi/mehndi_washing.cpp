// The sample points with their foam bubbles and water drops, and the three washing tools: the
// soap raises a bubble on each point, the shower turns bubbles into drops and rinses the dust or
// the cream off, the towel wipes the drops.
#include "app/effects.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "scenes/mehndi/mehndi_stage.h"

using namespace mehndi;
using namespace eng::act;

namespace {
constexpr float kSoapSoundGuard = 1.28f;
constexpr uint8_t kFadePerMove = 3;
constexpr float kDripDistance = 35;
// The square the soap and the shower must touch: it starts 3 below and left of the point.
constexpr kit::Spot kWashSpot{{-3, -3}, {12, 12}};

// Uniform in [lo, hi], from one 32-bit draw.
float between(float lo, float hi) {
  const double fraction = eng::engine().random().next() / 4294967295.0;
  return lo + float(fraction) * (hi - lo);
}
}  // namespace

void MehndiStage::Bubble_create() {
  for (const eng::Vec2 at : config_.samplePoints) {
    PointLook point;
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
    looks_.push_back(point);
  }
}

void MehndiStage::Soap_Method_Move() {
  const int foamed = wash_.markUnder(held_.box(), kWashSpot, {Wash::Dusty}, Wash::Foamed,
                                     [this](int i) { bubble(i)->setVisible(true); });
  // One rub sound per 1.28 s however many bubbles rise.
  if (foamed > 0 && playSoundUnlessBusy(background_, "Soap_Rub.mp3", kSoapSoundGuard)) held_.foam();
  count(foamed);
}

void MehndiStage::Shower_Method_Move() {
  if (eng::Sprite* rinsed = rinsedPicture(toolLook(held_.tool()).rinses);
      rinsed && rinsed->opacity() > 0)
    rinsed->setOpacity(uint8_t(rinsed->opacity() - kFadePerMove));

  // The spray falls below and to the left of the shower head; it wets every point without a
  // drop, foamed or not.
  const eng::Rect head = held_.box();
  const eng::Rect spray{head.minX() - 70, head.midY() - 70, 100, 100};
  const int wetted = wash_.markUnder(spray, kWashSpot, {Wash::Dusty, Wash::Foamed, Wash::Dry},
                                     Wash::Wet, [this](int i) {
                                       bubble(i)->setVisible(false);
                                       drop(i)->setVisible(true);
                                     });
  if (wetted > 0)
    eng::logf(eng::LogLevel::Debug, "mehndi", "Tool_Done[%d]=%d", held_.tool(),
              toolCounter(held_.tool()) + wetted);
  count(wetted);
}

void MehndiStage::Towel_Method_Move() {
  const eng::Rect held = held_.box();
  const eng::Rect towel{held.midX() - 35, held.midY() - 35, 50, 50};
  // A dripping drop is wiped where it hangs now.
  count(wash_.markUnderSpots(
      towel, [this](int i) { return drop(i)->boundingBox(); }, {Wash::Wet}, Wash::Dry,
      [this](int i) { drop(i)->setVisible(false); }));
}
