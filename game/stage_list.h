// The stages of the wedding in play order, one line each and nowhere else: its number, the
// scene class it starts with (whose game class has the same name), its title in the demo's
// gallery, the demo's player for it, and then what the settings panel and the next button do
// around it (StageRow's fields after make). Two readers expand the list: the scene table
// (game/scene_table.cpp), which ships, and the demo's players
// (autoplay/playthrough/stage_players.cpp), which do not, so the game never links a player.
//
// After stages 4, 7 and 9 the panel sends the player to the map; stages 8 and 10 open from the
// panel only once their video lock is undone; the next button shows an advert on its way to 1,
// 7, 10 and 13.
#pragma once

#include <iterator>

#define WEDDING_STAGES(STAGE)                                                                 \
  STAGE(1, CallView, "Phone call", playPhoneCall, .advertOnArrival = true)                    \
  STAGE(2, Dating_View, "Dinner date", playDinnerDate)                                        \
  STAGE(3, CardDecoration, "Invitation card", playDecoration)                                 \
  STAGE(4, StageDecoration, "Wedding stage", playDecoration)                                  \
  STAGE(5, Hand_Mahendi_View, "Hand mehndi", playMehndi, .panelNext = PanelLeadsTo::LevelMap) \
  STAGE(6, Leg_Mahendi_View, "Foot mehndi", playMehndi)                                       \
  STAGE(7, Gajra_View, "Hair flowers", playHairFlowers, .advertOnArrival = true)              \
  STAGE(8, Ganpati_Sthapan, "Ganpati", playGanpati,                                           \
        .panelNext = PanelLeadsTo::LevelMapUnlessUnlocked, .unlockKey = keys::kVideoLocks[1]) \
  STAGE(9, HaldiMaking, "Haldi", playTurmeric, .handOver = maker<Haldi>())                    \
  STAGE(10, MakeupView, "Bride's makeup", playMakeup,                                         \
        .panelNext = PanelLeadsTo::LevelMapUnlessUnlocked, .unlockKey = keys::kVideoLocks[2], \
        .advertOnArrival = true)                                                              \
  STAGE(11, DressupView, "Bride's dress", playBrideDress)                                     \
  STAGE(12, MenDressup, "Groom's dress", playGroomDress)                                      \
  STAGE(13, Mandap_Decoration, "Mandap rituals", playMandap, .advertOnArrival = true)         \
  STAGE(14, Photoshoot, "Photoshoot", playPhotoshoot)

#define WEDDING_STAGE_NUMBER(number, ...) number,
inline constexpr int kStageNumbers[] = {WEDDING_STAGES(WEDDING_STAGE_NUMBER)};
#undef WEDDING_STAGE_NUMBER

inline constexpr int kStageCount = int(std::size(kStageNumbers));

constexpr bool numberedInOrder() {
  for (int i = 0; i < kStageCount; ++i)
    if (kStageNumbers[i] != i + 1) return false;
  return true;
}
static_assert(numberedInOrder(), "the stages are numbered 1, 2, 3 ... in the list's order");
