#include "scenes/ritual/haldi.h"

#include <array>

#include "app/appearance.h"
#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"
#include "scenes/ritual/haldi_points.h"

namespace {
using eng::Vec2;
using Paint = Haldi::Paint;

// The cover spans the design area, where the bride stands.
constexpr eng::Size kScreen{768, 1024};

using haldi::kBrideAt, haldi::kCheckpoints, haldi::kTurmericAt;
static_assert(kCheckpoints.size() == Haldi::kCheckpointCount);

// The bowl stands in the lower-right corner, partly below the bottom edge.
constexpr Vec2 kBowlAt{665, -27}, kBowlPasteAt{662, 27}, kLeafInBowlAt{672, 73};
constexpr float kBowlScale = 0.6f, kBowlPasteScaleX = 0.6f, kBowlPasteScaleY = 1.2f;
constexpr Vec2 kLeafInHandAt{393, 549};
constexpr Vec2 kRemoverWaiting{1672, 93}, kRemoverReady{672, 223}, kRemoverGone{1672, 223};
constexpr float kBowlLeaves = 2000;
constexpr float kSlideSeconds = 1.0f;

constexpr int kBowlBackZ = 6, kBowlPasteZ = 9, kBowlFrontZ = 9, kLeafInBowlZ = 8, kRemoverZ = 8;
constexpr int kCoverZ = 3, kLeafInHandZ = 6, kPanelZ = 10, kBurstZ = 10;

// The held leaf and remover sit above the finger; the leaf paints from its top edge, 40 in
// from its right edge, the remover wipes 20 below its top edge, 80 in from its right edge.
constexpr Vec2 kAboveFinger{0, 100};
constexpr Vec2 kLeafTip{-40, 100}, kRemoverEdge{-80, 80};

constexpr uint8_t kOpaque = 255;
constexpr const char* kBrush = "brush.png";
constexpr float kPaintSoundGuard = 0.73f, kWipeSoundGuard = 0.86f;
constexpr const char* kPaintSound = "wax liquid rub.mp3";
constexpr const char* kWipeSound = "applying_mask.mp3";

Vec2 reachFrom(const eng::Node& tool, Vec2 edge) {
  const eng::Size size = tool.contentSize();
  return {size.width / 2 + edge.x, size.height / 2 + edge.y};
}
}  // namespace

Haldi::Haldi()
    : Screen({.name = "Haldi",
              .registerAfter = 2.0f,
              .back = BackKey::GuardedFade,
              .logTouchEnds = true}),
      checkpoints_(kCheckpoints, Paint::Bare),
      brushBlend_(eng::kBlendEraseByColor) {}

void Haldi::build() {
  guardNode = createSprite(this, "HMK_bg.png", screenCentre());
  createBowl();
  remover_ = createSprite(this, "H_haldiremover.png", kRemoverWaiting, kRemoverZ);
  bride_ = createSprite(this, "H_girl.png", kBrideAt);

  cover_ = addChild(kit::CoverLayer::create(kScreen, {.picture = kBrush}), kCoverZ);
  cover_->setPosition(screenCentre());
  // The cover paints with the placeholder where the brush can't be read; the marks follow it.
  brushSize_ = eng::engine().assets().pictureOrPlaceholder(kBrush)->size();

  turmeric_ = createSprite(this, "H_haldi.png", kTurmericAt);
  turmeric_->setOpacity(0);
  leafInHand_ = createSprite(this, "H_lefe.png", kLeafInHandAt, kLeafInHandZ);
  leafInHand_->setVisible(false);
  if (auto panel = SettingPanel::make()) settingPanel = addChild(std::move(panel), kPanelZ);
  positionLogCount = 1;
}

// The paste from the first half, with the leaf lying in it.
void Haldi::createBowl() {
  bowlBack_ = createSprite(this, "HMK_JarBack.png", kBowlAt, kBowlBackZ);
  bowlBack_->setScale(kBowlScale);
  bowlPaste_ = createSprite(this, "HMK_Mixture4.png", kBowlPasteAt, kBowlPasteZ);
  bowlPaste_->setScaleX(kBowlPasteScaleX);
  bowlPaste_->setScaleY(kBowlPasteScaleY);
  bowlFront_ = createSprite(this, "HMK_Mainjar.png", kBowlAt, kBowlFrontZ);
  bowlFront_->setScale(kBowlScale);
  leafInBowl_ = createSprite(this, "H_lefe.png", kLeafInBowlAt, kLeafInBowlZ);
  leafInBowl_->setFlipY(true);
}

void Haldi::reSetDraw() {
  cover_->clear();
  cover_->capture({guardNode, bride_, removing_ ? turmeric_ : nullptr});
}

// The leaf can be lifted only while the turmeric is not on yet, and the remover only once it
// has come to rest: a touch on the bowl as it leaves would otherwise throw away a finished
// coat and leave nothing to wipe.
bool Haldi::touchBegan(const eng::Touch&) {
  stroke_.start(touchPoint);
  if (progress_ < kApplied &&
      (ui::hits(*bowlFront_, touchPoint) || ui::hits(*leafInBowl_, touchPoint))) {
    applying_ = true;
    turmeric_->setOpacity(kOpaque);
    reSetDraw();
    return true;
  }
  if (progress_ >= kApplied && progress_ < kRemoved && ui::touchable(*remover_, touchPoint)) {
    removing_ = true;
    if (turmeric_->opacity() == kOpaque) {
      reSetDraw();
      turmeric_->setOpacity(0);
    }
  }
  return true;
}

void Haldi::touchMoved(const eng::Touch&) {
  if (applying_)
    paintMove();
  else if (removing_)
    wipeMove();
}

eng::Vec2 Haldi::reach() const {
  return applying_ ? reachFrom(*leafInHand_, kLeafTip) : reachFrom(*remover_, kRemoverEdge);
}

void Haldi::paintMove() {
  leafInBowl_->setVisible(false);
  leafInHand_->setVisible(true);
  leafInHand_->setPosition(touchPoint + kAboveFinger);
  drawTexture(reach());
  progress_ += markUnderBrush(Paint::Bare, Paint::Painted, kPaintSoundGuard, kPaintSound);
  if (progress_ == kCheckpointCount) applicationComplete();
}

void Haldi::wipeMove() {
  remover_->setPosition(touchPoint + kAboveFinger);
  drawTexture(reach());
  progress_ += markUnderBrush(Paint::Painted, Paint::Cleaned, kWipeSoundGuard, kWipeSound);
  if (progress_ == kRemoved - 1) removalComplete();
}

void Haldi::drawTexture(eng::Vec2 offset) {
  kit::CoverLayer::Pen pen(*cover_, brushBlend_);
  pen.strokeTo(stroke_, touchPoint, offset);
}

// The sound plays when a new checkpoint is reached, at most once per guard time (the bowl's
// back holds the wait).
int Haldi::markUnderBrush(Paint from, Paint to, float soundGuard, const char* sound) {
  const Vec2 at = brushPoint();
  const eng::Rect brush{at.x - brushSize_.width / 2, at.y - brushSize_.height / 2, brushSize_.width,
                        brushSize_.height};
  return checkpoints_.markUnder(
      brush, kit::Spot::centred(brushSize_), {from}, to,
      [this, soundGuard, sound](int) { playSoundUnlessBusy(bowlBack_, sound, soundGuard); });
}

void Haldi::applicationComplete() {
  using namespace eng::act;
  cover_->clear();
  rewardStep(this, screenCentre(), kBurstZ);
  progress_ = kApplied;
  putLeafBack();
  const Vec2 away = leafInBowl_->position() + Vec2{kBowlLeaves, 0};
  for (eng::Sprite* n : {leafInBowl_, bowlBack_, bowlPaste_, bowlFront_})
    n->run(moveTo(kSlideSeconds, away));
  remover_->run(moveTo(kSlideSeconds, kRemoverReady));
  brushBlend_ = eng::kBlendEraseByAlpha;
}

void Haldi::removalComplete() {
  using namespace eng::act;
  cover_->clear();
  end_.finish(*this, settingPanel, kit::EndStyle::PanelThenBurst);
  progress_ = kRemoved;
  removing_ = false;
  putLeafBack();
  remover_->run(moveTo(kSlideSeconds, kRemoverGone));
}

void Haldi::putLeafBack() {
  applying_ = false;
  leafInHand_->setVisible(false);
  leafInBowl_->setVisible(true);
}

// The coat must go on in one stroke: lifting the finger early loses it all. The half-painted
// cover stays until the leaf is lifted again, which copies the clean bride afresh.
void Haldi::touchEnded(const eng::Touch&) {
  if (!applying_) return;
  progress_ = 0;
  putLeafBack();
  checkpoints_.markAll(Paint::Bare);
}
