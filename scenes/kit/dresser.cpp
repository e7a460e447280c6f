/*
 * Builds the figure's sprites from a table and swaps their pictures as items are picked. dress
 * must run before apply, because apply checks its numbers against the table stored there and sets
 * flags in applied_, which dress sizes to match. restoreChoices and apply both end in wear, but
 * only apply writes the choice and marks the category.
 */
#include "scenes/kit/dresser.h"

#include <algorithm>

#include "app/effects.h"
#include "scenes/kit/numbered_picture.h"

namespace kit {

namespace {
void wear(eng::Sprite* part, const char* picture, int n) {
  if (!part) return;
  part->setPicture(numberedPicture(picture, n));
  part->setVisible(true);
}
}  // namespace

std::vector<eng::Sprite*> addFigureParts(eng::Node& parent, std::span<const FigurePart> parts) {
  std::vector<eng::Sprite*> sprites;
  for (const FigurePart& p : parts) {
    eng::Sprite* s = createSprite(&parent, p.picture, p.at, p.z);
    s->setScaleX(p.scale.x);
    s->setScaleY(p.scale.y);
    s->setVisible(p.shown);
    sprites.push_back(s);
  }
  return sprites;
}

void restoreChoices(std::span<eng::Sprite* const> parts, std::span<const Restore> rows) {
  for (const Restore& r : rows)
    if (r.choice && *r.choice > 0 && r.part >= 0 && r.part < int(parts.size()))
      wear(parts[r.part], r.picture, *r.choice);
}

void Dresser::dress(std::span<const ItemCategory> categories, std::vector<eng::Sprite*> parts) {
  // Only a view is kept, so the table has to outlive its use here.
  categories_ = categories;
  parts_ = std::move(parts);
  applied_.assign(categories.size(), false);
}

eng::Sprite* Dresser::part(int index) const {
  return index >= 0 && index < int(parts_.size()) ? parts_[index] : nullptr;
}

// A refused number gives false just as a repeated pick does. With 3 categories, category 3 reads
// row 2 and category 4 is refused.
bool Dresser::apply(int category, int item) {
  if (category < 1 || category > int(categories_.size()) || item < 1) return false;
  const ItemCategory& row = categories_[category - 1];
  if (item > row.items) return false;
  wear(part(row.part), row.worn, item);
  if (row.choice) *row.choice = item;
  const bool first = !applied_[category - 1];
  applied_[category - 1] = true;
  return first;
}

bool Dresser::applied(int category) const {
  return category >= 1 && category <= int(applied_.size()) && applied_[category - 1];
}

int Dresser::appliedCount() const {
  return int(std::ranges::count(applied_, true));
}

}  // namespace kit
