// Stage 3, the invitation card: four thumbnails in a bottom panel, one for each part of the card
// (paper, pattern, border, floral band); every tap on a thumbnail shows the next of ten designs
// on its part. Once all four parts have been chosen the stage celebrates and the settings panel
// opens with its next button; the thumbnails go on working.
#pragma once

#include "engine/label.h"
#include "scenes/decoration/decoration_stage.h"

class CardDecoration final : public Screen<CardDecoration, DecorationStage> {
 public:
  static constexpr int kParts = 4;

  CardDecoration();

  eng::Label* names() const { return names_; }

 private:
  // The fixed ornament and the couple's names over the card's parts.
  void decorate() override;

  eng::Label* names_ = nullptr;
};
