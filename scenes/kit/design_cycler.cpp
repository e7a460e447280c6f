/*
 * Keeps one counter per part, 0 until the part's first tap.
 */
#include "scenes/kit/design_cycler.h"

#include <algorithm>

namespace kit {

DesignCycler::DesignCycler(std::vector<int> designCounts)
    : counts_(std::move(designCounts)), designs_(counts_.size(), 0) {}

int DesignCycler::advance(std::size_t part) {
  if (part >= designs_.size()) return 0;
  int& d = designs_[part];
  // Wraps to 1 and not 0, so a chosen part stays chosen: with 10 designs, 9, 10, 1.
  d = d >= counts_[part] ? 1 : d + 1;
  return d;
}

int DesignCycler::chosenCount() const {
  return int(std::ranges::count_if(designs_, [](int d) { return d > 0; }));
}

}  // namespace kit
