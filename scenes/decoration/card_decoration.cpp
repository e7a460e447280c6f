#include "scenes/decoration/card_decoration.h"

#include <array>

#include "app/bridge.h"
#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"

namespace {

// The card's parts are drawn over one another; each thumbnail below the card changes one part.
struct CardPart {
  kit::DesignRow design;
  eng::Vec2 at;
  int z;
  const char* thumbnail;
  float thumbnailX;
};
constexpr std::array<CardPart, CardDecoration::kParts> kCard{{
    {.design = {"CD_Panel1_Use", 10},
     .at = {414, 625},
     .z = 5,
     .thumbnail = "CD_Thumb_1.png",
     .thumbnailX = 100},
    {.design = {"CD_Panel2_Use", 10},
     .at = {390, 607},
     .z = 5,
     .thumbnail = "CD_Thumb_2.png",
     .thumbnailX = 280},
    {.design = {"CD_Panel3_Use", 10},
     .at = {370, 622},
     .z = 6,
     .thumbnail = "CD_Thumb_3.png",
     .thumbnailX = 460},
    {.design = {"CD_Panel4_Use", 10},
     .at = {382, 184},
     .z = 6,
     .thumbnail = "CD_Thumb_4.png",
     .thumbnailX = 640},
}};

// The pattern lies faintly over the paper.
constexpr int kPatternPart = 1;
constexpr uint8_t kPatternOpacity = 70, kShown = 255, kHidden = 0;
// The paper shows from the start, one step short of the full opacity its first tap gives it.
constexpr uint8_t kPaperAtStart = 254;

constexpr eng::Vec2 kOrnamentAt{380, 641};
constexpr const char* kNames = "Tavo \n   & \nLirn";
constexpr float kNamesSize = 50;
constexpr eng::Vec2 kNamesAt{388, 566};
constexpr eng::Color3 kNamesColour{128, 0, 32};
constexpr int kBackgroundZ = 1, kCardZ = 5, kBottomPanelZ = 6, kThumbnailZ = 6, kPanelZ = 100;
// Thumbnails stand on their lower edge, pushed below the bottom by the wide-layout margin.
constexpr float kThumbnailY = 40;
constexpr eng::Vec2 kStandOnLowerEdge{0.5f, 0};
constexpr eng::Vec2 kBurstAt{394, 615};

constexpr float kRegisterSeconds = 1.0f;
constexpr kit::DesignPicker::Press kPress{.dip = 0.8f, .minScale = 0.5f};

}  // namespace

CardDecoration::CardDecoration()
    : Screen({.name = "CardDecoration",
              .registerAfter = kRegisterSeconds,
              .back = BackKey::GuardedFade,
              .logTouchEnds = true,
              .stage = 3}),
      picker_(kit::designRowsOf(kCard), kPress) {}

void CardDecoration::build() {
  eng::engine().audio().stopAllEffects();
  BridgeClass::RequestFullScreenAd();
  guardNode = createSprite(this, "CD_bg.png", screenCentre(), kBackgroundZ);
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  CreateCardDecoration();
  CreateBottomPanel();
  selected_ = 0;
  positionLogCount = 0;
}

// Only the paper is seen at first; the other parts appear with their first tap.
void CardDecoration::CreateCardDecoration() {
  for (int i = 0; i < kParts; ++i) {
    const CardPart& part = kCard[i];
    eng::Sprite* shown =
        createSprite(this, kit::designPicture(part.design.prefix, 1), part.at, part.z);
    shown->setOpacity(i == 0 ? kPaperAtStart : kHidden);
    picker_.setShown(i, shown);
  }

  createSprite(this, "CD_Design.png", kOrnamentAt, kCardZ);
  names_ = addChild(eng::Label::withFontFile(kNames, "arial.ttf", kNamesSize), kCardZ);
  names_->setAlignment(eng::HAlign::Left, eng::VAlign::Top);
  names_->setColor(kNamesColour);
  names_->setPosition(kNamesAt);
}

void CardDecoration::CreateBottomPanel() {
  bottomPanel_ = addChild(eng::Node::create(), kBottomPanelZ);
  for (int i = 0; i < kParts; ++i) {
    eng::Sprite* thumb = createSprite(bottomPanel_, kCard[i].thumbnail,
                                      {kCard[i].thumbnailX, kThumbnailY - wideMargin}, kThumbnailZ);
    thumb->setAnchor(kStandOnLowerEdge);
    picker_.setButton(i, thumb);
  }
}

bool CardDecoration::touchBegan(const eng::Touch&) {
  const auto part = picker_.buttonUnder(touchPoint);
  if (!part) return true;
  TapButtonSound();
  selected_ = int(*part);
  picker_.pick(*part);
  eng::Sprite* shown = picker_.shown(*part);
  if (*part == kPatternPart) {
    shown->setOpacity(kPatternOpacity);
    shown->setScale(1.0f);
  } else {
    shown->setOpacity(kShown);
  }
  ToolBurst(this, kBurstAt);
  AppriciationSound(this);
  if (picker_.allChosen()) end_.finish(*this, settingPanel);
  return true;
}
