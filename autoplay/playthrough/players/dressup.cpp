#include "autoplay/playthrough/players/item_panel_player.h"
#include "autoplay/playthrough/players/players.h"
#include "autoplay/playthrough/running_scene.h"
#include "scenes/decoration/dressup_view.h"
#include "scenes/decoration/makeup_config.h"
#include "scenes/decoration/makeup_view.h"
#include "scenes/decoration/men_dressup.h"
#include "scenes/decoration/photoshoot.h"

namespace play {

namespace {
constexpr double kListening = 2.2, kEndShows = 1.0, kBackdropShows = 1.5;
constexpr int kBrideCategories = 6, kGroomCategories = 3;
// The first item of some categories (the makeup's first hair) wants a rewarded video; the
// second never does.
constexpr int kItem = 2;
// Backdrops the photoshoot goes through before the picture is taken.
constexpr int kBackdropTaps = 3;

template <class Stage>
void dressAll(Finger& f, int categories) {
  auto* stage = runningAs<Stage>();
  if (!stage) return;
  f.wait(kListening);
  dressEveryCategory(f, stage->itemPanel(), categories, [](int) { return kItem; });
  f.wait(kEndShows);
  f.showcase();
}
}  // namespace

void playMakeup(Finger& finger) {
  dressAll<MakeupView>(finger, makeup::kCategoryCount);
}

void playBrideDress(Finger& finger) {
  dressAll<DressupView>(finger, kBrideCategories);
}

void playGroomDress(Finger& finger) {
  dressAll<MenDressup>(finger, kGroomCategories);
}

void playPhotoshoot(Finger& finger) {
  auto* shoot = runningAs<Photoshoot>();
  if (!shoot) return;
  finger.wait(kListening);
  for (int tap = 0; tap < kBackdropTaps && !finger.stopped(); ++tap) {
    finger.tapOn(*shoot->backdropButton());
    finger.wait(kBackdropShows);
  }
  finger.showcase();
}

}  // namespace play
