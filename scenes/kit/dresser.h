// A figure built from layered pictures, and what choosing items does to it: an item shows its
// picture on the part its category dresses and is kept in the category's choice global; choices
// kept by earlier visits are put back from a table when a scene opens.
//
//   dresser_.dress(kCategories, kit::addFigureParts(*character, kFaceParts));
//   kit::restoreChoices(dresser_.parts(), kRestores);  // InitMaintain
//   if (dresser_.apply(category, item) && dresser_.allApplied()) …
#pragma once

#include <span>
#include <vector>

#include "engine/sprite.h"
#include "scenes/kit/item_category.h"

namespace kit {

struct FigurePart {
  const char* picture;
  eng::Vec2 at;
  int z = 0;
  eng::Vec2 scale{1, 1};
  bool shown = true;
};

// Adds the parts to parent in table order (parts of one z-order draw in that order) and returns
// their sprites in the same order.
std::vector<eng::Sprite*> addFigureParts(eng::Node& parent, std::span<const FigurePart> parts);

// A choice an earlier visit kept: while *choice is above 0 the part is shown with the picture
// of that number ("%d").
struct Restore {
  int* choice;
  int part;
  const char* picture;
};

// Puts back every kept choice (InitMaintain); rows index parts. A restored part counts as
// applied in no category: each visit chooses all over again.
void restoreChoices(std::span<eng::Sprite* const> parts, std::span<const Restore> rows);

class Dresser {
 public:
  // The categories' part numbers index parts.
  void dress(std::span<const ItemCategory> categories, std::vector<eng::Sprite*> parts);

  // Shows item n of category c (both 1-based) on its part and keeps n in the category's
  // global. True the first time the category is applied in this visit.
  bool apply(int category, int item);
  bool applied(int category) const;
  int appliedCount() const;
  bool allApplied() const { return appliedCount() == int(applied_.size()); }

  std::span<eng::Sprite* const> parts() const { return parts_; }
  eng::Sprite* part(int index) const;

 private:
  std::span<const ItemCategory> categories_;
  std::vector<eng::Sprite*> parts_;
  std::vector<bool> applied_;
};

}  // namespace kit
