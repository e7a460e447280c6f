#include "scenes/ritual/haldi_making.h"

#include <string>
#include <utility>
#include <vector>

#include "app/appearance.h"
#include "app/effects.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"

namespace {
using eng::Vec2;

struct IngredientSpec {
  const char* picture;
  float scale;
  Vec2 home;
  // A jar shows its turmeric or milk inside and pours it out as it tilts; null for the
  // bottles, which pour a stream with the water sound.
  const char* jarContent;
  // Seconds the touch is off from the drop (0: not at all).
  float touchHold;
  Vec2 pourAt;
  float tiltSeconds;
  float fadeSeconds;
  // What the bowl's paste turns into at the end of the step, with its top showing; null keeps
  // it as it is.
  const char* pasteAfter = nullptr;
};
constexpr std::array<IngredientSpec, HaldiMaking::kIngredientCount> kIngredients{{
    {.picture = "HMK_Mainjar.png",
     .scale = 0.5f,
     .home = {83, 642},
     .jarContent = "HMK_Haldi1.png",
     .touchHold = 1.0f,
     .pourAt = {232, 483},
     .tiltSeconds = 1.0f,
     .fadeSeconds = 0.5f},
    {.picture = "HMK_Mainjar.png",
     .scale = 0.5f,
     .home = {84, 302},
     .jarContent = "HMK_Haldi2Full.png",
     .touchHold = 2.0f,
     .pourAt = {232, 483},
     .tiltSeconds = 1.0f,
     .fadeSeconds = 1.0f,
     .pasteAfter = "HMK_Haldi2.png"},
    {.picture = "HMK_PanelItem3.png",
     .scale = 1,
     .home = {705, 665},
     .jarContent = nullptr,
     .touchHold = 0,
     .pourAt = {282, 483},
     .tiltSeconds = 1.0f,
     .fadeSeconds = 0.2f},
    {.picture = "HMK_PanelItem4.png",
     .scale = 1,
     .home = {708, 320},
     .jarContent = nullptr,
     .touchHold = 0,
     .pourAt = {232, 483},
     .tiltSeconds = 0.7f,
     .fadeSeconds = 0.2f},
}};

struct StandSpec {
  Vec2 at;
  bool mirrored;
};
constexpr std::array<StandSpec, HaldiMaking::kIngredientCount> kStands{{
    {{97, 571}, false},
    {{97, 230}, false},
    {{674, 571}, true},
    {{674, 230}, true},
}};

constexpr Vec2 kBowlAt{386, 239};
constexpr Vec2 kPasteAt{383, 352}, kPasteTopAt{380, 352}, kMixtureAt{380, 332};
constexpr float kMixtureHeight = 1.3f, kMixtureFrameSeconds = 0.1f;
constexpr Vec2 kPouringAt{321, 536};
constexpr Vec2 kSpoonHome{522, 577}, kSpoonOffScreen{1519, 577};
constexpr Vec2 kJarContentAt{149, 269};
// What an ingredient or the spoon must touch to be poured or to stir.
constexpr eng::Rect kDropArea{348, 484, 50, 50};
constexpr Vec2 kBurstAt{374, 388};
// The held ingredient and spoon sit above the finger, so it does not hide them.
constexpr Vec2 kIngredientAboveFinger{0, 100}, kSpoonAboveFinger{0, 60};

constexpr int kBowlBackZ = 1, kBowlFrontZ = 4, kPasteZ = 3, kPasteTopZ = 1, kMixtureZ = 2;
constexpr int kIngredientZ = 6, kPouringIngredientZ = 1, kLastIngredientRestZ = 5;
constexpr int kJarInsideZ = -1, kPouringZ = 2, kSpoonZ = 2, kPanelZ = 10, kBurstZ = 10;
using ui::kUsable, ui::kUsedUp;
constexpr uint8_t kOpaque = 255;

constexpr float kTiltDegrees = 45, kPourHold = 0.7f, kStraightenSeconds = 0.2f;
constexpr float kHomeSeconds = 0.2f;
constexpr Vec2 kContentSpill{500, -100};
constexpr float kSpillSeconds = 1.0f, kContentFadeSeconds = 1.5f;
constexpr float kPasteWait = 0.5f, kPasteFadeSeconds = 1.0f;
constexpr float kBottleStepSeconds = 1.3f;
constexpr float kSpoonReturnSeconds = 0.3f;
constexpr Vec2 kStirStart{450, 510}, kStirLeft{380, 480}, kStirRight{450, 480};
constexpr float kStirStrokeSeconds = 1.0f, kStirSeconds = 3.0f;
constexpr float kSpoonExitSeconds = 1.0f, kSpoonExitDistance = 3000;
constexpr float kHandOverFade = 0.5f;
constexpr const char* kBottleStepKey = "pourStep";
constexpr const char* kWater = "GS_Water.mp3";
constexpr const char* kPouringFile = "pinkPouring.plist";

bool isJar(int i) {
  return kIngredients[i].jarContent != nullptr;
}

// The stream runs until it is stopped and pours opaque white, whatever its file says.
std::shared_ptr<eng::ParticleSystem> pouringStream() {
  auto config = eng::ParticleConfig::load(kPouringFile);
  if (!config) return std::make_shared<eng::ParticleSystem>();
  config->duration = -1;
  config->startColor = config->finishColor = {1, 1, 1, 1};
  config->startColorVariance = config->finishColorVariance = {};
  return eng::ParticleSystem::create(std::move(*config));
}

std::vector<std::string> mixtureFrames() {
  std::vector<std::string> frames;
  for (int k = 1; k <= 4; ++k) frames.push_back("HMK_Mixture" + std::to_string(k) + ".png");
  return frames;
}
}  // namespace

HaldiMaking::HaldiMaking()
    : Screen({.name = "HaldiMaking",
              .registerAfter = 2.0f,
              .back = BackKey::GuardedFade,
              .logTouchEnds = true}) {}

eng::Vec2 HaldiMaking::home(int i) const {
  return kIngredients[i].home;
}

void HaldiMaking::build() {
  guardNode = createSprite(this, "HMK_bg.png", screenCentre());
  if (auto panel = SettingPanel::make()) settingPanel = addChild(std::move(panel), kPanelZ);
  CreateAll();
  positionLogCount = 0;
}

void HaldiMaking::CreateAll() {
  for (const StandSpec& s : kStands)
    createSprite(this, "HMK_stand.png", s.at)->setFlipX(s.mirrored);
  createIngredients();
  createBowl();
  pouring_ = addChild(pouringStream(), kPouringZ);
  pouring_->setPosition(kPouringAt);
  pouring_->stop();
  spoon_ = createSprite(this, "HMK_spoon.png", kSpoonOffScreen, kSpoonZ);
  dropArea_ = addChild(eng::Node::create());
  dropArea_->setAnchor({0, 0});
  dropArea_->setPosition(kDropArea.origin);
  dropArea_->setContentSize(kDropArea.size);
}

void HaldiMaking::createIngredients() {
  for (int i = 0; i < kIngredientCount; ++i) {
    const IngredientSpec& row = kIngredients[i];
    Ingredient& in = ingredients_[i];
    in.sprite = createSprite(this, row.picture, ui::kParked, kIngredientZ);
    in.sprite->setScale(row.scale);
    in.sprite->setPosition(row.home);
    if (row.jarContent) {
      const eng::Size size = in.sprite->contentSize();
      in.lining = createSprite(in.sprite, "HMK_JarBack.png", {size.width / 2, size.height / 2},
                               kJarInsideZ);
      in.content = createSprite(in.sprite, row.jarContent, kJarContentAt, kJarInsideZ);
    }
    setIngredientOpacity(i, i == 0 ? kUsable : kUsedUp);
  }
}

void HaldiMaking::createBowl() {
  using namespace eng::act;
  createSprite(this, "HMK_JarBack.png", kBowlAt, kBowlBackZ);
  createSprite(this, "HMK_Mainjar.png", kBowlAt, kBowlFrontZ);
  paste_ = createSprite(this, "HMK_Haldi1.png", kPasteAt, kPasteZ);
  paste_->setOpacity(0);
  pasteTop_ = createSprite(this, "HMK_Haldi2Upper.png", kPasteTopAt, kPasteTopZ);
  pasteTop_->setOpacity(0);
  mixture_ = createSprite(this, "HMK_Mixture1.png", kMixtureAt, kMixtureZ);
  mixture_->setScaleY(kMixtureHeight);
  mixture_->setOpacity(0);
  mixture_->run(forever(frames(mixtureFrames(), kMixtureFrameSeconds)));
}

// Only the fully opaque ingredient is next; a later one under the finger wins, and the spoon
// wins over both once it rests at its place.
int HaldiMaking::pickable() const {
  int found = kNothingHeld;
  for (int i = 0; i < kIngredientCount; ++i) {
    const eng::Sprite& s = *ingredients_[i].sprite;
    if (s.opacity() == kUsable && ui::hits(s, touchPoint)) found = i;
  }
  if (ui::touchable(*spoon_, touchPoint)) found = kSpoon;
  return found;
}

bool HaldiMaking::touchBegan(const eng::Touch& t) {
  // A touch that begins while one is held means the first finger has gone: let go of it first.
  if (drag_.holding()) touchEnded(t);
  held_ = pickable();
  if (held_ == kNothingHeld) return true;
  TapButtonSound();
  if (held_ == kSpoon)
    drag_.carry(spoon_, touchPoint, touchPoint + kSpoonAboveFinger, kSpoonHome);
  else
    drag_.carry(ingredients_[held_].sprite, touchPoint, touchPoint + kIngredientAboveFinger,
                kIngredients[held_].home);
  return true;
}

// The ingredient pours, or the spoon stirs, as soon as it touches the bowl, while the finger is
// still down; the rest of the drag then moves nothing.
void HaldiMaking::touchMoved(const eng::Touch&) {
  if (!drag_.holding()) return;
  drag_.follow(touchPoint);
  eng::Sprite* s = held_ == kSpoon ? spoon_ : ingredients_[held_].sprite;
  if (!overBowl(*s)) return;
  drag_.drop();
  const int poured = std::exchange(held_, kNothingHeld);
  if (poured == kSpoon)
    stir();
  else
    pour(poured);
}

bool HaldiMaking::overBowl(const eng::Node& held) {
  const std::array<eng::Node*, 1> bowl{dropArea_};
  return drag_.placeUnder(bowl) == 0 && held.tag() != kUsedMark;
}

void HaldiMaking::pour(int i) {
  using namespace eng::act;
  const IngredientSpec& row = kIngredients[i];
  Ingredient& in = ingredients_[i];
  in.sprite->setZ(kPouringIngredientZ);
  in.sprite->setTag(kUsedMark);
  in.sprite->setPosition(row.pourAt);
  if (row.touchHold > 0) HoldTouchOFF(row.touchHold);

  if (isJar(i)) {
    in.sprite->run(sequence(rotateTo(row.tiltSeconds, kTiltDegrees), delay(kPourHold),
                            fadeTo(row.fadeSeconds, kUsedUp), rotateTo(kStraightenSeconds, 0),
                            moveTo(kHomeSeconds, row.home)));
    in.content->run(together(moveBy(kSpillSeconds, kContentSpill), fadeOut(kContentFadeSeconds)));
    in.lining->setOpacity(kUsedUp);
    paste_->run(sequence(delay(kPasteWait), fadeTo(kPasteFadeSeconds, kOpaque),
                         call([this, i] { endStep(i); })));
    return;
  }
  in.sprite->run(sequence(rotateTo(row.tiltSeconds, kTiltDegrees), call([this] { startPouring(); }),
                          delay(kPourHold), fadeTo(row.fadeSeconds, kUsedUp),
                          rotateTo(kStraightenSeconds, 0), moveTo(kHomeSeconds, row.home)));
  schedule(kBottleStepKey, kBottleStepSeconds, [this, i] { endStep(i); });
}

void HaldiMaking::endStep(int i) {
  using namespace eng::act;
  const IngredientSpec& row = kIngredients[i];
  if (!isJar(i)) stopPouring();
  if (row.pasteAfter) paste_->setPicture(row.pasteAfter);
  if (i == kIngredientCount - 1) ingredients_[i].sprite->setZ(kLastIngredientRestZ);
  rewardStep(this, kBurstAt, kBurstZ);
  if (row.pasteAfter) pasteTop_->setOpacity(kOpaque);
  if (i + 1 < kIngredientCount)
    setIngredientOpacity(i + 1, kUsable);
  else
    spoon_->run(moveTo(kSpoonReturnSeconds, kSpoonHome));
}

// A jar's inside shows as opaque as the jar.
void HaldiMaking::setIngredientOpacity(int i, uint8_t opacity) {
  for (eng::Sprite* s : {ingredients_[i].sprite, ingredients_[i].lining, ingredients_[i].content})
    if (s) s->setOpacity(opacity);
}

void HaldiMaking::startPouring() {
  waterSound_ = eng::engine().audio().playEffect(kWater, /*loop=*/true);
  pouring_->reset();
}

void HaldiMaking::stopPouring() {
  pouring_->stop();
  if (waterSound_ != 0) eng::engine().audio().stopEffect(waterSound_);
  waterSound_ = 0;
}

void HaldiMaking::stir() {
  using namespace eng::act;
  spoon_->setTag(kUsedMark);
  spoon_->setPosition(kStirStart);
  spoon_->run(forever(
      sequence(moveTo(kStirStrokeSeconds, kStirLeft), moveTo(kStirStrokeSeconds, kStirRight))));
  paste_->run(fadeTo(kStirSeconds, 0));
  pasteTop_->run(fadeTo(kStirSeconds, 0));
  mixture_->run(sequence(fadeTo(kStirSeconds, kOpaque), call([this] { pasteDone(); })));
}

// The application fades in while the spoon leaves and the burst rises.
void HaldiMaking::pasteDone() {
  using namespace eng::act;
  spoon_->stopAllActions();
  mixture_->stopAllActions();
  spoon_->run(moveTo(kSpoonExitSeconds, kSpoonHome + Vec2{kSpoonExitDistance, 0}));
  PhaseBurst(this, kBurstZ);
  AppriciationSound(this);
  eng::engine().replaceScene(makeHandOverScene(whichLevel), kHandOverFade);
}

// A spoon let go glides back to its place; an ingredient jumps straight home.
void HaldiMaking::touchEnded(const eng::Touch&) {
  if (drag_.holding()) drag_.sendHome(held_ == kSpoon ? kSpoonReturnSeconds : 0);
  held_ = kNothingHeld;
}
