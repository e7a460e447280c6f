// The strip of ten design thumbnails that comes up between the cream and the cone, and again
// after every finished design, and the choice of a design.
#include "app/effects.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "scenes/kit/numbered_picture.h"
#include "scenes/mehndi/mehndi_stage.h"
#include "scenes/mehndi/mehndi_tools.h"

using namespace mehndi;
using namespace eng::act;

namespace {
constexpr int kDesignCount = 10;
constexpr float kThumbnailGap = 20, kFirstThumbnailX = 70, kThumbnailY = 100;
constexpr float kInnerWidthInThumbnails = 13.5f, kInnerHeight = 165;
constexpr float kPressedZoom = -0.2f;
constexpr float kStripGlideSeconds = 1.0f;
constexpr float kBeforeDrawing = 1.0f;
}  // namespace

void MehndiStage::buildDesignStrip() {
  auto strip = eng::ScrollView::create(config_.stripContentSize);
  strip->setScrollBarEnabled(false);
  strip->setBounceEnabled(true);
  strip->setPosition(config_.strip.atBuild);
  strip_ = addChild(std::move(strip), 2);

  float width = 0;
  for (int k = 1; k <= kDesignCount; ++k) {
    auto thumbnail = eng::Button::create(kit::numberedPicture(config_.thumbnailPicture, k));
    thumbnail->setTag(k);
    thumbnail->setPressedZoom(kPressedZoom);
    thumbnail->setTouchHandler(
        [this](eng::Button& sender, eng::ButtonEvent event) { Main_Panel_Event(&sender, event); });
    if (k == 1) width = thumbnail->contentSize().width;
    thumbnail->setPosition(
        {(width + kThumbnailGap) * float(k - 1) + kFirstThumbnailX, kThumbnailY});
    strip_->container()->addChild(std::move(thumbnail));
  }
  strip_->setInnerContainerSize({kInnerWidthInThumbnails * width, kInnerHeight});
}

void MehndiStage::bringStripIn() {
  // The thumbnails glide in from the right end.
  strip_->jumpToRight();
  strip_->scrollToLeft(kStripGlideSeconds);
  strip_->setPosition(config_.strip.choosing);
  strip_->setEnabled(true);
}

void MehndiStage::Main_Panel_Event(eng::Node* sender, eng::ButtonEvent event) {
  if (event != eng::ButtonEvent::Ended || !sender) return;
  eng::logf(eng::LogLevel::Debug, "mehndi", "Main_Tag=%d", sender->tag());
  chosenDesign_ = sender->tag();
  // No thumbnail reacts again until the strip comes back after this design.
  strip_->setEnabled(false);
  design_->setVisible(false);
  design_->setPicture(kit::numberedPicture(config_.designPicture, chosenDesign_));
  step_ = stepAfter(step_);
  AppriciationSound(this);
  const int firstDrawingTool = firstToolOf(Step::Drawing);
  tools_.enable(firstDrawingTool);
  background_->run(
      sequence(delay(kBeforeDrawing), call([this, step = step_] { Tool_Entry_Exit(step); })));
  // Every design starts afresh: the drawing tools count from nothing, and the cone may draw on
  // every point, creamed or not.
  for (int k = firstDrawingTool; k < firstDrawingTool + kGroupSize; ++k) tally(k).reset();
  paint_.markAll(Paint::Creamed);
}
