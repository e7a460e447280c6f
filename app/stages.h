// The stages of the wedding, one row each: how a stage's scene is made and what the level map
// and the settings panel need to know about it. The composition root fills the rows from its
// list of stages (game/stage_list.h); tests fill them with stand-ins.
#pragma once

#include <functional>
#include <memory>

#include "engine/layer.h"

using SceneMaker = std::function<std::shared_ptr<eng::Scene>()>;

// Where the settings panel's next and replay buttons lead while this stage is whichLevel.
enum class PanelLeadsTo {
  Stage,
  LevelMap,
  // The level map until the row's stored key is true, then the stage.
  LevelMapUnlessUnlocked,
};

struct StageRow {
  int number = 0;
  // What the stage is in a few words ("Phone call"), for the demo's gallery.
  const char* title = "";
  // The game class of the scene the stage starts with, which the demo's players go by.
  const char* gameClass = "";
  // Null while the stage is not built: the panel and the map then keep the player on the map.
  SceneMaker make{};
  PanelLeadsTo panelNext = PanelLeadsTo::Stage;
  const char* unlockKey = nullptr;
  // The next button shows a full-screen advert on its way to this stage.
  bool advertOnArrival = false;
  // A stage played in two scenes: the one its first scene hands over to by itself.
  SceneMaker handOver{};
};
