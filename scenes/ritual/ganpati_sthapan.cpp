#include "scenes/ritual/ganpati_sthapan.h"

#include <string>
#include <vector>

#include "app/appearance.h"
#include "app/effects.h"
#include "app/game_state.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "menus/setting_panel.h"
#include "scenes/kit/drop_places.h"
#include "scenes/kit/numbered_picture.h"
#include "scenes/kit/tool_relay.h"

namespace {
using Offering = Ganpati_Sthapan::Offering;
constexpr int kToolCount = Ganpati_Sthapan::kToolCount;
constexpr int kAllPlaced = Ganpati_Sthapan::kAllPlaced;
constexpr int kNotPlaced = Ganpati_Sthapan::kNotPlaced, kPlaced = Ganpati_Sthapan::kPlaced,
              kOffered = Ganpati_Sthapan::kOffered, kPassedOn = Ganpati_Sthapan::kPassedOn;

// Tools wait off screen to the left and slide 500 in to the tray's spot at the lower left.
constexpr eng::Vec2 kToolWaiting{-400, 80};
constexpr eng::Vec2 kToolSlide{500, 0};
constexpr eng::Vec2 kToolInTray = kToolWaiting + kToolSlide;
constexpr eng::Vec2 kToolHint{118, 50};
constexpr float kToolHintDelay = 0.5f;

constexpr std::array<eng::Vec2, kToolCount> kUses{{
    {377.86f, 543.66f},  // the idol
    {377.86f, 143.54f},  // the rangoli
    {143.36f, 318.18f},  // the kalash, lifted later as an offering
    {378.88f, 186.72f},  // the aarti plate
    {717.82f, 389.18f},  // the incense sticks
    {514.05f, 227.98f},  // the diya
    {593.92f, 119.56f},  // the bananas, offered later
    {676.86f, 224.14f},  // the ladoos, offered first
    {203.78f, 125.31f},  // the flowers
    {230.40f, 232.78f},  // the coconut
}};
constexpr int kPlateUse = 4, kIncenseUse = 5, kDiyaUse = 6;
// The three incense sticks' tips, in the incense picture's own coordinates.
constexpr std::array<eng::Vec2, 3> kIncenseTips{{{10, 170}, {30, 170}, {50, 170}}};
// A tool counts as placed once its held picture reaches this square round its place's centre.
constexpr float kDropZoneSide = 30;

// Each offering is lifted from the use picture it stands on and is ready while the gate use
// picture carries the gate mark: each one passes the turn on to the next.
struct OfferingSpec {
  const char* picture;
  eng::Vec2 place;
  int source;
  int gate, gateMark;
};
constexpr std::array<OfferingSpec, Ganpati_Sthapan::kOfferingCount> kOfferings{{
    {"GS_Use_Ladu.png", {433.15f, 276.92f}, 8, 8, kPlaced},
    {"GS_Use_Banana.png", {344.06f, 283.63f}, 7, 8, kOffered},
    {"GS_Use_Kalsh.png", {259.07f, 302.82f}, 3, 7, kOffered},
}};
// The plate is tapped once the kalash is offered.
constexpr int kAartiGate = 3;

constexpr std::array<eng::Vec2, Ganpati_Sthapan::kRingPoints> kPlateRing{{
    {364.54f, 321.06f},
    {210.94f, 393.98f},
    {173.06f, 497.61f},
    {251.90f, 597.40f},
    {381.95f, 605.07f},
    {508.93f, 572.45f},
    {562.18f, 471.70f},
    {531.46f, 342.17f},
}};
constexpr int kAartiRounds = 2;
constexpr float kPlateStepSeconds = 0.3f, kAartiToFlowers = 6.0f;
constexpr int kPlateZ = 2;

constexpr eng::Vec2 kCarpetAt{381.95f, 330.65f};
constexpr eng::Vec2 kTilakAt{371.71f, 673.20f};
constexpr float kTilakScale = 1.05f;
// The hand waits off screen to the right and sweeps in to the idol's forehead and out again to
// the left, far enough out on both sides not to be seen beside the layout in a landscape window.
constexpr eng::Vec2 kHandAt{1202.43f, 595.48f};
constexpr eng::Vec2 kHandSweep{-800, 0};
constexpr float kHandWait = 1.0f, kHandSweepSeconds = 0.4f, kHandRest = 1.0f;

constexpr eng::Vec2 kFlowersFrom{384, 1250};
constexpr int kFlowerEffects = 3, kFlowersZ = 3;

constexpr int kHintZ = 6, kPanelZ = 10, kToolZ = 1, kDraggedZ = 3, kSmokeZ = 10;
// A hint pointing at the plate stands a little below it.
constexpr eng::Vec2 kPlateHintDrop{0, -25};
constexpr float kSourceHintDelay = 0.5f, kPlateHintDelay = 0.2f;
// A place waiting for the held picture blinks back to this grey.
constexpr eng::Color3 kBlinkLight{150, 150, 150};
constexpr float kPopSeconds = 0.1f, kPopScale = 1.1f;
constexpr float kReturnSeconds = 0.2f;
constexpr const char* kViewDoneKey = "View_Done";

std::string toolPicture(int k) {
  return kit::numberedPicture("GS_Tool_%d.png", k);
}
std::string usePicture(int k) {
  return kit::numberedPicture("GS_Tool_Use_%d.png", k);
}
}  // namespace

Ganpati_Sthapan::Ganpati_Sthapan()
    : Screen({.name = "Ganpati_Sthapan", .back = BackKey::Leave, .logTouchEnds = true}) {}

void Ganpati_Sthapan::build() {
  using namespace eng;
  hint_ = addChild(HintAnimation::make(), kHintZ);
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  createSprite(this, "GS_Bg.png", screenCentre());
  createSprite(this, "GS_Carpet.png", kCarpetAt);
  buildTools();
  buildUses();
  for (int o = 0; o < kOfferingCount; ++o) {
    places_[o] = createSprite(this, kOfferings[o].picture, kOfferings[o].place);
    places_[o]->setVisible(false);
  }
  tilak_ = createSprite(this, "GS_Tilak.png", kTilakAt);
  tilak_->setScale(kTilakScale);
  tilak_->setVisible(false);
  hand_ = createSprite(this, "GS_Hand.png", kHandAt);
  dragged_ = addChild(Sprite::create(), kDraggedZ);
  drag_.setHeld(dragged_);
  positionLogCount = 1;

  Tool_Entry_Exit(1);
  // This stage squeezes its height in either orientation.
  if (isIphone5) setScaleY(kWideSqueeze);
}

void Ganpati_Sthapan::buildTools() {
  for (int k = 1; k <= kToolCount; ++k)
    tools_[k - 1] = createSprite(this, toolPicture(k), kToolWaiting, kToolZ);
}

// The incense and the diya smoke from the start; it shows once they are placed.
void Ganpati_Sthapan::buildUses() {
  for (int k = 1; k <= kToolCount; ++k) {
    uses_[k - 1] = createSprite(this, usePicture(k), kUses[k - 1]);
    uses_[k - 1]->setVisible(false);
  }
  for (eng::Vec2 tip : kIncenseTips) {
    auto* smoke =
        use(kIncenseUse)->addChild(eng::ParticleSystem::create("GS2Smoke1.plist"), kSmokeZ);
    smoke->setPosition(tip);
  }
  eng::Sprite* diya = use(kDiyaUse);
  auto* smoke = diya->addChild(eng::ParticleSystem::create("GS2Smoke.plist"), kSmokeZ);
  smoke->setPosition({diya->contentSize().width / 2, diya->contentSize().height});
}

void Ganpati_Sthapan::Tool_Entry_Exit(int n) {
  eng::Sprite* leaving = n == 1 ? nullptr : tool(n - 1);
  eng::Sprite* arriving = currentTool_ <= kToolCount ? tool(n) : nullptr;
  kit::relayTools(leaving, arriving, kToolSlide);
  if (arriving) hint_->ShowTapHintHand(kToolHint, 0, kToolHintDelay);
}

void Ganpati_Sthapan::Tap_Sound() {
  DispatchGated::Tap_Sound();
  hint_->HideHint();
}

bool Ganpati_Sthapan::ready(Offering o) const {
  const OfferingSpec& offering = kOfferings[o];
  return currentTool_ == kAllPlaced && use(offering.gate)->tag() == offering.gateMark;
}

Offering Ganpati_Sthapan::offeringUnderTouch() const {
  for (int o = 0; o < kOfferingCount; ++o) {
    const auto offering = Offering(o);
    if (ready(offering) && use(kOfferings[o].source)->boundingBox().contains(touchPoint))
      return offering;
  }
  return kOfferingCount;
}

bool Ganpati_Sthapan::touchBegan(const eng::Touch&) {
  if (hand_->runningActions() > 0) return true;
  if (drag_.holding() || drag_.returning()) return true;
  // Only the current tool stands in the tray; the one leaving is no longer there to take.
  if (currentTool_ <= kToolCount && ui::hits(*tool(currentTool_), touchPoint)) {
    pickTool(currentTool_);
    return true;
  }
  if (const Offering o = offeringUnderTouch(); o != kOfferingCount) {
    pickOffering(o);
    return true;
  }
  if (use(kAartiGate)->tag() == kOffered && use(kPlateUse)->boundingBox().contains(touchPoint))
    startAarti();
  return true;
}

void Ganpati_Sthapan::pickTool(int k) {
  Tap_Sound();
  selectedTool_ = k;
  heldOffering_ = kOfferingCount;
  // Home is the tool's spot in the tray, where it stands even if it was caught still sliding.
  drag_.pickUp(usePicture(k), touchPoint, touchPoint, kToolInTray);
  tool(k)->setPicture("GS_Tool_0.png");
  kit::blink(use(k), kBlinkLight);
}

void Ganpati_Sthapan::pickOffering(Offering o) {
  const OfferingSpec& offering = kOfferings[o];
  Tap_Sound();
  heldOffering_ = o;
  drag_.pickUp(offering.picture, touchPoint, touchPoint, use(offering.source)->position());
  if (o == Kalash) use(offering.source)->setVisible(false);  // lifted off its stand
  kit::blink(places_[o], kBlinkLight);
}

// Two rounds of the ring, a point every 0.3 s, each round opening with the bell, then home; the
// flowers come 6 s after the tap.
void Ganpati_Sthapan::startAarti() {
  using namespace eng::act;
  Tap_Sound();
  use(kAartiGate)->setTag(kPassedOn);
  eng::Sprite* plate = use(kPlateUse);
  plate->setZ(kPlateZ);
  std::vector<eng::ActionPtr> steps;
  for (int i = 0; i < kAartiRounds * kRingPoints; ++i) {
    const int step = i % kRingPoints + 1;
    steps.push_back(call([this, step] {
      if (step == 1) PlaySound("Aarti_Bell.mp3");  // the bell rings each round of the plate
      eng::logf(eng::LogLevel::Debug, "aarti", "Thali_Move=%d", step);
      plateStep_ = step % kRingPoints + 1;
    }));
    steps.push_back(moveTo(kPlateStepSeconds, kPlateRing[step - 1]));
  }
  steps.push_back(moveTo(kPlateStepSeconds, kUses[kPlateUse - 1]));
  plate->run(sequence(std::move(steps)));
  schedule(kViewDoneKey, kAartiToFlowers, [this] { View_Done(); });
}

eng::Rect Ganpati_Sthapan::dropZone(int k) const {
  const eng::Rect box = use(k)->boundingBox();
  return {box.midX() - kDropZoneSide / 2, box.midY() - kDropZoneSide / 2, kDropZoneSide,
          kDropZoneSide};
}

// The item lands as soon as it reaches its place, while the finger is still down.
void Ganpati_Sthapan::touchMoved(const eng::Touch&) {
  if (!drag_.holding()) return;
  drag_.follow(touchPoint);
  if (heldOffering_ == kOfferingCount) {
    const int k = selectedTool_;
    if (use(k)->tag() == kNotPlaced && dragged_->boundingBox().intersects(dropZone(k)))
      placeTool(k);
    return;
  }
  eng::Node* const place[] = {places_[heldOffering_]};
  if (drag_.placeUnder(place) == 0) offer(heldOffering_);
}

void Ganpati_Sthapan::settle(eng::Sprite* placed) {
  using namespace eng::act;
  PlaySound("Tool_Exit.mp3");
  drag_.drop();
  kit::stopBlink(placed);
  placed->setVisible(true);
  placed->run(sequence(scaleTo(kPopSeconds, kPopScale), scaleTo(kPopSeconds, 1.0f)));
  rewardStep(this, placed->position());
}

void Ganpati_Sthapan::placeTool(int k) {
  settle(use(k));
  use(k)->setTag(kPlaced);
  ++currentTool_;
  Tool_Entry_Exit(currentTool_);
  if (currentTool_ == kAllPlaced) applyTilak();
}

// The hand sweeps in, leaves the tilak on the idol's forehead and sweeps out; touches wait.
void Ganpati_Sthapan::applyTilak() {
  using namespace eng::act;
  hand_->run(sequence(delay(kHandWait), moveBy(kHandSweepSeconds, kHandSweep), call([this] {
                        tilak_->setVisible(true);
                        rewardStep(this, tilak_->position());
                      }),
                      delay(kHandRest), moveBy(kHandSweepSeconds, kHandSweep),
                      call([this] { Indication_Use(1); })));
}

void Ganpati_Sthapan::offer(Offering o) {
  const OfferingSpec& offering = kOfferings[o];
  settle(places_[o]);
  places_[o]->setTag(kPlaced);
  if (offering.gate != offering.source) use(offering.gate)->setTag(kPassedOn);
  use(offering.source)->setTag(kOffered);
  Indication_Use(o + 2);
}

void Ganpati_Sthapan::Indication_Use(int n) {
  hint_->HideHint();
  if (n > kOfferingCount) {
    hint_->ShowTapHintHand(use(kPlateUse)->position() + kPlateHintDrop, 0, kPlateHintDelay);
    return;
  }
  const int source = kOfferings[n - 1].source;
  hint_->ShowTapHintHand(use(source)->position(), 0, kSourceHintDelay);
  if (!drag_.holding()) return;
  drag_.sendHome(kReturnSeconds, [this, n, source] {
    if (n - 1 == Kalash) use(source)->setVisible(true);  // back on its stand
  });
}

void Ganpati_Sthapan::stopBlinking() {
  for (int o = 0; o < kOfferingCount; ++o) {
    kit::stopBlink(places_[o]);
    if (places_[o]->tag() != kPlaced) places_[o]->setVisible(false);
  }
  eng::Sprite* u = use(selectedTool_);
  kit::stopBlink(u);
  if (u->tag() == kNotPlaced) u->setVisible(false);
}

// Let go anywhere but on the place: the item flies back to where it was taken from.
void Ganpati_Sthapan::touchEnded(const eng::Touch&) {
  if (!drag_.holding()) return;
  stopBlinking();
  returnHeldItem();
}

void Ganpati_Sthapan::returnHeldItem() {
  if (heldOffering_ != kOfferingCount) return Indication_Use(heldOffering_ + 1);
  const int k = selectedTool_;
  drag_.sendHome(kReturnSeconds, [this, k] {
    tool(k)->setPicture(toolPicture(k));
    hint_->ShowTapHintHand(kToolHint, 0, kToolHintDelay);
  });
}

void Ganpati_Sthapan::View_Done() {
  for (int i = 1; i <= kFlowerEffects; ++i) {
    auto* flowers =
        addChild(eng::ParticleSystem::create(kit::numberedPicture("Flower_Particle_%d.plist", i)),
                 kFlowersZ);
    flowers->setScale(1.0f);
    flowers->setPosition(kFlowersFrom);
  }
  end_.finish(*this, settingPanel);
}
