#include "autoplay/monkey/monkey_moves.h"

#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/layer.h"
#include "menus/level_screen.h"

namespace player {

namespace {

using eng::Vec2;

struct Weighted {
  Op op;
  int weight;
};

// Mostly what a player does; the rest is what a hostile finger, the system and the host do.
constexpr std::array kInForeground{
    Weighted{Op::Tap, 30},         Weighted{Op::Drag, 14},         Weighted{Op::Path, 5},
    Weighted{Op::Down, 3},         Weighted{Op::Move, 3},          Weighted{Op::Up, 3},
    Weighted{Op::Cancel, 3},       Weighted{Op::Back, 4},          Weighted{Op::Background, 2},
    Weighted{Op::Wait, 10},        Weighted{Op::HostCompleted, 1}, Weighted{Op::HostClosed, 1},
    Weighted{Op::HostAdLoaded, 1},
};
constexpr std::array kInBackground{
    Weighted{Op::Foreground, 6}, Weighted{Op::Wait, 2},         Weighted{Op::HostCompleted, 1},
    Weighted{Op::HostClosed, 1}, Weighted{Op::HostAdLoaded, 1},
};

template <size_t N>
Op pick(const std::array<Weighted, N>& table, uint32_t roll) {
  int total = 0;
  for (const Weighted& w : table) total += w.weight;
  int at = int(roll % uint32_t(total));
  for (const Weighted& w : table) {
    if (at < w.weight) return w.op;
    at -= w.weight;
  }
  return table.front().op;
}

const eng::Node* runningLayer() {
  const eng::Scene* scene = eng::engine().runningScene();
  return scene ? scene->mainLayer() : nullptr;
}

// The screen boxes of every shown node with a size, in design space.
void shownBoxes(const eng::Node& node, eng::Rect screen, std::vector<eng::Rect>& out) {
  if (!node.visible()) return;
  const eng::Size size = node.contentSize();
  if (size.width > 0 && size.height > 0) {
    const eng::Rect box = node.nodeToWorld().apply(eng::Rect{0, 0, size.width, size.height});
    if (box.intersects(screen)) out.push_back(box);
  }
  for (const auto& child : node.children()) shownBoxes(*child, screen, out);
}

// On the level map most events head for a card picked at random, turning the pages towards it,
// so the later stages are played as often as the card the map opens at.
constexpr int kHeadingInHundred = 95;

// A point of design space as a whole point of the running scene's layer, as scripts give it.
Vec2 inLayer(Vec2 world) {
  const eng::Node* layer = runningLayer();
  const Vec2 p = layer ? layer->toNodeSpace(world) : world;
  return {std::round(p.x), std::round(p.y)};
}

bool isFarOff(Vec2 p) {
  return std::fabs(p.x) > 4096 || std::fabs(p.y) > 4096;
}

}  // namespace

Vec2 MonkeyMoves::onScreen() {
  const eng::Size design = eng::engine().view().designSize();
  return inLayer({float(below(int(design.width))), float(below(int(design.height)))});
}

Vec2 MonkeyMoves::farOff() {
  auto coordinate = [this] {
    return float(int64_t(rng_() % uint32_t(2 * kMaxCoordinate + 1)) - int64_t(kMaxCoordinate));
  };
  return {coordinate(), coordinate()};
}

Vec2 MonkeyMoves::somewhere(bool farAllowed) {
  const int roll = below(100);
  if (roll < 3 && farAllowed) return farOff();
  const eng::Scene* scene = eng::engine().runningScene();
  std::vector<eng::Rect> boxes;
  const eng::Size design = eng::engine().view().designSize();
  if (scene && roll >= 20) shownBoxes(*scene, {0, 0, design.width, design.height}, boxes);
  if (boxes.empty()) return onScreen();
  const eng::Rect& box = boxes[size_t(below(int(boxes.size())))];
  // A point inside the box, kept on the screen.
  auto inside = [this](float from, float length, float screen) {
    const float lo = std::max(from, 0.0f), hi = std::min(from + length, screen);
    return lo + (hi - lo) * float(rng_() % 1001) / 1000.0f;
  };
  const Vec2 world{inside(box.origin.x, box.size.width, design.width),
                   inside(box.origin.y, box.size.height, design.height)};
  return inLayer(world);
}

std::optional<Vec2> MonkeyMoves::towardsCard() {
  const auto* map = dynamic_cast<const LevelScreen*>(runningLayer());
  if (!map || map->cardCount() == 0) {
    card_.reset();
    return std::nullopt;
  }
  if (!card_) card_ = below(map->cardCount());
  if (below(100) >= kHeadingInHundred) return std::nullopt;
  const eng::Sprite* target = map->page() < *card_   ? map->nextArrow()
                              : map->page() > *card_ ? map->previousArrow()
                                                     : map->card(*card_);
  if (!target || !target->visible()) return std::nullopt;
  const eng::Size size = target->contentSize();
  return inLayer(target->nodeToWorld().apply(Vec2{size.width / 2, size.height / 2}));
}

Command MonkeyMoves::next(bool inBackground) {
  Command c{Op::Tap, 0, {}, {}};
  auto add = [&c](Vec2 p) {
    // A layer far from the screen's scale could put a point past the script's limits.
    c.numbers.push_back(std::clamp(double(p.x), -kMaxCoordinate, kMaxCoordinate));
    c.numbers.push_back(std::clamp(double(p.y), -kMaxCoordinate, kMaxCoordinate));
  };
  if (!inBackground) {
    if (auto towards = towardsCard()) {
      add(*towards);
      return c;
    }
  }
  const Op op = c.op = inBackground ? pick(kInBackground, rng_()) : pick(kInForeground, rng_());
  switch (op) {
    case Op::Tap:
    case Op::Down:
    case Op::Move:
    case Op::Up:
    case Op::Cancel:
      add(somewhere());
      break;
    case Op::Drag: {
      const Vec2 from = somewhere(), to = somewhere();
      add(from);
      add(to);
      // A drag to far off the screen is given a time, or it would take hours of 10-unit steps.
      if (isFarOff(from) || isFarOff(to) || below(2)) c.numbers.push_back(frames(120));
      break;
    }
    case Op::Path:
      // Never far off: a path has no time of its own.
      for (int i = 0, n = 3 + below(4); i < n; ++i) add(somewhere(false));
      break;
    case Op::Wait:
      c.numbers.push_back(frames(240));
      break;
    case Op::HostCompleted:
    case Op::HostClosed:
    case Op::HostAdLoaded:
      c.numbers.push_back(below(2));
      break;
    default:
      break;
  }
  return c;
}

}  // namespace player
