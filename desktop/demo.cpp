#include "desktop/demo.h"

#include <array>
#include <functional>
#include <ostream>

#include "engine/sprite.h"

namespace desktop {

namespace {

// The centre of the first node showing a picture, in its parent's space; the layer's own
// children are what the demo taps.
std::optional<eng::Vec2> centreOf(const eng::Node& node, const std::string& picture) {
  for (const auto& child : node.children()) {
    const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
    if (sprite && sprite->pictureName() == picture) {
      const eng::Rect box = sprite->boundingBox();
      return eng::Vec2{box.midX(), box.midY()};
    }
  }
  return std::nullopt;
}

void tapPicture(Session& s, const std::string& picture) {
  const eng::Scene* scene = eng::engine().runningScene();
  const eng::Node* layer = scene ? scene->mainLayer() : nullptr;
  if (!layer) return;
  if (auto at = centreOf(*layer, picture)) {
    s.touchInLayer(eng::TouchPhase::Began, *at);
    s.frame();
    s.touchInLayer(eng::TouchPhase::Ended, *at);
  }
}

struct Step {
  const char* shows;  // what the screenshot shows
  const char* file;
  std::function<void(Session&)> act;
  std::function<bool(const std::string& scene)> arrived;
  double within;  // seconds the screen may take to appear
  double settle;  // seconds to let it settle before the screenshot
};

const std::array<Step, 4> kSteps{{
    {"the splash", "demo-1-splash.png", [](Session&) {},
     [](const std::string& s) { return s == "SplashScreen"; }, 0.1, 1.5},
    {"the main menu", "demo-2-main-menu.png", [](Session&) {},
     [](const std::string& s) { return s == "MainScreen"; }, 5.0, 1.5},
    {"the level map", "demo-3-level-map.png",
     [](Session& s) {
       s.touchInLayer(eng::TouchPhase::Began, {154, 345}), s.frame(),
           s.touchInLayer(eng::TouchPhase::Ended, {154, 345});
     },
     [](const std::string& s) { return s == "LevelScreen"; }, 3.0, 2.5},
    {"stage 1", "demo-4-stage-1.png", [](Session& s) { tapPicture(s, "Level1.png"); },
     [](const std::string& s) { return s != "LevelScreen" && s != "none"; }, 3.0, 2.5},
}};

bool waitFor(Session& s, const Step& step) {
  for (double t = 0; t <= step.within; t += Session::kFrame) {
    if (step.arrived(s.sceneName())) return true;
    s.frame();
  }
  return step.arrived(s.sceneName());
}

}  // namespace

int runDemo(Session& session, const std::string& outFolder, std::ostream& out) {
  out << "No display: running the demo headless.\n";
  if (auto bad = session.launch()) {
    out << "demo: " << *bad << '\n';
    return 2;
  }
  int taken = 0;
  for (const Step& step : kSteps) {
    step.act(session);
    if (!waitFor(session, step)) {
      out << "demo: " << step.shows << " did not appear (running: " << session.sceneName()
          << "); stopping here.\n";
      break;
    }
    session.wait(step.settle);
    const std::string path = outFolder + "/" + step.file;
    if (auto bad = session.screenshot(path)) {
      out << "demo: " << *bad << '\n';
      return 2;
    }
    out << "  " << step.shows << ": " << path << '\n';
    ++taken;
  }
  out << "demo: " << taken << " screenshot" << (taken == 1 ? "" : "s") << " in " << outFolder
      << "/\n";
  return 0;
}

}  // namespace desktop
