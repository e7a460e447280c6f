// The stage as a whole: what is built, the tool tray and its groups, the touch phases, the end
// of a stroke, the completion of each tool and the end of the stage.
#include "scenes/mehndi/mehndi_stage.h"

#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"
#include "scenes/mehndi/mehndi_tools.h"

using namespace mehndi;
using namespace eng::act;

namespace {
constexpr eng::Color3 kGreyedOut{100, 100, 100};
constexpr const char* kViewDoneKey = "View_Done";
constexpr float kFirstGroupDelay = 1.0f;
constexpr float kFlyBackSeconds = 0.2f;
constexpr float kAfterCompletion = 0.3f;
constexpr float kBeforeNextGroup = 1.0f;
constexpr float kBeforeSettingPanel = 1.0f;
constexpr int kGroupSize = 3;
constexpr float kPopInStagger = 0.25f, kPopInSeconds = 0.2f;
// The cone is held tilted and above the finger, so the finger does not hide its tip.
constexpr float kConeTilt = 30;
constexpr eng::Vec2 kConeAboveFinger{0, 110};
}  // namespace

MehndiStage::MehndiStage(const MehndiConfig& config)
    : DispatchGated({.name = config.name, .back = config.back, .stage = config.stage}),
      config_(config) {}

void MehndiStage::build() {
  if (auto panel = SettingPanel::make()) settingPanel = addChild(std::move(panel), 10);

  background_ = createSprite(this, "HMV_Bg.png", screenCentre());
  createSprite(this, config_.pillow.picture, config_.pillow.at);
  limb_ = createSprite(this, config_.limb.picture, config_.limb.at);
  tray_ = createSprite(this, "MD_Panel.png", {384, 0}, config_.trayZ);
  dust_ = createSprite(this, config_.dust.picture, config_.dust.at);
  cream_ = createSprite(this, config_.cream.picture, config_.cream.at);
  cream_->setVisible(false);
  buildTools();
  buildDesignStrip();
  design_ =
      createSprite(this, numberedPicture(config_.designPicture, chosenDesign_), config_.designAt);
  design_->setVisible(false);
  Bubble_create();
  if (config_.bangles.picture) createSprite(this, config_.bangles.picture, config_.bangles.at, 1);
  buildHolder();
  buildCoverLayer();

  run(sequence(delay(kFirstGroupDelay), call([this] { Tool_Entry_Exit(step_); })));
}

void MehndiStage::buildTools() {
  for (int k = 1; k <= kToolCount; ++k) {
    const ToolLook& look = toolLook(k);
    eng::Sprite* t = createSprite(this, look.trayPicture, look.trayAt, config_.toolZ);
    t->setVisible(false);
    t->setColor(kGreyedOut);
    tools_[k - 1] = t;
  }
  enable(1);
}

void MehndiStage::buildHolder() {
  holder_ = addChild(eng::Sprite::create(), 5);
  // The foam and the spray move with the held tool; the spray comes out behind it.
  auto bubbles = eng::ParticleSystem::create("Bubble_Particle.plist");
  bubbles->setScale(1.5f);
  bubbles->setPosition({30, 30});
  bubbles->stop();
  bubbleParticles_ = holder_->addChild(std::move(bubbles));
  auto spray = eng::ParticleSystem::create("Shower_Particle.plist");
  spray->setPosition({20, 200});
  spray->stop();
  showerParticles_ = holder_->addChild(std::move(spray), -1);
}

// --- the tray

void MehndiStage::Tool_Entry_Exit(int step) {
  for (eng::Sprite* t : tools_) {
    t->stopAllActions();
    t->setVisible(false);
    t->setScale(0);  // a tool at scale 0 cannot be hit
  }
  switch (step) {
    case 1:
      popIn(1);
      break;
    case 2:
      cream_->setVisible(true);
      strip_->setPosition(config_.strip.duringCream);
      tray_->setVisible(true);
      popIn(4);
      captureLimb();
      break;
    case 3:
      bringStripIn();
      break;
    case 4:
      design_->setVisible(true);
      captureLimb();
      strip_->setPosition(config_.strip.duringDrawing);
      tray_->setVisible(true);
      popIn(7);
      break;
    default:
      break;
  }
}

void MehndiStage::popIn(int firstTool) {
  for (int i = 0; i < kGroupSize; ++i) {
    eng::Sprite* t = tool(firstTool + i);
    t->setVisible(true);
    t->run(sequence(delay(kPopInStagger * float(i)), call([] { PlaySound("Button_Scale.mp3"); }),
                    scaleTo(kPopInSeconds, 1.0f)));
  }
}

void MehndiStage::greyOut(int t) {
  tool(t)->setColor(kGreyedOut);
}
void MehndiStage::enable(int t) {
  if (t >= 1 && t <= kToolCount) tool(t)->setColor(eng::kWhite);
}

// --- touches

int MehndiStage::toolUnderTouch() const {
  if (holding_ || holder_->runningActions() > 0) return 0;
  for (int k = 1; k <= kToolCount; ++k) {
    const eng::Sprite* t = tool(k);
    if (t->visible() && t->color() == eng::kWhite && t->boundingBox().contains(touchPoint))
      return k;
  }
  return 0;
}

bool MehndiStage::touchBegan(const eng::Touch&) {
  // The background carries the sound guards and the delayed step changes.
  if (background_->runningActions() > 0) return true;
  if (const int k = toolUnderTouch()) pickUp(k);
  return true;
}

void MehndiStage::pickUp(int k) {
  Tap_Sound();
  activeTool_ = k;
  const ToolLook& look = toolLook(k);
  tool(k)->setVisible(false);
  holder_->setVisible(true);
  holder_->setPicture(look.heldPicture);
  holder_->setPosition(touchPoint);
  const bool cone = look.role == ToolRole::Cone;
  holder_->setFlipX(cone);
  holder_->setRotation(cone ? kConeTilt : 0);
  holding_ = true;
  if (look.role == ToolRole::Shower) {
    loopedSoundId_ = eng::engine().audio().playEffect("Shower.mp3", true);
    showerParticles_->reset();
  } else if (rubsLikeATowel(look.role)) {
    loopedSoundId_ = eng::engine().audio().playEffect("Towel_rub.mp3", true);
  }
}

void MehndiStage::touchMoved(const eng::Touch& touch) {
  if (!holding_) return;
  const ToolRole role = toolLook(activeTool_).role;
  if (role == ToolRole::Cream) {
    Smooth_Move(touch.gl, touch.previousGl);
    Cream_Move();
    return;
  }
  holder_->setPosition(role == ToolRole::Cone ? touchPoint + kConeAboveFinger : touchPoint);
  switch (role) {
    case ToolRole::Soap:
      Soap_Method_Move();
      break;
    case ToolRole::Shower:
      Shower_Method_Move();
      break;
    case ToolRole::Towel:
      Towel_Method_Move();
      break;
    case ToolRole::Cone:
      Smooth_Move(touch.gl, touch.previousGl);
      Cone_Move();
      break;
    case ToolRole::Dryer:
      Dryer_Move();
      break;
    case ToolRole::Cream:
      break;
  }
}

void MehndiStage::touchEnded(const eng::Touch&) {
  if (holding_) Tool_End();
}

bool MehndiStage::startSoundGuard(const char* sound, float seconds) {
  if (background_->runningActions() > 0) return false;
  background_->run(delay(seconds));
  PlaySound(sound);
  return true;
}

void MehndiStage::Tool_End() {
  bubbleParticles_->stop();
  showerParticles_->stop();
  background_->stopAllActions();  // ends a running sound guard
  eng::engine().audio().stopEffect(loopedSoundId_);
  holder_->run(sequence(moveTo(kFlyBackSeconds, toolLook(activeTool_).trayAt), hide()));
  tool(activeTool_)->run(sequence(delay(kFlyBackSeconds), show()));
  holding_ = false;
}

// --- completion

bool MehndiStage::reachedThreshold(int t) const {
  return toolCounter(t) >= config_.toolThresholds[t - 1];
}

void MehndiStage::celebrateTool(int t) {
  AppriciationSound(this);
  ToolBurst(this, config_.toolParticleAt[t - 1]);
}

void MehndiStage::hideAllDrops() {
  for (SamplePoint& p : points_) p.drop->setVisible(false);
}

void MehndiStage::completeTool(int t) {
  const ToolRole role = toolLook(t).role;
  if (role == ToolRole::Dryer) return completeDryer();
  // The cream and the cone reveal everything under the cover at once.
  if (role == ToolRole::Cream || role == ToolRole::Cone) cover_->clear();
  Tool_End();

  // Washing tools reward at once; the others once the next tool is enabled.
  const bool rewardNow = role == ToolRole::Shower || role == ToolRole::Towel;
  if (role == ToolRole::Shower) {
    if (eng::Sprite* rinsed = rinsedPicture(t)) rinsed->setOpacity(0);
    if (t == 8) design_->setPicture(numberedPicture(config_.redDesignPicture, chosenDesign_));
  }
  if (role == ToolRole::Towel) {
    hideAllDrops();
    ++step_;
  }
  if (rewardNow) celebrateTool(t);

  std::vector<eng::ActionPtr> after;
  after.push_back(delay(kAfterCompletion));
  after.push_back(call([this, t, rewardNow] {
    greyOut(t);
    enable(t + 1);
    if (!rewardNow) celebrateTool(t);
  }));
  if (role == ToolRole::Towel) {
    after.push_back(delay(kBeforeNextGroup));
    after.push_back(call([this, step = step_] { Tool_Entry_Exit(step); }));
  }
  background_->run(sequence(std::move(after)));
}

void MehndiStage::completeDryer() {
  Tool_End();
  finished_ = true;
  schedule(kViewDoneKey, kBeforeSettingPanel, [this] { View_Done(); });
  hideAllDrops();
  celebrateTool(9);
  step_ = 3;
  background_->run(sequence(delay(kAfterCompletion), call([this] {
                              greyOut(9);
                              Tool_Entry_Exit(3);
                            })));
}

void MehndiStage::View_Done() {
  if (!finished_) return;
  if (config_.celebrateAtEnd) {
    PhaseBurst(this);
    AppriciationSound(this);
  }
  finished_ = false;
  if (settingPanel) settingPanel->openSettingPanel();
}
