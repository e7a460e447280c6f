#include "scenes/ritual/mandap_decoration.h"

#include <string>
#include <vector>

#include "app/appearance.h"
#include "app/effects.h"
#include "app/game_state.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"
#include "scenes/kit/numbered_picture.h"
#include "scenes/kit/tool_relay.h"
#include "scenes/ritual/mandap_points.h"

namespace {
using Place = Mandap_Decoration::Place;
constexpr int kToolCount = Mandap_Decoration::kToolCount;

// Tools wait below the screen and rise 500 to stand on the tray.
constexpr eng::Vec2 kToolWaiting{384, -380};
constexpr eng::Vec2 kToolRise{0, 500};
constexpr eng::Vec2 kTrayAt{384, 0};
constexpr eng::Vec2 kTrayDrop{0, -500};
constexpr float kTrayWait = 0.5f, kTrayDropSeconds = 0.5f;

// Counted from 1 in tray order, as in the MD_Tool_ picture names; tools_ itself starts at 0.
constexpr int kTilakTool = 1, kGarlandTool = 2, kBandhanTool = 3, kBlessingTool = 4,
              kMangalsutraTool = 5, kSindoorTool = 6, kPheraTool = 7;

// What the finger carries for each drag tool.
const char* heldPicture(int tool) {
  switch (tool) {
    // Both garland places are served by this one picture; whichever place is hit then shows its
    // own.
    case kGarlandTool:
      return "MD_Mala_1.png";
    case kBandhanTool:
      return "MD_Bandhan_Use.png";
    case kMangalsutraTool:
      return "MD_Mangalsutra_Use.png";
    // The tools that play by themselves carry nothing; pickUp deals with them before it would ask
    // for a picture.
    default:
      return nullptr;
  }
}

// A filled place settles from `rise` below into place; the bandhan fills from the left
// instead. The burst comes where the garlands end up, but where the mangalsutra starts.
struct PlaceSpec {
  const char* picture;
  eng::Vec2 at;
  // Places may share a tool, which then stays current until all of them are filled: the garland
  // tool has two.
  int tool;
  float rise;
  bool burstBelow;
};
// Indexed by Place, in step with places_, so the rows must keep the order of that enum.
constexpr std::array<PlaceSpec, Mandap_Decoration::kPlaceCount> kPlaces{{
    {"MD_Mala_1.png", {559.88f, 662.76f}, kGarlandTool, 50, false},
    {"MD_Mala_2.png", {202.43f, 668.44f}, kGarlandTool, 50, false},
    {"MD_Bandhan_Use.png", {387.32f, 678.87f}, kBandhanTool, 0, false},
    {"MD_Mangalsutra_Use.png", {205.75f, 726}, kMangalsutraTool, 100, true},
}};
constexpr float kRiseSeconds = 0.2f, kBandhanFillSeconds = 1.0f;

struct PropSpec {
  const char* picture;
  eng::Vec2 at;
};
// The couple: the groom on the right, the bride on the left.
constexpr std::array<PropSpec, 6> kCouple{{
    {"MD_Carpet.png", {571.73f, 314.31f}},
    {"MD_Carpet.png", {205.27f, 311.94f}},
    {"MD_Chair.png", {559.41f, 606.34f}},
    {"MD_Chair.png", {205.75f, 604.92f}},
    {"MD_Charater_1.png", mandap::kGroomAt},
    {"MD_Charater_2.png", mandap::kBrideAt},
}};
using mandap::kSindoorAt, mandap::kTilaks;
// The back of the kund, the fire, the front.
constexpr std::array<PropSpec, 3> kKund{{
    {"MD_Kund_1.png", {400.12f, 234}},
    {"MD_Kund_2.png", {401.54f, 325}},
    {"MD_Kund_3.png", {403.44f, 234}},
}};
constexpr size_t kFireKund = 1;
constexpr float kKundScale = 0.75f;
constexpr int kFireFrames = 25;
constexpr float kFireFrameSeconds = 0.1f;
constexpr std::array<PropSpec, 3> kRitualItems{{
    {"MD_Kalash.png", {645.69f, 238.93f}},
    {"MD_Plate.png", {185.72f, 222}},
    {"MD_Divo.png", {85.72f, 262}},
}};

// The hand waits off screen to the right of its first stop, puts a tilak on each forehead and
// leaves to the left.
constexpr std::array<eng::Vec2, 2> kHandStops{{{610.30f, 783.74f}, {250.88f, 787.57f}}};
// Far enough out not to be seen beside the layout in a landscape window either.
constexpr eng::Vec2 kHandWaiting{kHandStops[0].x + 800, kHandStops[0].y};
constexpr eng::Vec2 kHandLeave{-900, 0};
constexpr float kHandMoveSeconds = 1.0f, kHandRest = 0.5f, kHandLeaveSeconds = 0.2f;

// Counted from the tap, the picture is full size at 0.5 s, starts to shrink at 1.5 s and is gone
// at 1.8 s. The next tool is called at 0.2 + 1.2 = 1.4 s.
constexpr float kBlessingWait = 0.2f, kBlessingGrow = 0.3f, kBlessingStay = 1.0f,
                kBlessingShrink = 0.3f, kBlessingBusy = 1.2f;
// The busy time outlasts the wait by 0.1 s, so touchBegan still refuses a touch just after input
// is switched on again.
constexpr float kSindoorBusy = 1.5f, kSindoorWait = 1.4f;
// Together 0.5 + 2 + 1 + 1 = 4.5 s from the tap to the next tool.
constexpr float kPheraWait = 0.5f, kPheraShown = 2.0f, kPheraFade = 1.0f, kPheraRest = 1.0f;
constexpr int kPheraTiles = 50;

constexpr int kPanelZ = 5, kKundZ = 1, kToolZ = 1, kGridZ = 1, kPopUpZ = 1, kDraggedZ = 2;
// A free place blinks back to this grey.
constexpr eng::Color3 kBlinkLight{200, 200, 200};
constexpr float kReturnSeconds = 0.3f;

}  // namespace

Mandap_Decoration::Mandap_Decoration()
    : Screen({.name = "Mandap_Decoration",
              .back = BackKey::Leave,
              .logTouchEnds = true,
              .panelGlobal = &setting}),
      places_(kBlinkLight) {}

void Mandap_Decoration::build() {
  using namespace eng;
  positionLogCount = 1;
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  createSprite(this, "MD_Bg.png", screenCentre());
  buildCouple();
  buildKund();
  buildPlaces();
  for (const PropSpec& item : kRitualItems) createSprite(this, item.picture, item.at);
  buildTray();

  grid_ = addChild(GridNode::create(), kGridZ);
  // The picture inside is centred relative to the grid, so moving the grid to {0, 0} is enough to
  // bring it to the middle of the screen.
  grid_->setPosition(ui::kParked);
  createSprite(grid_, "MD_Phera_Use.png", screenCentre());
  popUp_ = createSprite(this, "WV_Use_3_Item_1.png", screenCentre(), kPopUpZ);
  // Scale 0 hides it until showBlessing grows it to 1 and shrinks it back.
  popUp_->setScale(0);
  // Shows the picture being dragged, and also serves as a timer: the delays showBlessing and
  // applySindoor run on it make touchBegan turn touches away.
  dragged_ = addChild(Sprite::create(), kDraggedZ);
  drag_.setHeld(dragged_);

  Tool_Entry_Exit(1);
}

void Mandap_Decoration::buildCouple() {
  for (const PropSpec& prop : kCouple) createSprite(this, prop.picture, prop.at);
  for (size_t i = 0; i < kTilaks.size(); ++i) {
    tilaks_[i] = createSprite(this, "MD_Tilak.png", kTilaks[i]);
    tilaks_[i]->setVisible(false);
  }
}

// The fire burns from the start.
void Mandap_Decoration::buildKund() {
  using namespace eng::act;
  for (size_t i = 0; i < kKund.size(); ++i) {
    eng::Sprite* s = createSprite(this, kKund[i].picture, kKund[i].at, kKundZ);
    s->setScale(kKundScale);
    if (i == kFireKund) fire_ = s;
  }
  std::vector<std::string> flames;
  for (int i = 1; i <= kFireFrames; ++i)
    flames.push_back(kit::numberedPicture("MD_Fire_%d.png", i));
  fire_->run(forever(frames(std::move(flames), kFireFrameSeconds)));
}

void Mandap_Decoration::buildPlaces() {
  hand_ = createSprite(this, "MD_Hand_Use.png", kHandWaiting);
  for (size_t p = 0; p < kPlaceCount; ++p) {
    const PlaceSpec& row = kPlaces[p];
    eng::Node* node = nullptr;
    if (p == Bandhan) {
      // Fills from the left edge when tied.
      bandhan_ = addChild(eng::Progress::create(row.picture, eng::ProgressType::Bar));
      bandhan_->setMidpoint({0, 1});
      bandhan_->setBarChangeRate({1, 0});
      bandhan_->setPercentage(100);
      bandhan_->setPosition(row.at);
      node = bandhan_;
    } else {
      node = createSprite(this, row.picture, row.at);
    }
    places_.add(node, row.tool);
  }
  sindoor_ = createSprite(this, "MD_Sindhur_Use.png", kSindoorAt);
  sindoor_->setVisible(false);
}

void Mandap_Decoration::buildTray() {
  tray_ = createSprite(this, "MD_Panel.png", kTrayAt);
  for (int k = 1; k <= kToolCount; ++k)
    tools_[k - 1] =
        createSprite(this, kit::numberedPicture("MD_Tool_%d.png", k), kToolWaiting, kToolZ);
}

void Mandap_Decoration::Tool_Entry_Exit(int n) {
  using namespace eng::act;
  eng::Sprite* leaving = n == 1 ? nullptr : tool(n - 1);
  eng::Sprite* arriving = currentTool_ <= kToolCount ? tool(n) : nullptr;
  kit::relayTools(leaving, arriving, kToolRise);
  if (arriving) return;
  // The last tool had its own reward: the panel, then the phase burst, and the tray goes.
  if (!end_.finish(*this, setting, kit::EndStyle::PanelOnly)) return;
  PhaseBurst(this);
  tray_->run(sequence(delay(kTrayWait), backOut(moveBy(kTrayDropSeconds, kTrayDrop))));
}

void Mandap_Decoration::nextTool() {
  // Must come first: Tool_Entry_Exit checks currentTool_ to see whether a tool is left to bring
  // in.
  ++currentTool_;
  Tool_Entry_Exit(currentTool_);
}

// Touches wait while the hand works and while the current tool is still rising.
bool Mandap_Decoration::touchBegan(const eng::Touch&) {
  // The count is checked before tool() is called, since no tool exists for the number after the
  // last.
  if (hand_->runningActions() > 0 || currentTool_ > kToolCount) return true;
  eng::Sprite* current = tool(currentTool_);
  if (current->runningActions() > 0) return true;
  // Also covers a second finger during a drag, which would otherwise replace the picture in hand.
  if (drag_.holding() || dragged_->runningActions() > 0) return true;
  if (ui::hits(*current, touchPoint)) pickUp(currentTool_);
  return true;
}

void Mandap_Decoration::pickUp(int k) {
  Tap_Sound();
  switch (k) {
    case kTilakTool:
      return applyTilaks();
    case kBlessingTool:
      return showBlessing();
    case kSindoorTool:
      return applySindoor();
    case kPheraTool:
      return walkPheras();
    default:
      drag_.pickUp(heldPicture(k), touchPoint, touchPoint, tool(k)->position());
      places_.blinkFree(k);
  }
}

// The hand's running actions keep touches out until it has gone.
void Mandap_Decoration::applyTilaks() {
  using namespace eng::act;
  auto visit = [this](int character) {
    return sequence(call([] { PlaySound("Tool_Exit.mp3"); }),
                    moveTo(kHandMoveSeconds, kHandStops[character - 1]), call([this, character] {
                      rewardStep(this, tilak(character)->position());
                      tilak(character)->setVisible(true);
                    }),
                    delay(kHandRest));
  };
  hand_->run(sequence(visit(1), visit(2), moveBy(kHandLeaveSeconds, kHandLeave),
                      call([this] { nextTool(); })));
}

// Input is off from the tap until the blessing starts to shrink; the next tool rises meanwhile.
void Mandap_Decoration::showBlessing() {
  using namespace eng::act;
  // Every Disable_touch here needs the Enable_touch at the end of its sequence, or the stage would
  // stay deaf to the player.
  Disable_touch();
  dragged_->run(sequence(delay(kBlessingWait), call([this] {
                           popUp_->run(sequence(scaleTo(kBlessingGrow, 1.0f), delay(kBlessingStay),
                                                scaleTo(kBlessingShrink, 0)));
                         }),
                         delay(kBlessingBusy), call([this] {
                           Enable_touch();
                           nextTool();
                         })));
}

void Mandap_Decoration::applySindoor() {
  using namespace eng::act;
  Disable_touch();
  dragged_->run(delay(kSindoorBusy));
  sindoor_->run(sequence(delay(kSindoorWait), show(), call([this] {
                           rewardStep(this, sindoor_->position());
                           Enable_touch();
                           nextTool();
                         })));
}

// The seven pheras fill the screen, then fall away tile by tile from the bottom up.
void Mandap_Decoration::walkPheras() {
  using namespace eng::act;
  rewardStep(this, screenCentre());
  Disable_touch();
  grid_->run(sequence(delay(kPheraWait), eng::act::place({0, 0}), delay(kPheraShown),
                      fadeOutTiles(kPheraFade, kPheraTiles, kPheraTiles),
                      eng::act::place(ui::kParked), delay(kPheraRest), call([this] {
                        grid_->clearTiles();
                        Enable_touch();
                        nextTool();
                      })));
}

// The held picture lands as soon as it touches a free place, while the finger is still down.
void Mandap_Decoration::touchMoved(const eng::Touch&) {
  if (!drag_.holding()) return;
  drag_.follow(touchPoint);
  const int p = places_.underHeld(drag_, currentTool_);
  if (p < 0) return;
  fill(Place(p));
  if (places_.allFilled(currentTool_)) nextTool();
}

void Mandap_Decoration::fill(Place p) {
  using namespace eng::act;
  const PlaceSpec& row = kPlaces[p];
  eng::Node* node = places_.node(p);
  places_.fill(p);
  PlaySound("Tool_Exit.mp3");
  drag_.drop();
  if (p == Bandhan) {
    bandhan_->setPercentage(0);
    bandhan_->run(progressTo(kBandhanFillSeconds, 100));
  } else {
    node->setPosition(row.at - eng::Vec2{0, row.rise});
    node->run(easeIn(moveBy(kRiseSeconds, {0, row.rise}), 1.0f));
  }
  rewardStep(this, row.burstBelow ? node->position() : row.at);
}

// Let go anywhere but on a free place: the picture flies back to the tool.
void Mandap_Decoration::touchEnded(const eng::Touch&) {
  if (!drag_.holding()) return;
  places_.stopBlinking(currentTool_);
  drag_.sendHome(kReturnSeconds, [] {});
}
