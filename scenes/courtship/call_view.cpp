#include "scenes/courtship/call_view.h"

#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"

namespace {
// Even lines go to bubble 0, the upper-left speaker; odd lines to bubble 1, the lower-right one.
constexpr std::array<const char*, 13> kDialogue{
    "Hey",
    "Hello,How are you?",
    "Am fine, and what about you?",
    "Am also fine.",
    "What You Doing ?",
    "Nothing special\u2026",
    "Are You Free In The Evening?",
    "Yes, I am Free..",
    "Shall We go for a Dinner Date?",
    "Yes..Why Not..!Can You Please pick me from my home..?",
    "Why Not!",
    "See you in the evening.",
    "Ok bye take care..!",
};

constexpr int kPanelZ = 10, kBurstZ = 10;
constexpr float kFirstLineSeconds = 2.0f;
constexpr float kRegisterSeconds = 2.0f;
constexpr float kHideSeconds = 0.1f, kShowSeconds = 0.5f, kShowElasticPeriod = 0.5f;

constexpr const char* kBubblePicture = "Call_1_Popup.png";
// A starting place only: build moves both bubbles to kBubbleAt.
constexpr eng::Vec2 kBubbleBuiltAt{366, 853};
constexpr std::array<eng::Vec2, 2> kBubbleAt{{{195, 804}, {562, 349}}};
constexpr float kTextSize = 30;
constexpr eng::Color3 kTextColor{0, 0, 255};
// The text hangs from 100 below the bubble's middle and wraps 20 inside either edge.
constexpr float kTextDrop = 100, kTextInset = 40;

// Reading time grows with the line's length in bytes (UTF-8), so the ellipsis counts three.
float readingSeconds(const std::string& line) {
  const auto bytes = float(line.size());
  // "Hey" is 3 bytes and gets 1.5 seconds; "Hello,How are you?" is 18 bytes and gets 2.3.
  return bytes < 11 ? 1.5f : 0.1f * bytes + 0.5f;
}
}  // namespace

CallView::CallView()
    : Screen({.name = "CallView",
              .registerAfter = kRegisterSeconds,
              .back = BackKey::GuardedFade,
              .logTouchEnds = true}) {}

void CallView::build() {
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  // Must come before makeBubble, which reads dialogue_[0].
  dialogue_.assign(kDialogue.begin(), kDialogue.end());
  guardNode = createSprite(this, "Call_bg.png", screenCentre());
  for (Bubble& b : bubbles_) b = makeBubble();
  // makeBubble leaves its layer at scale 0, so the bubble with the opening line is made visible
  // here.
  bubbles_[0].layer->setScale(1);
  bubbles_[1].sprite->setFlipX(true);
  for (int k = 0; k < 2; ++k) bubbles_[k].sprite->setPosition(kBubbleAt[k]);
  lineIndex_ = 0;
  positionLogCount = 0;
  schedule("setDialogue", kFirstLineSeconds, [this] { setDialogue(); });
}

CallView::Bubble CallView::makeBubble() {
  Bubble b;
  b.layer = addChild(eng::Layer::create());
  // It pops about the layout's middle in either shape of window, as the screen itself scales.
  b.layer->setContentSize(contentSize());
  b.sprite = createSprite(b.layer, kBubblePicture, kBubbleBuiltAt);
  b.text = b.sprite->addChild(eng::Label::withSystemFont(dialogue_[0], "Arial", kTextSize));
  b.text->setColor(kTextColor);
  b.text->setAlignment(eng::HAlign::Center, eng::VAlign::Top);
  // For a bubble 400 by 300 the text sits at 200, 50 in a box 360 wide. Being the sprite's child,
  // it follows when build moves the bubble.
  const eng::Size size = b.sprite->contentSize();
  b.text->setPosition({size.width / 2, size.height / 2 - kTextDrop});
  b.text->setTextBox({size.width - kTextInset, size.height});
  b.layer->setScale(0);
  return b;
}

void CallView::setDialogue() {
  using namespace eng::act;
  const int next = lineIndex_ + 1;
  if (next >= int(dialogue_.size())) return endCall();

  Bubble& shown = bubbles_[next % 2];
  Bubble& hidden = bubbles_[lineIndex_ % 2];
  hidden.layer->run(scaleTo(kHideSeconds, 0));
  shown.layer->run(elasticOut(scaleTo(kShowSeconds, 1.0f), kShowElasticPeriod));
  lineIndex_ = next;
  shown.text->setText(dialogue_[next]);
  // The wait runs on the view, not on a bubble's layer, and starts together with the scaling. Its
  // shortest value, 1.5 seconds, outlasts the 0.5 second growth, so a layer's scaling is over
  // before the next one begins. Keep that in mind when changing the times.
  run(sequence(delay(readingSeconds(dialogue_[next])), call([this] { setDialogue(); })));
}

void CallView::endCall() {
  for (Bubble& b : bubbles_) {
    // Stopped first, since a scaling still running would overwrite the 0 set next.
    b.layer->stopAllActions();
    b.layer->setScale(0);
  }
  PhaseBurst(this, kBurstZ);
  settingPanel->openSettingPanel();
}
