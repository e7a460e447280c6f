#include <array>

#include "autoplay/playthrough/players/players.h"
#include "autoplay/playthrough/running_scene.h"
#include "scenes/ritual/ganpati_sthapan.h"

namespace play {

namespace {
using G = Ganpati_Sthapan;

// A tool slides in from the tray for a second and a half; the hand brings the tilak once all
// ten stand; the aarti circles for seven seconds before the flowers and the panel.
constexpr double kToolSlidesIn = 3, kTilakDone = 3.4, kOfferingSettles = 0.6, kAartiLasts = 9;

struct Offering {
  G::Offering offering;
  // The placed tool it is taken from.
  int from;
};
constexpr std::array<Offering, G::kOfferingCount> kOfferings{{
    {G::Ladoo, 8},
    {G::Banana, 7},
    {G::Kalash, 3},
}};
constexpr int kAartiPlate = 4;

eng::Vec2 middleOfZone(const G& g, int k) {
  const eng::Rect zone = g.dropZone(k);
  return g.toWorldSpace({zone.midX(), zone.midY()});
}
}  // namespace

// Each tool from the tray to its place, the three offerings to Ganpati, then the aarti plate.
void playGanpati(Finger& finger) {
  auto* g = runningAs<G>();
  if (!g) return;
  for (int k = 1; k <= G::kToolCount && !finger.stopped(); ++k) {
    const eng::Sprite* tool = g->tool(k);
    finger.waitFor([g, k, tool] { return g->currentTool() == k && tool->runningActions() == 0; },
                   kToolSlidesIn);
    finger.drag(middleOf(*tool), middleOfZone(*g, k));
  }
  // The hand comes once the last tool stands, and the tilak is done when it is still again.
  finger.waitFor([g] { return g->hand()->runningActions() != 0; }, kTilakDone);
  finger.waitFor([g] { return g->hand()->runningActions() == 0; }, kTilakDone);
  finger.showcase();
  for (const Offering& o : kOfferings) {
    finger.drag(middleOf(*g->use(o.from)), middleOf(*g->offeringPlace(o.offering)));
    finger.wait(kOfferingSettles);
  }
  finger.tapOn(*g->use(kAartiPlate));
  finger.waitFor(panelOpen, kAartiLasts);
}

}  // namespace play
