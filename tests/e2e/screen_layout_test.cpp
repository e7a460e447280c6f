// What every screen shows, read from the state dump as a player plays through: the settings row
// never covers what a finished stage shows, and a landscape window shows whole everything a
// portrait one does, and nothing beside it, on the menus, the exit popup, every card of the level
// map and at every stage's arrival and end.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_application.h"
#include "app/game_globals.h"
#include "app/game_state.h"
#include "autoplay/playthrough/running_scene.h"
#include "autoplay/playthrough/whole_game.h"
#include "engine/engine.h"
#include "game/scene_table.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/setting_panel.h"
#include "player/state_dump.h"
#include "tests/e2e/harness_finger.h"
#include "tests/harness/harness.h"

namespace {

using eng::engine;
using eng::Rect;

// A picture's name without its numbers: which design or animation frame shows does not matter
// here, only that it shows whole.
std::string kindOf(const std::string& picture) {
  std::string kind;
  for (const char c : picture)
    if (c < '0' || c > '9') kind += c;
  return kind;
}

using nlohmann::json;

Rect rectOf(const json& box) {
  return {box[0].get<float>(), box[1].get<float>(), box[2].get<float>(), box[3].get<float>()};
}

// Every picture the state dump says is drawn (shown, not see-through, not shrunk away, its
// parents too), with whether it lies in a scroll view, whose window clips it.
void forEachDrawnPicture(const json& node, bool inScrollView,
                         const std::function<void(const json&, bool)>& f) {
  const json& scale = node["scale"];
  if (!node["visible"].get<bool>() || node["opacity"].get<int>() == 0 ||
      scale[0].get<float>() == 0 || scale[1].get<float>() == 0)
    return;
  if (!node["picture"].is_null()) f(node, inScrollView);
  const bool clips = inScrollView || node["kind"] == "ScrollView";
  for (const json& child : node["children"]) forEachDrawnPicture(child, clips, f);
}

Rect window() {
  const eng::Size design = engine().view().designSize();
  return {0, 0, design.width, design.height};
}

bool wholly(const Rect& inner, const Rect& outer) {
  const float slack = 0.5f;
  return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
         inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

// What a portrait window shows of the screen's layer, in the layer's own units: its width, and
// its height with the 0.8 squeeze undone.
constexpr Rect kPortraitArea{0, -128, 768, 1280};

// A box on the screen in the units of the layer whose content (the portrait design) shows at
// `layer` on the screen.
Rect inLayer(const Rect& onScreen, const Rect& layer) {
  const float sx = layer.size.width / 768, sy = layer.size.height / 1024;
  return {(onScreen.minX() - layer.minX()) / sx, (onScreen.minY() - layer.minY()) / sy,
          onScreen.size.width / sx, onScreen.size.height / sy};
}

// What a screen shows at one moment, read from the state dump.
struct Shown {
  // The kinds of picture wholly on the screen, and how many of each.
  std::map<std::string, int> whole;
  // Pictures in view that lie beside the portrait layout, where a portrait window would not
  // show them at all: what waits to come in, or has left.
  std::vector<std::string> beside;
};
Shown whatIsShown() {
  const json root = player::dumpNode(*engine().runningScene());
  const json* layer = nullptr;
  for (const json& child : root["children"])
    if (!child["class"].is_null()) {
      layer = &child;
      break;
    }
  Shown shown;
  forEachDrawnPicture(root, false, [&](const json& picture, bool inScrollView) {
    const Rect onScreen = rectOf(picture["world"]);
    const std::string name = picture["picture"];
    if (wholly(onScreen, window())) ++shown.whole[kindOf(name)];
    if (layer && onScreen.intersects(window()) && !inScrollView &&
        !inLayer(onScreen, rectOf((*layer)["world"])).intersects(kPortraitArea))
      shown.beside.push_back(name);
  });
  return shown;
}

// The game in a window of the given size, launched and on its main menu.
class Game {
 public:
  explicit Game(eng::Size window) : h(window) {
    // As in a fresh process: no stage chosen, nobody dressed.
    whichLevel = 0;
    for (const GameGlobal& g : gameGlobals())
      if (std::string_view(g.name).starts_with("Which")) *std::get<int*>(g.value) = 0;
    installSceneTable();
    wedding_main();
    launched = engine().application()->launched();
  }
  testkit::Harness h;
  bool launched = false;
};

// The menus, as the player meets them: the main menu, its exit popup, and every card of the
// level map.
std::map<std::string, Shown> walkTheMenus(eng::Size size) {
  Game game(size);
  std::map<std::string, Shown> seen;
  if (!game.launched) return seen;
  HarnessFinger finger(game.h);
  game.h.wait(4);
  seen["main menu"] = whatIsShown();
  game.h.back();
  game.h.wait(0.5f);
  seen["exit popup"] = whatIsShown();
  game.h.back();
  game.h.wait(0.5f);
  const auto* menu = play::runningAs<MainScreen>();
  if (!menu) return seen;
  finger.tapOn(*menu->playButton());
  game.h.wait(4);
  const auto* map = play::runningAs<LevelScreen>();
  if (!map) return seen;
  for (int card = 1; card <= map->cardCount(); ++card) {
    seen["card " + std::to_string(card)] = whatIsShown();
    finger.tapOn(*map->nextArrow());
    game.h.wait(1.2f);
  }
  return seen;
}

// Records what each stage shows at its arrival and its end.
class ShownRecorder final : public play::Watcher {
 public:
  void arrived(int stage, play::Route) override {
    seen["stage " + std::to_string(stage) + " arrived"] = whatIsShown();
  }
  void finished(int stage) override {
    seen["stage " + std::to_string(stage) + " finished"] = whatIsShown();
    check(stage);
  }
  std::function<void(int)> check = [](int) {};
  std::map<std::string, Shown> seen;
};

std::map<std::string, Shown> playTheWedding(eng::Size size, std::function<void(int)> check = {}) {
  Game game(size);
  ShownRecorder recorder;
  if (check) recorder.check = std::move(check);
  if (!game.launched) return recorder.seen;
  HarnessFinger finger(game.h);
  const play::Outcome outcome = play::playWholeGame(finger, recorder);
  EXPECT_EQ(outcome.lastFinished, 14) << outcome.failure;
  return recorder.seen;
}

constexpr eng::Size kPortrait{768, 1024}, kLandscape{1024, 768};

void expectLandscapeShowsWhatPortraitShows(const std::map<std::string, Shown>& portrait,
                                           const std::map<std::string, Shown>& landscape) {
  ASSERT_FALSE(portrait.empty());
  for (const auto& [screen, pictures] : portrait) {
    SCOPED_TRACE(screen);
    const auto in = landscape.find(screen);
    ASSERT_NE(in, landscape.end()) << "never reached in landscape";
    for (const std::string& picture : in->second.beside)
      ADD_FAILURE() << picture << " is in view beside the layout";
    const std::map<std::string, int>& whole = in->second.whole;
    for (const auto& [picture, count] : pictures.whole) {
      const auto shown = whole.find(picture);
      EXPECT_GE(shown == whole.end() ? 0 : shown->second, count)
          << picture << " is cut by the landscape window's edge";
    }
  }
}

TEST(Landscape, TheMenusShowWholeWhatAPortraitWindowShows) {
  const auto portrait = walkTheMenus(kPortrait);
  EXPECT_EQ(portrait.size(), 2u + 14u) << "the menu, the popup and every card";
  expectLandscapeShowsWhatPortraitShows(portrait, walkTheMenus(kLandscape));
}

TEST(Landscape, EveryStageShowsWholeWhatAPortraitWindowShows) {
  const auto portrait = playTheWedding(kPortrait);
  EXPECT_EQ(portrait.size(), 2u * 14u) << "every stage's arrival and end";
  expectLandscapeShowsWhatPortraitShows(portrait, playTheWedding(kLandscape));
}

// When a stage ends its row folds out; what the stage shows stays clear of it. Scenery may run
// under it: pictures about as wide as the layout (backgrounds, the wedding stage's curtain) and
// the foot mehndi's legs with what is drawn on them, which come down from above the screen.
bool scenery(const std::string& name, const Rect& onScreen) {
  const float layoutWidth = window().size.height * 768 / 1024;
  return onScreen.size.width >= 0.9f * layoutWidth || name.starts_with("LM_") ||
         name.starts_with("LMV_Dust") || name.starts_with("LMV_Mask");
}

// The folded-out row's box on the screen, from the settings button to the next button.
Rect rowOf(const SettingPanel& panel) {
  const Rect first = rectOf(player::dumpNode(*panel.button(SettingPanel::Toggle))["world"]);
  const Rect last = rectOf(player::dumpNode(*panel.button(SettingPanel::Next))["world"]);
  return {first.minX(), first.minY(), last.maxX() - first.minX(), last.maxY() - first.minY()};
}

TEST(SettingsRow, CoversNothingAFinishedStageShows) {
  for (const eng::Size size : {kPortrait, kLandscape}) {
    SCOPED_TRACE(size.width > size.height ? "landscape" : "portrait");
    std::vector<std::string> covered;
    playTheWedding(size, [&](int stage) {
      const SettingPanel* panel = play::runningPanel();
      if (!panel) return;
      const Rect row = rowOf(*panel);
      const json layer = player::dumpNode(*play::runningLayer());
      for (const json& child : layer["children"]) {
        if (child["class"] == "SettingPanel") continue;
        forEachDrawnPicture(child, false, [&](const json& picture, bool) {
          const std::string name = picture["picture"];
          const Rect onScreen = rectOf(picture["world"]);
          if (!scenery(name, onScreen) && onScreen.intersects(row))
            covered.push_back("stage " + std::to_string(stage) + ": " + name);
        });
      }
    });
    std::string all;
    for (const std::string& c : covered) all += c + "\n";
    EXPECT_EQ(all, "");
  }
}

}  // namespace
