#include "autoplay/playthrough/players/players.h"
#include "autoplay/playthrough/running_scene.h"
#include "scenes/decoration/decoration_stage.h"
#include "scenes/mehndi/gajra_view.h"

namespace play {

namespace {
// The card and the wedding stage are deaf for their first second; the hair's three buttons
// pop in one after another for two.
constexpr double kCardListens = 1.1, kHairButtonsIn = 2;
constexpr double kPopEnds = 0.3, kEndShows = 1.5;
// Taps on each part's button: a few designs go by before the one that stays.
constexpr int kTapsPerPart = 2;

void tapEach(Finger& f, const std::vector<const eng::Node*>& buttons) {
  for (const eng::Node* button : buttons)
    for (int tap = 0; tap < kTapsPerPart && !f.stopped(); ++tap) {
      f.waitFor([button] { return idle(*button); }, kPopEnds);
      f.tapOn(*button);
    }
  f.wait(kEndShows);
  f.showcase();
}

}  // namespace

void playDecoration(Finger& finger) {
  auto* stage = runningAs<DecorationStage>();
  if (!stage) return;
  finger.wait(kCardListens);
  std::vector<const eng::Node*> buttons;
  for (std::size_t part = 0; part < stage->picker().parts(); ++part)
    buttons.push_back(stage->picker().button(part));
  tapEach(finger, buttons);
}

void playHairFlowers(Finger& finger) {
  auto* hair = runningAs<Gajra_View>();
  if (!hair) return;
  finger.wait(kHairButtonsIn);
  std::vector<const eng::Node*> buttons;
  for (int kind = 0; kind < Gajra_View::kKinds; ++kind)
    buttons.push_back(hair->button(Gajra_View::Kind(kind)));
  tapEach(finger, buttons);
}

}  // namespace play
