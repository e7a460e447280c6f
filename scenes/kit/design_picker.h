// Buttons that each change one part of a picture: a tap on a free button presses it and its part
// shows the next of its designs, round and round. The invitation card, the wedding stage and the
// hair flowers are this picker with tables of their own.
//
//   kit::DesignPicker picker_{kit::designRowsOf(kParts), {.dip = 0.8f, .minScale = 0.5f}};
//   picker_.setShown(i, cardPart);                  // in the build
//   picker_.setButton(i, thumbnail);
//   if (const auto part = picker_.buttonUnder(touchPoint)) picker_.pick(*part);
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "scenes/kit/design_cycler.h"

namespace kit {

// One part's pictures: design n is prefix + n + ".png" ("CD_Panel2_Use" + 3).
struct DesignRow {
  const char* prefix;
  int designs;
};

// The picture of one design of a part.
std::string designPicture(const char* prefix, int design);

// The design rows of a scene's table whose rows carry a `design` member.
template <class Table>
std::vector<DesignRow> designRowsOf(const Table& table) {
  std::vector<DesignRow> rows;
  for (const auto& row : table) rows.push_back(row.design);
  return rows;
}

class DesignPicker {
 public:
  // A pressed button dips to `dip` and springs back, 0.1 s each way; a button takes a tap only
  // once it has grown past minScale.
  struct Press {
    float dip;
    float minScale = 0;
  };

  DesignPicker(std::vector<DesignRow> rows, Press press);

  // The sprite that shows the part, and the button that changes it.
  void setShown(std::size_t part, eng::Sprite* shown);
  void setButton(std::size_t part, eng::Sprite* button);

  // The first part, in button order, whose button is under the point and free: shown, grown
  // and neither popping in nor still springing back from a press.
  std::optional<std::size_t> buttonUnder(eng::Vec2 point) const;
  // Presses the part's button and shows the part's next design; returns that design.
  int pick(std::size_t part);

  const DesignCycler& designs() const { return cycler_; }
  bool allChosen() const { return cycler_.allChosen(); }
  std::size_t parts() const { return rows_.size(); }
  eng::Sprite* button(std::size_t part) const { return slots_.at(part).button; }
  eng::Sprite* shown(std::size_t part) const { return slots_.at(part).shown; }

 private:
  struct Slot {
    eng::Sprite* button = nullptr;
    eng::Sprite* shown = nullptr;
  };

  std::vector<DesignRow> rows_;
  std::vector<Slot> slots_;
  DesignCycler cycler_;
  Press press_;
};

}  // namespace kit
