/*
 * Expands the stage list into a compile-time table and searches it from the top, so the first row
 * with an equal name wins.
 */
#include "autoplay/playthrough/stage_players.h"

#include "autoplay/playthrough/players/players.h"
#include "game/stage_list.h"

namespace play {

namespace {
struct ScenePlayer {
  std::string_view gameClass;
  StagePlayer play;
};

// #Scene makes the key from the class's spelling.
#define WEDDING_STAGE_PLAYER(number, Scene, title, player, ...) ScenePlayer{#Scene, player},
constexpr ScenePlayer kPlayers[] = {WEDDING_STAGES(WEDDING_STAGE_PLAYER)};
#undef WEDDING_STAGE_PLAYER
}  // namespace

StagePlayer stagePlayer(std::string_view gameClass) {
  for (const ScenePlayer& p : kPlayers)
    if (p.gameClass == gameClass) return p.play;
  return nullptr;
}

}  // namespace play
