#include "game/playthrough/players/item_panel_player.h"
#include "game/playthrough/players/players.h"
#include "game/playthrough/running_scene.h"
#include "scenes/decoration/makeup_config.h"
#include "scenes/decoration/makeup_view.h"

namespace play {

namespace {
constexpr double kListening = 1.05, kEndShows = 1.0;
// The first hair needs a rewarded video; every category has a second item.
constexpr int kItem = 2;
}  // namespace

void playMakeup(Finger& finger) {
  auto* makeup = runningAs<MakeupView>();
  if (!makeup) return;
  finger.wait(kListening);
  dressEveryCategory(finger, makeup->itemPanel(), makeup::kCategoryCount,
                     [](int) { return kItem; });
  finger.wait(kEndShows);
}

}  // namespace play
