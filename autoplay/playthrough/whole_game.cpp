#include "autoplay/playthrough/whole_game.h"

#include "app/navigation.h"
#include "autoplay/playthrough/running_scene.h"
#include "autoplay/playthrough/stage_players.h"
#include "engine/engine.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/setting_panel.h"

namespace play {

namespace {
// Seconds each screen may take to come: the splash leaves after 3.3 s; the play button pops
// for 0.6 s; a card starts its stage 0.5 s after the tap through a 1 s fade; the next button
// waits 3 s under the waiting overlay before its 1 s fade.
constexpr double kToTheMenu = 6, kToTheMap = 3, kToTheStage = 3, kToTheNext = 7;
constexpr double kMenuSettles = 1.0;
// The map listens 2 s after it is built; a page turn grows the card for 1 s; an arrow pops
// for 0.4 s. Each is only a time-out: the finger goes on once the button stands idle.
constexpr double kMapListens = 3, kCardGrows = 1.1, kArrowPops = 0.45;
// After the player is done the panel may still be on its way out.
constexpr double kPanelFoldsOut = 5;

std::string stageName(int stage) {
  return "stage " + std::to_string(stage);
}

// The screen runs by itself, its fade over.
bool settledOn(const std::string& screen) {
  return runningScreen() == screen && !eng::engine().transition();
}

class Run {
 public:
  Run(Finger& finger, Watcher& watcher) : f_(finger), w_(watcher) {}

  Outcome play() {
    if (toTheMap()) playStages();
    return out_;
  }

 private:
  bool fail(std::string line) {
    out_.failure = f_.stopped() ? "stopped before the end, at " + at_ : std::move(line);
    return false;
  }

  bool toTheMap() {
    if (!f_.waitFor([] { return settledOn("MainScreen"); }, kToTheMenu))
      return fail("the main menu did not appear (running: " + runningScreen() + ")");
    const eng::Node* playButton = runningAs<MainScreen>()->playButton();
    f_.waitFor([playButton] { return idle(*playButton); }, kMenuSettles);
    f_.tapOn(*playButton);
    if (!f_.waitFor([] { return settledOn("LevelScreen"); }, kToTheMap))
      return fail("the level map did not appear (running: " + runningScreen() + ")");
    return true;
  }

  void playStages() {
    const int last = stageCount();
    for (int stage = 1; stage <= last; ++stage) {
      const StageRow* row = findStage(stage);
      if (!row || !row->make) {
        fail(stageName(stage) + " has no scene");
        return;
      }
      if (!playStage(*row)) return;
      if (stage < last && !pressNext(stage)) return;
    }
  }

  bool playStage(const StageRow& row) {
    const int stage = row.number;
    at_ = stageName(stage);
    const StagePlayer player = stagePlayer(row.gameClass);
    if (!player) return fail(stageName(stage) + " has a scene but no player");
    const bool onTheMap = runningScreen() == "LevelScreen";
    if (onTheMap && !startFromTheMap(stage)) return false;
    if (runningScreen() != row.gameClass)
      return fail(stageName(stage) + ": " + runningScreen() + " runs instead of " + row.gameClass);
    w_.arrived(stage, onTheMap ? Route::LevelMap : Route::NextButton);

    player(f_);
    if (!f_.waitFor(panelOpen, kPanelFoldsOut))
      return fail(stageName(stage) +
                  ": the settings panel did not open (running: " + runningScreen() + ")");
    out_.lastFinished = stage;
    w_.finished(stage);
    return true;
  }

  // Turns the map's pages to the stage's card and taps it.
  bool startFromTheMap(int stage) {
    auto* map = runningAs<LevelScreen>();
    const bool listening = f_.waitFor(
        [map] { return !map->touchListeners().empty() && eng::engine().dispatchEnabled(); },
        kMapListens);
    if (!listening) return fail(stageName(stage) + ": the level map takes no touches");
    const int page = stage - 1;
    // Never more turns than the book has pages: arrows that stop turning end the run.
    for (int turns = 0; map->page() != page && !f_.stopped(); ++turns) {
      if (turns == stageCount())
        return fail(stageName(stage) + ": the level map's arrows do not reach its card");
      const eng::Node* arrow = map->page() < page ? map->nextArrow() : map->previousArrow();
      f_.tapOn(*arrow);
      f_.waitFor([arrow] { return idle(*arrow); }, kArrowPops);
    }
    const eng::Node* card = map->card(page);
    f_.waitFor([card] { return idle(*card); }, kCardGrows);
    f_.tapOn(*card);
    if (!f_.waitFor([] { return runningScreen() != "LevelScreen" && !eng::engine().transition(); },
                    kToTheStage))
      return fail(stageName(stage) + ": its card on the level map started nothing");
    return true;
  }

  bool pressNext(int stage) {
    const eng::Node* finished = runningLayer();
    f_.tapOn(*runningPanel()->button(SettingPanel::Next));
    const bool left =
        f_.waitFor([finished] { return runningLayer() != finished && !eng::engine().transition(); },
                   kToTheNext);
    if (!left) return fail(stageName(stage) + ": the next button led nowhere");
    return true;
  }

  Finger& f_;
  Watcher& w_;
  Outcome out_;
  std::string at_ = "the start";
};
}  // namespace

Outcome playWholeGame(Finger& finger, Watcher& watcher) {
  return Run(finger, watcher).play();
}

}  // namespace play
