/*
 * Ties each part's button, shown sprite and design counter together by one part index. A scene
 * registers the sprites, asks buttonUnder which part a tap hits and hands that part to pick, which
 * advances the counter and swaps the picture. pick does not test whether the button is free, so
 * buttonUnder has to be asked first.
 */
#include "scenes/kit/design_picker.h"

#include "app/appearance.h"
#include "engine/actions.h"

namespace kit {

namespace {
constexpr float kPressSeconds = 0.1f;

std::vector<int> countsOf(const std::vector<DesignRow>& rows) {
  std::vector<int> counts;
  for (const DesignRow& row : rows) counts.push_back(row.designs);
  return counts;
}
}  // namespace

std::string designPicture(const char* prefix, int design) {
  return std::string(prefix) + std::to_string(design) + ".png";
}

// slots_ and cycler_ read the member rows_, not the moved-from parameter; this relies on rows_
// being declared before them.
DesignPicker::DesignPicker(std::vector<DesignRow> rows, Press press)
    : rows_(std::move(rows)), slots_(rows_.size()), cycler_(countsOf(rows_)), press_(press) {}

void DesignPicker::setShown(std::size_t part, eng::Sprite* shown) {
  if (part < slots_.size()) slots_[part].shown = shown;
}

void DesignPicker::setButton(std::size_t part, eng::Sprite* button) {
  if (part < slots_.size()) slots_[part].button = button;
}

std::optional<std::size_t> DesignPicker::buttonUnder(eng::Vec2 point) const {
  for (std::size_t part = 0; part < slots_.size(); ++part) {
    const eng::Sprite* button = slots_[part].button;
    if (button && ui::touchable(*button, point, press_.minScale)) return part;
  }
  return std::nullopt;
}

// The press animation doubles as the button's busy time: a second tap during it is passed over.
int DesignPicker::pick(std::size_t part) {
  using namespace eng::act;
  if (part >= slots_.size()) return 0;
  const Slot& slot = slots_[part];
  if (slot.button)
    slot.button->run(sequence(scaleTo(kPressSeconds, press_.dip), scaleTo(kPressSeconds, 1.0f)));
  const int design = cycler_.advance(part);
  if (slot.shown) slot.shown->setPicture(designPicture(rows_[part].prefix, design));
  return design;
}

}  // namespace kit
