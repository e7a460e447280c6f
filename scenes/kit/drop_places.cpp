/*
 * Keeps target nodes tied to tool numbers and shows a tool's free ones by blinking them. Places
 * start hidden, blinkFree reveals them, underHeld tests them against the dragged picture, and fill
 * keeps one shown while hiding the tool's other free places.
 */
#include "scenes/kit/drop_places.h"

#include "engine/actions.h"

namespace kit {

namespace {
constexpr eng::Color3 kBlinkDark{50, 50, 50};
constexpr float kBlinkSeconds = 0.2f;
}  // namespace

void blink(eng::Node* node, eng::Color3 backTo) {
  using namespace eng::act;
  // Without this a repeated call would run a second endless tint beside the first.
  node->stopAllActions();
  node->setVisible(true);
  node->run(forever(sequence(tintTo(kBlinkSeconds, kBlinkDark), tintTo(kBlinkSeconds, backTo))));
}

void stopBlink(eng::Node* node) {
  node->stopAllActions();
  node->setColor(eng::kWhite);
}

int DropPlaces::add(eng::Node* node, int tool) {
  node->setVisible(false);
  places_.push_back({node, tool});
  return int(places_.size()) - 1;
}

bool DropPlaces::allFilled(int tool) const {
  // Also true for a tool that has no places.
  return freePlaces(tool).empty();
}

std::vector<int> DropPlaces::freePlaces(int tool) const {
  std::vector<int> free;
  for (size_t p = 0; p < places_.size(); ++p)
    if (places_[p].tool == tool && !places_[p].filled) free.push_back(int(p));
  return free;
}

void DropPlaces::blinkFree(int tool) {
  for (int p : freePlaces(tool)) blink(node(p), backTo_);
}

void DropPlaces::stopBlinking(int tool) {
  for (int p : freePlaces(tool)) {
    stopBlink(node(p));
    node(p)->setVisible(false);
  }
}

int DropPlaces::underHeld(const DragToPlace& drag, int tool) const {
  const std::vector<int> free = freePlaces(tool);
  std::vector<eng::Node*> nodes;
  for (int p : free) nodes.push_back(node(p));
  const int hit = drag.placeUnder(nodes);
  // The hit counts within the free list: with places 2 and 5 free, hit 1 means place 5.
  return hit < 0 ? -1 : free[size_t(hit)];
}

void DropPlaces::fill(int place) {
  Place& filled = places_[size_t(place)];
  stopBlink(filled.node);
  filled.node->setVisible(true);
  // Set before stopBlinking, which would otherwise hide this place as a free one.
  filled.filled = true;
  stopBlinking(filled.tool);
}

}  // namespace kit
