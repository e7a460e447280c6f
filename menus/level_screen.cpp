/*
 * Stacks the stage cards at one spot and folds all but the current page's to scale 0, so turning a
 * page is a change of scale. A touch goes to the first match among next arrow, home, previous
 * arrow and shown card. A tapped card writes its stage number to the shared whichLevel, and
 * LevelRedirect reads it back half a second later to change the scene. The same variable picks the
 * opening card in build.
 */
#include "menus/level_screen.h"

#include <string>

#include "app/appearance.h"
#include "app/effects.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"

namespace {
constexpr int kBurstZ = 10;
constexpr float kCardTop = 954;
constexpr float kNextX = 709, kPreviousX = 70, kHomeX = 70;
constexpr float kHomeY = 824;
constexpr float kCardGrowSeconds = 1.0f;
constexpr float kStartingHold = 1.0f, kRedirectAfter = 0.5f;

float unit() {
  return eng::engine().random().unit();
}

// Rocks the node back and forth for ever; the swing is drawn once, here.
void wobble(eng::Node* node, float baseSeconds, float spreadSeconds) {
  using namespace eng::act;
  // With unit() between 0 and 1, an arrow built with 0.5 and 0.5 takes 0.5 to 1 s per swing and
  // leans 1 to 5 degrees each way.
  const float d1 = baseSeconds + spreadSeconds * unit(), a1 = 1 + 4 * unit();
  const float d2 = baseSeconds + spreadSeconds * unit(), a2 = 1 + 4 * unit();
  node->run(forever(sequence(rotateTo(d1, a1), rotateTo(d2, -a2))));
}
}  // namespace

LevelScreen::LevelScreen()
    : Screen({.name = "LevelScreen",
              .registerAfter = 2.0f,
              .back = BackKey::Own,
              .gate = TouchGate::GlobalDispatch,
              .logTouchEnds = true}) {}

void LevelScreen::build() {
  const float midY = screenCentre().y;
  createSprite(this, "MD_Bg.png", screenCentre(), 1);

  // One card per stage of the stage table.
  cards_.resize(size_t(stageCount()));
  // cardCount() reads the size of cards_, so the resize has to come first.
  pages_ = {.count = cardCount()};
  for (int i = 0; i < cardCount(); ++i) {
    cards_[i] = createSprite(this, "Level" + std::to_string(i + 1) + ".png", {384, kCardTop}, 1);
    // Anchored at the top middle, the cards hang from kCardTop and grow downwards, whatever their
    // height.
    cards_[i]->setAnchor({0.5f, 1});
    cards_[i]->setScale(0);
  }

  next_ = createSprite(this, "setting_next.png", {kNextX, midY}, 1);
  // This endless wobble is the single action arrowTakesTap expects on an idle arrow; a second
  // lasting action would stop the arrow from taking taps.
  wobble(next_, 0.5f, 0.5f);
  previous_ = createSprite(this, "setting_next.png", {kPreviousX, midY}, 1);
  previous_->setOpacity(ui::kUsedUp);
  previous_->setFlipX(true);
  wobble(previous_, 0.5f, 0.5f);
  home_ = createSprite(this, "home.png", {kHomeX, kHomeY}, 1);
  wobble(home_, 1.0f, 1.0f);

  // Coming back from a stage, the map opens on that stage's card.
  if (whichLevel >= 1 && whichLevel <= cardCount()) {
    // Stages count from 1 and pages from 0: coming from stage 5 opens page 4.
    pages_.page = whichLevel - 1;
    eng::logf(eng::LogLevel::Debug, "menus", "next%d", pages_.page);
  }
  // Without cards there is no page to index below.
  if (cards_.empty()) return;
  cards_[pages_.page]->setScale(1);
  showArrows();
}

void LevelScreen::showArrows() {
  next_->setOpacity(pages_.hasNext() ? ui::kUsable : ui::kUsedUp);
  previous_->setOpacity(pages_.hasPrevious() ? ui::kUsable : ui::kUsedUp);
}

void LevelScreen::NextPreviousMethod() {
  for (eng::Sprite* card : cards_) {
    // A card may still be in its one-second growth when the page turns again; left running, that
    // action would unfold it over the new card.
    card->stopAllActions();
    card->setScale(0);
  }
  showArrows();
  cards_[pages_.page]->run(
      eng::act::elasticOut(eng::act::scaleTo(kCardGrowSeconds, 1.0f), kCardGrowSeconds));
}

// While the pop of an earlier tap runs the arrow has two actions, so the tap is not a page turn.
bool LevelScreen::arrowTakesTap(const eng::Sprite* arrow) const {
  return arrow->boundingBox().contains(touchPoint) && arrow->runningActions() == 1 &&
         arrow->opacity() == ui::kUsable;
}

void LevelScreen::turnPage(eng::Sprite* arrow, bool forward) {
  TapSound();
  ScaleInOutEffectOnce(arrow);
  if (forward ? pages_.next() : pages_.previous()) NextPreviousMethod();
}

bool LevelScreen::touchBegan(const eng::Touch&) {
  if (arrowTakesTap(next_)) {
    turnPage(next_, /*forward=*/true);
  } else if (home_->boundingBox().contains(touchPoint)) {
    TapSound();
    ScaleInOutEffectOnce(home_);
    eng::engine().replaceScene(makeMainMenuScene(), 1.0f);
  } else if (arrowTakesTap(previous_)) {
    turnPage(previous_, /*forward=*/false);
  } else if (!cards_.empty() && cards_[pages_.page]->boundingBox().contains(touchPoint)) {
    // Only the shown card has a size; the others stand folded to a point.
    startStage(pages_.page);
  }
  return true;
}

void LevelScreen::startStage(int index) {
  // The hold of 1 s is longer than the 0.5 s wait for LevelRedirect.
  HoldTouchOFF(kStartingHold);
  whichLevel = index + 1;
  rewardStep(this, cards_[index]->position(), kBurstZ);
  schedule("LevelRedirect", kRedirectAfter, [this] { LevelRedirect(); });
}

void LevelScreen::LevelRedirect() {
  auto& e = eng::engine();
  e.audio().stopAllEffects();
  // whichLevel is shared and half a second has passed since the tap, so its range is checked here
  // again.
  if (whichLevel < 1 || whichLevel > cardCount()) return;
  e.replaceScene(makeStageScene(whichLevel), 1.0f);
}

void LevelScreen::backPressed() {
  eng::engine().replaceScene(makeMainMenuScene(), 0.5f);
}
