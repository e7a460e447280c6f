// The stage as a whole: what is built, the tool groups, the touch phases, the end of a stroke,
// the completion of each tool and the end of the stage.
#include "scenes/mehndi/mehndi_stage.h"

#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"
#include "scenes/kit/numbered_picture.h"

using namespace mehndi;
using namespace eng::act;

namespace {
constexpr const char* kViewDoneKey = "View_Done";
constexpr float kFirstGroupDelay = 1.0f;
constexpr float kFlyBackSeconds = 0.2f;
constexpr float kAfterCompletion = 0.3f;
constexpr float kBeforeNextGroup = 1.0f;
constexpr float kBeforeSettingPanel = 1.0f;
}  // namespace

// The configuration is kept by reference, so it must outlive the stage. Both mark sets are built
// from the same samplePoints, so index i means the same point in wash_, paint_ and, once
// Bubble_create has run, looks_.
MehndiStage::MehndiStage(const MehndiConfig& config)
    : DispatchGated({.name = config.name, .back = config.back, .panelGlobal = config.panelGlobal}),
      config_(config),
      wash_(config.samplePoints, Wash::Dusty),
      paint_(config.samplePoints, Paint::Bare) {
  // Tools count from 1 and the threshold rows from 0: tool 1 takes row 0, tool 9 row 8.
  for (int k = 1; k <= kToolCount; ++k) tally(k).needed = config.toolThresholds[size_t(k - 1)];
}

void MehndiStage::build() {
  if (auto panel = SettingPanel::make()) settingPanel = addChild(std::move(panel), 10);

  background_ = createSprite(this, "HMV_Bg.png", screenCentre());
  createSprite(this, config_.pillow.picture, config_.pillow.at);
  limb_ = createSprite(this, config_.limb.picture, config_.limb.at);
  tray_ = createSprite(this, "MD_Panel.png", {384, 0}, config_.trayZ);
  dust_ = createSprite(this, config_.dust.picture, config_.dust.at);
  cream_ = createSprite(this, config_.cream.picture, config_.cream.at);
  cream_->setVisible(false);
  tools_.build(*this, config_.toolZ);
  buildDesignStrip();
  design_ = createSprite(this, kit::numberedPicture(config_.designPicture, chosenDesign_),
                         config_.designAt);
  design_->setVisible(false);
  Bubble_create();
  if (config_.bangles.picture) createSprite(this, config_.bangles.picture, config_.bangles.at, 1);
  held_.build(*this);
  buildCoverLayer();

  // Runs on the stage and not on background_, whose running actions make touchBegan ignore touches
  // and are all stopped by Tool_End.
  run(sequence(delay(kFirstGroupDelay), call([this] { Tool_Entry_Exit(step_); })));
}

void MehndiStage::Tool_Entry_Exit(Step step) {
  tools_.hideAll();
  switch (step) {
    case Step::Washing:
      tools_.popIn(Step::Washing);
      break;
    case Step::Creaming:
      cream_->setVisible(true);
      strip_->setPosition(config_.strip.duringCream);
      tray_->setVisible(true);
      tools_.popIn(Step::Creaming);
      // The copy of the bare limb hides the cream just made visible, until the strokes erase it.
      cover_->capture({limb_});
      break;
    case Step::Choosing:
      bringStripIn();
      break;
    case Step::Drawing:
      design_->setVisible(true);
      // A fresh copy is needed here because completing the cream cleared the cover; without it the
      // whole design would show before the cone touched it.
      cover_->capture({limb_});
      strip_->setPosition(config_.strip.duringDrawing);
      tray_->setVisible(true);
      tools_.popIn(Step::Drawing);
      break;
  }
}

// --- touches

bool MehndiStage::touchBegan(const eng::Touch&) {
  // The background carries the sound guards and the delayed step changes.
  if (background_->runningActions() > 0 || held_.held() || held_.flyingHome()) return true;
  const int k = tools_.usableAt(touchPoint);
  if (k == 0) return true;
  Tap_Sound();
  // The held sprite stands in for the tray's one until Tool_End brings that back.
  tool(k)->setVisible(false);
  held_.pickUp(k, touchPoint);
  return true;
}

void MehndiStage::touchMoved(const eng::Touch&) {
  if (!held_.held()) return;
  held_.follow(touchPoint);
  switch (toolLook(held_.tool()).role) {
    case ToolRole::Soap:
      return Soap_Method_Move();
    case ToolRole::Shower:
      return Shower_Method_Move();
    case ToolRole::Towel:
      return Towel_Method_Move();
    case ToolRole::Cream:
      // The cream only erases along the stamps and counts by the held tube's box, while the cone
      // counts at the stamps themselves.
      Smooth_Move(touchPoint);
      return Cream_Move();
    case ToolRole::Cone:
      return Cone_Move(Smooth_Move(touchPoint));
    case ToolRole::Dryer:
      return Dryer_Move();
  }
}

void MehndiStage::touchEnded(const eng::Touch&) {
  // A tool that completed in mid-stroke is already put back. Ending it again here would stop the
  // delayed steps completeTool left on background_, and the next tool would never be enabled.
  if (held_.held()) Tool_End();
}

void MehndiStage::Tool_End() {
  background_->stopAllActions();  // ends a running sound guard
  held_.putBack(kFlyBackSeconds);
  tools_.showAfter(held_.tool(), kFlyBackSeconds);
}

// --- completion

void MehndiStage::count(int newlyCounted) {
  kit::Tally& t = tally(held_.tool());
  t.add(newlyCounted);
  // This runs inside touchMoved, so a tool completes while the finger is still down.
  if (t.reached()) completeTool(held_.tool());
}

void MehndiStage::celebrateTool(int t) {
  rewardStep(this, config_.toolParticleAt[size_t(t - 1)]);
}

void MehndiStage::hideAllDrops() {
  for (const PointLook& p : looks_) p.drop->setVisible(false);
  // Points the shower never reached become Dry too, so the next shower, which accepts Dry, can
  // count every point again.
  wash_.markAll(Wash::Dry);
}

eng::Sprite* MehndiStage::rinsedPicture(Rinse rinse) const {
  if (rinse == Rinse::Dust) return dust_;
  if (rinse == Rinse::Cream) return cream_;
  // DriedPaste has no picture to fade: completeTool swaps the design's picture instead.
  return nullptr;
}

void MehndiStage::completeTool(int t) {
  const ToolLook& look = toolLook(t);
  if (look.role == ToolRole::Dryer) return completeDryer();
  // The cream and the cone reveal everything under the cover at once.
  if (look.role == ToolRole::Cream || look.role == ToolRole::Cone) cover_->clear();
  // Must come before the sequence below is run, since Tool_End stops everything on background_.
  Tool_End();

  // Washing tools reward at once; the others once the next tool is enabled.
  const bool rewardNow = look.role == ToolRole::Shower || look.role == ToolRole::Towel;
  if (look.role == ToolRole::Shower) {
    // Finishes the fade, which takes only 3 off the opacity per move: ten moves bring 200 down to
    // 170.
    if (eng::Sprite* rinsed = rinsedPicture(look.rinses)) rinsed->setOpacity(0);
    if (look.rinses == Rinse::DriedPaste)
      design_->setPicture(kit::numberedPicture(config_.redDesignPicture, chosenDesign_));
  }
  if (look.role == ToolRole::Towel) {
    hideAllDrops();
    // Tool 3 leads from Washing (1) to Creaming (2), tool 6 from Creaming to Choosing (3).
    step_ = stepAfter(step_);
  }
  if (rewardNow) celebrateTool(t);

  std::vector<eng::ActionPtr> after;
  after.push_back(delay(kAfterCompletion));
  after.push_back(call([this, t, rewardNow] {
    tools_.greyOut(t);
    tools_.enable(t + 1);
    if (!rewardNow) celebrateTool(t);
  }));
  if (look.role == ToolRole::Towel) {
    after.push_back(delay(kBeforeNextGroup));
    // Captures the step already advanced above; the new group arrives 0.3 + 1.0 = 1.3 s after the
    // towel completes.
    after.push_back(call([this, step = step_] { Tool_Entry_Exit(step); }));
  }
  background_->run(sequence(std::move(after)));
}

void MehndiStage::completeDryer() {
  // Kept by value because the delayed call below needs the number after the tool has been put
  // back.
  const int dryer = held_.tool();
  Tool_End();
  designEnd_.emplace();
  schedule(kViewDoneKey, kBeforeSettingPanel, [this] { View_Done(); });
  hideAllDrops();
  celebrateTool(dryer);
  step_ = Step::Choosing;
  // The design strip comes after 0.3 s, ahead of View_Done at 1 s. Until then the running sequence
  // keeps new touches out.
  background_->run(sequence(delay(kAfterCompletion), call([this, dryer] {
                              tools_.greyOut(dryer);
                              Tool_Entry_Exit(Step::Choosing);
                            })));
}

void MehndiStage::View_Done() {
  // Does nothing unless a dryer has completed and filled designEnd_.
  if (designEnd_) designEnd_->finish(*this, *config_.panelGlobal, config_.end);
}
