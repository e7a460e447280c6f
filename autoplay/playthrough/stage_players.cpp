#include "autoplay/playthrough/stage_players.h"

#include <array>

#include "autoplay/playthrough/players/players.h"

namespace play {

namespace {
constexpr std::array<StagePlayer, 14> kPlayers{{
    {1, "CallView", playPhoneCall},
    {2, "Dating_View", playDinnerDate},
    {3, "CardDecoration", playDecoration},
    {4, "StageDecoration", playDecoration},
    {5, "Hand_Mahendi_View", playMehndi},
    {6, "Leg_Mahendi_View", playMehndi},
    {7, "Gajra_View", playHairFlowers},
    {8, "Ganpati_Sthapan", playGanpati},
    {9, "HaldiMaking", playTurmeric},
    {10, "MakeupView", playMakeup},
    {11, "DressupView", playBrideDress},
    {12, "MenDressup", playGroomDress},
    {13, "Mandap_Decoration", playMandap},
    {14, "Photoshoot", playPhotoshoot},
}};

constexpr std::array<const char*, 14> kTitles{
    "Phone call",    "Dinner date",   "Invitation card", "Wedding stage", "Hand mehndi",
    "Foot mehndi",   "Hair flowers",  "Ganpati",         "Haldi",         "Bride's makeup",
    "Bride's dress", "Groom's dress", "Mandap rituals",  "Photoshoot",
};
}  // namespace

const StagePlayer* stagePlayer(int stage) {
  for (const StagePlayer& p : kPlayers)
    if (p.stage == stage) return &p;
  return nullptr;
}

const char* stageTitle(int stage) {
  return stage >= 1 && stage <= int(kTitles.size()) ? kTitles[size_t(stage - 1)] : "";
}

}  // namespace play
