#include <array>

#include "autoplay/playthrough/players/players.h"
#include "autoplay/playthrough/running_scene.h"
#include "scenes/courtship/call_view.h"
#include "scenes/courtship/dating_view.h"

namespace play {

namespace {
// The call plays by itself; a third of the way in both speakers have had their say.
constexpr double kCallShowcaseAt = 9.6, kCallLasts = 36;

constexpr double kDateToolsIn = 2.5;
constexpr double kCarpetLaid = 0.8, kHeartFilled = 2.7, kPopEnds = 0.3;

using Place = Dating_View::Place;
struct Delivery {
  int tool;
  Place place;
};
// The food to both tables, the candles to both sides, the music to its stand.
constexpr std::array<Delivery, 5> kDeliveries{{
    {2, Place::A},
    {2, Place::B},
    {3, Place::C},
    {3, Place::D},
    {4, Place::Four},
}};
constexpr int kCarpetTool = 1, kHeartTool = 5;
}  // namespace

void playPhoneCall(Finger& finger) {
  finger.wait(kCallShowcaseAt);
  finger.showcase();
  finger.waitFor(panelOpen, kCallLasts - kCallShowcaseAt);
}

void playDinnerDate(Finger& finger) {
  auto* date = runningAs<Dating_View>();
  if (!date) return;
  const auto whenIdle = [&finger](const eng::Node& tool, double timeout) {
    finger.waitFor([&tool] { return idle(tool); }, timeout);
  };
  whenIdle(*date->tool(kCarpetTool), kDateToolsIn);
  finger.tapOn(*date->tool(kCarpetTool));
  // An item lands as soon as it touches its place, while the finger is still down.
  for (const Delivery& d : kDeliveries) {
    whenIdle(*date->tool(d.tool), kCarpetLaid);
    finger.drag(middleOf(*date->tool(d.tool)), middleOf(*date->place(d.place)));
  }
  whenIdle(*date->tool(kHeartTool), kPopEnds);
  finger.tapOn(*date->tool(kHeartTool));
  finger.wait(kHeartFilled);
}

}  // namespace play
