// The places dragged pictures are put on, each taken by one tool. While a tool's picture is
// held its free places show and blink, the free one the held picture meets is found among
// them, and a filled place stays shown; once the drag ends the free ones hide again.
//
//   places_.add(sprite, /*tool=*/2);
//   places_.blinkFree(2);                                  // on pick-up
//   if (const int p = places_.underHeld(drag_, 2); p >= 0) {
//     drag_.drop();
//     places_.fill(p);                                     // the others stop and hide
//   }
//   places_.stopBlinking(2);                               // on release or cancel
#pragma once

#include <vector>

#include "engine/node.h"
#include "scenes/kit/drag_to_place.h"

namespace kit {

// Blinks the node from dark grey to backTo and back, 0.2 s each way, for ever, and shows it.
void blink(eng::Node* node, eng::Color3 backTo);
// Stops any blink, back on white.
void stopBlink(eng::Node* node);

class DropPlaces {
 public:
  // backTo: the grey each blink returns to.
  explicit DropPlaces(eng::Color3 backTo = eng::kWhite) : backTo_(backTo) {}

  // A place for the tool, hidden until it blinks or is filled. Places are numbered from 0 in
  // the order they are added.
  int add(eng::Node* node, int tool);
  eng::Node* node(int place) const { return places_[size_t(place)].node; }
  bool filled(int place) const { return places_[size_t(place)].filled; }
  // Every place of the tool is filled.
  bool allFilled(int tool) const;

  void blinkFree(int tool);
  // Stops the tool's free places blinking and hides them.
  void stopBlinking(int tool);
  // The first free place of the tool that the held picture meets, or -1.
  int underHeld(const DragToPlace& drag, int tool) const;
  // The place is filled for good: shown, white, still; the tool's other free places stop
  // blinking and hide.
  void fill(int place);

 private:
  struct Place {
    eng::Node* node;
    int tool;
    bool filled = false;
  };
  std::vector<int> freePlaces(int tool) const;

  std::vector<Place> places_;
  eng::Color3 backTo_;
};

}  // namespace kit
