#include "menus/main_screen.h"

#include <cmath>
#include <string>

#include "app/bridge.h"
#include "app/effects.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "menus/exit_popup.h"

namespace {
constexpr int kButtonZ = 3, kBurstZ = 10;
constexpr eng::Vec2 kTitleStart{280, 806}, kTitleHop{150, 806};
constexpr eng::Vec2 kPlayAt{154, 345};
// Each hold covers the animation it protects: the play button moves for 0.2 + 0.2 + 0.2 = 0.6 s
// before the scene changes, and the sound button for 0.2 + 0.2 = 0.4 s.
constexpr float kPlayBusySeconds = 10.0f, kSoundBusySeconds = 0.4f;
constexpr float kTitleLockSeconds = 2.0f;
constexpr uint8_t kTitleBusyOpacity = 254;

const char* const kSoundOn = "MS_SoundOn.png";
const char* const kSoundOff = "MS_SoundOff.png";

float unit() {
  return eng::engine().random().unit();
}

// The pause between squeezes is drawn once per button.
void pulse(eng::Node* node) {
  using namespace eng::act;
  // The squeeze takes 0.4 s, so a draw of 0.5 gives a pause of 4 s and a cycle of 4.4 s. Different
  // draws keep the buttons from moving in step.
  node->run(forever(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.0f), delay(3 + 2 * unit()))));
}
}  // namespace

MainScreen::MainScreen()
    : Screen({.name = "MainScreen", .back = BackKey::Own, .logTouchEnds = false}) {}

void MainScreen::build() {
  background_ = createSprite(this, "MS_Bg.png", screenCentre());
  guardNode = background_;

  whichLevel = 0;
  BridgeClass::RequestFullScreenAd();

  animateTitle();

  using namespace eng::act;
  play_ = createSprite(this, "MainScreen_Play.png", kPlayAt, kButtonZ);
  play_->setScale(0.5f);
  play_->run(elasticIn(scaleTo(0.3f, 1.0f), 0.3f));
  play_->run(forever(sequence(scaleTo(0.8f, 1.2f), scaleTo(0.8f, 1.0f))));

  // The four small buttons squeeze now and then.
  auto smallButton = [this](const char* picture, eng::Vec2 at) {
    eng::Sprite* button = createSprite(this, picture, at, kButtonZ);
    pulse(button);
    return button;
  };
  sound_ = smallButton(kSoundOn, {52, 174});
  if (Music == 0) {
    sound_->setPicture(kSoundOff);
    eng::engine().audio().setMusicVolume(0.0f);
  }
  share_ = smallButton("MS_Share.png", {254, 174});
  rate_ = smallButton("MS_Rateus.png", {154, 174});
  moreGames_ = smallButton("More-App.png", {154, 68});

  // blinks on the eyes of the groom and the bride, who stand side by side on the floor
  addTwinkle({383, 645}, 0.2f, 0.2f);
  addTwinkle({564, 645}, 0.2f, 0.22f);
}

// The first jump carries the title across; every later one hops in place.
void MainScreen::animateTitle() {
  using namespace eng::act;
  title_ = createSprite(this, "Ms_title.png", kTitleStart, kButtonZ);
  title_->setScale(0);
  // Scale goes from 0 to 0.9 and then to 0.6, where the next round starts. With a draw of 0.5 a
  // round lasts 2 s of jumps and 2.5 s of rest.
  title_->run(forever(sequence(together(jumpTo(1, kTitleHop, 100, 1), scaleTo(1, 0.9f)),
                               together(jumpTo(1, kTitleHop, 100, 1), scaleTo(1, 0.6f)),
                               delay(1 + 3 * unit()))));
}

void MainScreen::addTwinkle(eng::Vec2 at, float scaleX, float scaleY) {
  using namespace eng::act;
  eng::Sprite* twinkle = createSprite(this, "SV_Character4.png", at, kButtonZ);
  twinkle->setScaleX(scaleX);
  twinkle->setScaleY(scaleY);
  twinkle->setOpacity(0);
  // Fades of zero length switch the picture on and off at once, so it flashes for 0.2 s and stays
  // hidden for the drawn delay.
  twinkle->run(forever(sequence(delay(2 + 3 * unit()), fadeTo(0, 255), delay(0.2f), fadeTo(0, 0))));
}

// A cancelled touch only says so, where an ended one logs its point.
void MainScreen::touchCancelled(const eng::Touch&) {
  eng::logf(eng::LogLevel::Debug, "touch", "touch cancelled");
}

bool MainScreen::touchBegan(const eng::Touch&) {
  // A tap on the exit popup is the popup's alone: its no must not press play beneath it.
  if (guardBusy() || childByTag(kExitPopupTag)) return true;
  auto hit = [this](const eng::Sprite* s) { return s->boundingBox().contains(touchPoint); };
  if (hit(play_))
    play();
  else if (hit(title_) && title_->opacity() == 255)
    sparkleTitle();
  else if (hit(sound_))
    switchSound();
  else if (hit(share_) && share_->runningActions() == 1)  // only its idle pulse
    BridgeClass::openShareDialog();
  else if (hit(rate_))
    BridgeClass::openRateUs();
  else if (hit(moreGames_))
    BridgeClass::openURL();
  return true;
}

void MainScreen::holdMenu(float seconds) {
  // Clearing the earlier delay makes the busy time count from this call alone.
  background_->stopAllActions();
  background_->run(eng::act::delay(seconds));
}

void MainScreen::play() {
  using namespace eng::act;
  TapSound();
  BridgeClass::ShowFullScreenAd();
  ToolBurst(this, play_->position(), kBurstZ);
  // The scene is replaced from the last step, so the tap animation is seen in full. The 10 s hold
  // below keeps a second tap from queuing another replacement.
  play_->run(sequence(elasticOut(scaleTo(0.2f, 0.5f), 0.2f), scaleTo(0.2f, 1.1f),
                      scaleTo(0.2f, 1.0f),
                      call([] { eng::engine().replaceScene(makeLevelMapScene()); })));
  holdMenu(kPlayBusySeconds);
}

// Opacity 254 marks the title busy until the fade-in sets it back to 255.
void MainScreen::sparkleTitle() {
  using namespace eng::act;
  // touchBegan() accepts the title only at exactly 255, so this nearly invisible change blocks
  // repeated sparkles for 2 s, well past the 0.5 s spring.
  title_->setOpacity(kTitleBusyOpacity);
  PlaySound("Sparkle_" + std::to_string(eng::engine().random().range(2, 4)) + ".mp3");
  title_->run(elasticOut(scaleTo(0.2f, 0.5f), 0.2f));
  title_->run(elasticOut(scaleTo(0.5f, 1.0f), 0.5f));
  title_->run(sequence(delay(kTitleLockSeconds), fadeIn(0)));
}

// Only the music is muted; sound effects keep playing.
void MainScreen::switchSound() {
  using namespace eng::act;
  TapSound();
  sound_->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1.0f)));
  holdMenu(kSoundBusySeconds);
  // Flipped before the volume and the picture are set, since both read the new value. Any value
  // other than 0 counts as on and becomes 0.
  Music = Music != 0 ? 0 : 1;
  eng::engine().audio().setMusicVolume(Music != 0 ? 1.0f : 0.0f);
  sound_->setPicture(Music != 0 ? kSoundOn : kSoundOff);
}

void MainScreen::touchEnded(const eng::Touch&) {
  eng::logf(eng::LogLevel::Debug, "touch", "(%ld, %ld)", std::lround(touchPoint.x),
            std::lround(touchPoint.y));
}

void MainScreen::backPressed() {
  whichLevel = 0;
  // The tag lookup is the only record of whether the popup is open, so repeated presses alternate
  // between adding and removing it.
  if (eng::Node* popup = childByTag(kExitPopupTag))
    removeChild(popup);
  else
    addChild(ExitPopup::make(), kExitPopupZ, kExitPopupTag);
}
