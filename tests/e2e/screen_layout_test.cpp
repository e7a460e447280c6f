// What every screen shows, played through as a player plays it: the settings row never covers
// what a finished stage shows, and a landscape window shows whole everything a portrait one
// does, on the menus, the exit popup, the level map and at every stage's arrival and end.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "game/scene_table.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/setting_panel.h"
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

// A node's box through a transform of its own units.
Rect boxOf(const eng::Node& node, const eng::Affine& toWorld) {
  const eng::Size size = node.contentSize();
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (const eng::Vec2 corner :
       {eng::Vec2{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}}) {
    const eng::Vec2 p = toWorld.apply(corner);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}
Rect screenBox(const eng::Node& node) {
  return boxOf(node, node.nodeToWorld());
}

// Every sprite that draws: shown, not see-through and not shrunk away, its parents too.
void forEachShownSprite(const eng::Node& node, const std::function<void(const eng::Sprite&)>& f) {
  if (!node.visible() || node.opacity() == 0 || node.scaleX() == 0 || node.scaleY() == 0) return;
  if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node); sprite && sprite->picture())
    f(*sprite);
  for (const auto& child : node.children()) forEachShownSprite(*child, f);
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

// A strip's thumbnails show only inside its window, which may well be wider than the layout.
bool inAScrollView(const eng::Node& node) {
  for (const eng::Node* p = node.parent(); p; p = p->parent())
    if (dynamic_cast<const eng::ScrollView*>(p)) return true;
  return false;
}

// What a portrait window shows of the screen's layer, in the layer's own units: its width, and
// its height with the 0.8 squeeze undone.
constexpr Rect kPortraitArea{0, -128, 768, 1280};

// What a screen shows at one moment.
struct Shown {
  // The kinds of picture wholly on the screen, and how many of each.
  std::map<std::string, int> whole;
  // Pictures in view that lie beside the portrait layout, where a portrait window would not
  // show them at all: what waits to come in, or has left.
  std::vector<std::string> beside;
};
Shown whatIsShown() {
  Shown shown;
  const eng::Node* layer = play::runningLayer();
  forEachShownSprite(*engine().runningScene(), [&](const eng::Sprite& s) {
    const Rect onScreen = screenBox(s);
    if (wholly(onScreen, window())) ++shown.whole[kindOf(s.pictureName())];
    if (layer && onScreen.intersects(window()) && !inAScrollView(s) &&
        !boxOf(s, layer->worldToNode() * s.nodeToWorld()).intersects(kPortraitArea))
      shown.beside.push_back(s.pictureName());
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
bool scenery(const eng::Sprite& s) {
  const float layoutWidth = window().size.height * 768 / 1024;
  const std::string& name = s.pictureName();
  return screenBox(s).size.width >= 0.9f * layoutWidth || name.starts_with("LM_") ||
         name.starts_with("LMV_Dust") || name.starts_with("LMV_Mask");
}

TEST(SettingsRow, CoversNothingAFinishedStageShows) {
  for (const eng::Size size : {kPortrait, kLandscape}) {
    SCOPED_TRACE(size.width > size.height ? "landscape" : "portrait");
    std::vector<std::string> covered;
    playTheWedding(size, [&](int stage) {
      const SettingPanel* panel = play::runningPanel();
      if (!panel) return;
      Rect row = screenBox(*panel->button(SettingPanel::Toggle));
      const Rect last = screenBox(*panel->button(SettingPanel::Next));
      row = {row.minX(), row.minY(), last.maxX() - row.minX(), last.maxY() - row.minY()};
      forEachShownSprite(*play::runningLayer(), [&](const eng::Sprite& s) {
        if (s.parent() == panel || scenery(s)) return;
        if (screenBox(s).intersects(row))
          covered.push_back("stage " + std::to_string(stage) + ": " + s.pictureName());
      });
    });
    std::string all;
    for (const std::string& c : covered) all += c + "\n";
    EXPECT_EQ(all, "");
  }
}

}  // namespace
