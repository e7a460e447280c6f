#include "scenes/courtship/dating_view.h"

#include <string>

#include "app/appearance.h"
#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "menus/setting_panel.h"

namespace {
using Place = Dating_View::Place;

constexpr eng::Vec2 kHeartAt{329.95f, 878.93f};
constexpr eng::Vec2 kNotesAt{644, 511.81f};
constexpr eng::Vec2 kCarpetAt{385.42f, 330};
constexpr eng::Vec2 kCarpetBurstAt{438.27f, 346.96f};
constexpr eng::Vec2 kCharactersAt{307, 378.25f};

// Tools stand in a row along the bottom edge, 150 apart.
constexpr float kFirstToolX = 85, kToolSpacing = 150, kToolY = 50;
constexpr float kFirstPopIn = 1.0f, kPopInStagger = 0.25f, kPopInSeconds = 0.25f;
constexpr float kHintDelay = 0.5f;

constexpr int kCarpetTool = 1, kFoodTool = 2, kCandleTool = 3, kMusicTool = 4, kHeartTool = 5;

// The places of each drag tool's item, in the order they are tried.
struct PlaceSpec {
  const char* picture;
  eng::Vec2 at;
  int tool;
};
constexpr std::array<PlaceSpec, Dating_View::kPlaceCount> kPlaces{{
    {"Dating_Use_Item_2.png", {48.41f, 217.60f}, kFoodTool},
    {"Dating_Use_Item_2.png", {622.58f, 211.44f}, kFoodTool},
    {"Dating_Use_Item_3.png", {132, 219.97f}, kCandleTool},
    {"Dating_Use_Item_3.png", {708, 219.97f}, kCandleTool},
    {"Dating_Use_Item_4.png", {673.35f, 483.16f}, kMusicTool},
}};
// A plate sits under each food place, centred, a little below its middle.
constexpr float kPlateDrop = 23;

constexpr int kHintZ = 5, kPanelZ = 10, kBurstZ = 10, kPlateZ = -1;
using ui::kUsable, ui::kUsedUp;
constexpr float kPopSeconds = 0.1f, kPopScale = 1.15f;
constexpr float kFlyBackSeconds = 0.3f;
constexpr float kCarpetFillSeconds = 0.5f, kCarpetRestSeconds = 0.2f;
constexpr float kHeartWait = 1.0f, kHeartDimWait = 0.5f, kHeartFillSeconds = 1.0f;

std::string toolPicture(int k) {
  return "Dating_Tool_" + std::to_string(k) + ".png";
}
std::string itemPicture(int k) {
  return "Dating_Use_Item_" + std::to_string(k) + ".png";
}
}  // namespace

Dating_View::Dating_View() : Screen({.name = "Dating_View", .back = BackKey::Leave}) {}

void Dating_View::build() {
  using namespace eng;
  hint_ = addChild(HintAnimation::make(), kHintZ);
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  createSprite(this, "Dating_Bg.png", screenCentre());

  heart_ = addChild(Progress::create("Dating_Heart.png", ProgressType::Radial));
  heart_->setPosition(kHeartAt);
  heart_->setPercentage(0);

  eng::Sprite* music = createSprite(this, kPlaces[Four].picture, kPlaces[Four].at);

  notes_ = addChild(ParticleSystem::create("Music_Notes_Particle.plist"));
  notes_->setScale(1.0f);
  notes_->setPosition(kNotesAt);
  notes_->stop();

  carpet_ = addChild(Progress::create("Dating_carpet_0.png", ProgressType::Bar));
  carpet_->setMidpoint({0, 1});
  carpet_->setBarChangeRate({1, 0});
  carpet_->setPosition(kCarpetAt);
  carpet_->setPercentage(0);

  createSprite(this, "Dating_Character.png", kCharactersAt);
  buildTools();
  buildDropPlaces(music);
  drag_.setHeld(addChild(Sprite::create()));

  hint_->ShowTapHintHand(tool(1)->position(), 0.0f, kHintDelay);
}

void Dating_View::buildTools() {
  using namespace eng::act;
  auto* row = addChild(eng::Layer::create());
  for (int k = 1; k <= kToolCount; ++k) {
    eng::Sprite* t =
        createSprite(row, toolPicture(k), {kFirstToolX + kToolSpacing * (k - 1), kToolY});
    t->setScale(0);
    t->setOpacity(kUsable);
    t->run(sequence(delay(kFirstPopIn + kPopInStagger * (k - 1)),
                    call([] { PlaySound("Button_Scale.mp3"); }), scaleTo(kPopInSeconds, 1.0f)));
    tools_[k - 1] = t;
  }
}

// On a layer of their own after the tool row, so a place draws over the tools; the music's
// place stands further back, under the notes.
void Dating_View::buildDropPlaces(eng::Sprite* music) {
  auto* layer = addChild(eng::Layer::create());
  for (Place p : {A, B, C, D}) {
    eng::Sprite* s = createSprite(layer, kPlaces[p].picture, kPlaces[p].at);
    if (kPlaces[p].tool == kFoodTool) {
      const eng::Size size = s->contentSize();
      createSprite(s, "Dating_Plate.png", {size.width / 2, size.height / 2 - kPlateDrop}, kPlateZ);
    }
    places_.add(s, kPlaces[p].tool);
  }
  places_.add(music, kPlaces[Four].tool);
}

void Dating_View::Tap_Sound() {
  DispatchGated::Tap_Sound();
  hint_->HideHint();
}

int Dating_View::toolUnderTouch() const {
  // A tool still at scale 0 has an empty box and cannot be hit, even on its very centre.
  if (drag_.holding() || drag_.returning()) return 0;
  for (int k = 1; k <= kToolCount; ++k)
    if (tool(k)->opacity() == kUsable && ui::hits(*tool(k), touchPoint)) return k;
  return 0;
}

bool Dating_View::touchBegan(const eng::Touch&) {
  const int k = toolUnderTouch();
  if (k == 0) return true;
  activeTool_ = k;
  if (k == kCarpetTool)
    layCarpet();
  else if (k == kHeartTool)
    fillHeart();
  else
    pickItem(k);
  return true;
}

void Dating_View::pickItem(int k) {
  Tap_Sound();
  drag_.pickUp(itemPicture(k), touchPoint, touchPoint, tool(k)->position());
  tool(k)->setPicture("Dating_Blank_Btn.png");
  places_.blinkFree(k);
}

// Touches, keys and the other tools wait until the heart is full. The heart counts as done only
// once full, so a carpet finishing meanwhile cannot end the stage under a half-filled heart.
void Dating_View::fillHeart() {
  using namespace eng::act;
  Tap_Sound();
  Disable_touch();
  heart_->run(sequence(delay(kHeartWait), call([this] { tool(kHeartTool)->setOpacity(kUsedUp); }),
                       delay(kHeartDimWait), progressTo(kHeartFillSeconds, 100), call([this] {
                         done_[kHeartTool - 1] = true;
                         rewardStep(this, heart_->position(), kBurstZ);
                         View_Done();
                         Enable_touch();
                       })));
}

// Tool 1 never wears out: every tap lays the next design, from 0 round to 10 and back. Like the
// heart, the carpet counts as done once it lies.
void Dating_View::layCarpet() {
  using namespace eng::act;
  if (carpet_->runningActions() > 0) return;
  if (carpetIndex_ == kCarpetDesigns) carpetIndex_ = 0;
  Tap_Sound();
  carpet_->setPercentage(0);
  carpet_->setPicture("Dating_carpet_" + std::to_string(carpetIndex_) + ".png");
  carpet_->run(
      sequence(progressTo(kCarpetFillSeconds, 100), delay(kCarpetRestSeconds), call([this] {
                 done_[kCarpetTool - 1] = true;
                 rewardStep(this, kCarpetBurstAt, kBurstZ);
                 View_Done();
                 ++carpetIndex_;
               })));
}

Place Dating_View::dropTarget() const {
  if (tool(activeTool_)->opacity() != kUsable) return kPlaceCount;
  const int under = places_.underHeld(drag_, activeTool_);
  return under < 0 ? kPlaceCount : Place(under);
}

// The item lands as soon as it touches a free place, while the finger is still down.
void Dating_View::touchMoved(const eng::Touch&) {
  if (!drag_.holding()) return;
  drag_.follow(touchPoint);
  const Place target = dropTarget();
  if (target == kPlaceCount) return;
  dropOn(target);
  View_Done();
}

void Dating_View::dropOn(Place target) {
  using namespace eng::act;
  const int k = activeTool_;
  drag_.drop();
  places_.fill(target);
  eng::Node* place = places_.node(target);
  place->run(sequence(scaleTo(kPopSeconds, kPopScale), scaleTo(kPopSeconds, 1.0f)));
  tool(k)->setPicture(toolPicture(k));
  rewardStep(this, place->position(), kBurstZ);
  if (k == kMusicTool) notes_->reset();

  if (places_.allFilled(k)) {
    tool(k)->setOpacity(kUsedUp);
    done_[k - 1] = true;
  }
}

void Dating_View::touchEnded(const eng::Touch&) {
  if (drag_.holding()) sendItemBack();
  eng::logf(eng::LogLevel::Debug, "touch", "%0.2f,%0.2f", touchPoint.x, touchPoint.y);
}

// Let go (or the touch cancelled) anywhere but on a free place: the item flies home and the
// empty places go away.
void Dating_View::sendItemBack() {
  const int k = activeTool_;
  drag_.sendHome(kFlyBackSeconds, [this, k] { tool(k)->setPicture(toolPicture(k)); });
  places_.stopBlinking(k);
}

void Dating_View::View_Done() {
  for (bool done : done_)
    if (!done) return;
  end_.finish(*this, settingPanel);
}
