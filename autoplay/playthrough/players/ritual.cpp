#include <array>
#include <optional>

#include "autoplay/playthrough/players/players.h"
#include "autoplay/playthrough/running_scene.h"
#include "scenes/ritual/haldi.h"
#include "scenes/ritual/haldi_making.h"
#include "scenes/ritual/mandap_decoration.h"

namespace play {

namespace {
// --- the turmeric: the paste, then its application
constexpr double kDeafFor = 2.05, kPourEnds = 2.2, kStirred = 3.7, kNextScene = 4;
constexpr double kRemoverSlidesIn = 1.2, kEndShows = 1.2;
// Where the finger lets go so that the held jar, or the spoon, touches the bowl (layer units:
// a jar is held 100 above the finger, the spoon 60).
constexpr eng::Vec2 kPourFrom{373, 409}, kStirFrom{373, 449};

eng::Vec2 inLayer(const eng::Node& layer, eng::Vec2 p) {
  return layer.toWorldSpace(p);
}

void makePaste(Finger& f, HaldiMaking& making) {
  f.wait(kDeafFor);
  const int last = HaldiMaking::kIngredientCount - 1;
  for (int i = 0; i <= last && !f.stopped(); ++i) {
    f.drag(middleOf(*making.ingredient(i)), inLayer(making, kPourFrom));
    if (i == last) {
      f.wait(kPourEnds);
      break;
    }
    // The next ingredient brightens once this one has poured and the bowl listens again.
    const eng::Sprite* next = making.ingredient(i + 1);
    const uint8_t dim = next->opacity();
    f.waitFor([next, dim] { return next->opacity() > dim && eng::engine().dispatchEnabled(); },
              kPourEnds);
  }
  f.drag(middleOf(*making.spoon()), inLayer(making, kStirFrom));
  f.wait(kStirred);
  f.showcase();
}

// Down on the tool, then over every checkpoint with the finger kept so that the tool's
// working edge, not the finger, passes over it.
void strokeOverCheckpoints(Finger& f, Haldi& haldi, const eng::Node& tool) {
  f.down(middleOf(tool));
  const eng::Vec2 reach = inLayer(haldi, haldi.brushPoint()) - f.at();
  for (int i = 0; i < haldi.checkpoints().size() && !f.stopped(); ++i)
    f.moveTo(inLayer(haldi, haldi.checkpoints().place(i)) - reach);
  f.up();
}

// --- the mandap: seven tools from the tray, each tapped or dragged to its places
using M = Mandap_Decoration;
constexpr double kToolRises = 5, kToolWorks = 1.8;

struct MandapTool {
  int tool;
  // Tapped when it has no place; else dragged to each place in turn.
  std::array<std::optional<M::Place>, 2> places;
};
constexpr std::array<MandapTool, M::kToolCount> kMandapTools{{
    {1, {}},
    {2, {M::Garland1, M::Garland2}},
    {3, {M::Bandhan}},
    {4, {}},
    {5, {M::Mangalsutra}},
    {6, {}},
    {7, {}},
}};
constexpr int kShowcaseAfter = 5;
constexpr double kPherasEnd = 8;
}  // namespace

void playTurmeric(Finger& finger) {
  if (auto* making = runningAs<HaldiMaking>()) makePaste(finger, *making);
  if (!finger.waitFor([] { return runningAs<Haldi>() != nullptr; }, kNextScene)) return;
  finger.wait(kDeafFor);
  auto* haldi = runningAs<Haldi>();
  strokeOverCheckpoints(finger, *haldi, *haldi->leafInBowl());
  finger.wait(kRemoverSlidesIn);
  finger.showcase();
  strokeOverCheckpoints(finger, *haldi, *haldi->remover());
  finger.wait(kEndShows);
}

void playMandap(Finger& finger) {
  auto* mandap = runningAs<M>();
  if (!mandap) return;
  for (const MandapTool& t : kMandapTools) {
    const eng::Sprite* tool = mandap->tool(t.tool);
    finger.waitFor(
        [mandap, t, tool] {
          return mandap->currentTool() == t.tool && tool->runningActions() == 0;
        },
        kToolRises);
    if (!t.places[0]) finger.tapOn(*tool);
    for (const auto& place : t.places)
      if (place) {
        finger.drag(middleOf(*tool), middleOf(*mandap->place(*place)));
        finger.wait(kToolWorks / 4);
      }
    // The next tool rising says this one is done; only the showcase waits to see its work.
    if (t.tool == kShowcaseAfter) {
      finger.wait(kToolWorks);
      finger.showcase();
    }
  }
  finger.waitFor(panelOpen, kPherasEnd);
}

}  // namespace play
