// Parts that each show one of their designs, the next one on every tap, round and round. A part
// counts as chosen from its first tap on; the first tap shows design 1.
//
//   kit::DesignCycler cycler({10, 10, 10, 10});
//   const int design = cycler.advance(part);  // 1, 2, … 10, 1, …
//   if (cycler.allChosen()) …
#pragma once

#include <cstddef>
#include <vector>

namespace kit {

class DesignCycler {
 public:
  // How many designs each part has.
  explicit DesignCycler(std::vector<int> designCounts);

  // Shows the part's next design and returns it, 1 to its count.
  int advance(std::size_t part);
  // The design the part shows, 0 while it was never chosen.
  int design(std::size_t part) const { return part < designs_.size() ? designs_[part] : 0; }
  bool chosen(std::size_t part) const { return design(part) > 0; }
  int chosenCount() const;
  bool allChosen() const { return chosenCount() == int(designs_.size()); }
  std::size_t parts() const { return designs_.size(); }

 private:
  std::vector<int> counts_, designs_;
};

}  // namespace kit
