// Fixed places on a figure that strokes are tested against, each carrying the mark the last tool
// left there. Progress is counted here and never read from pixels: a tool's move marks the
// points under its working area that carry the mark it looks for, and the stage adds what was
// newly marked to that tool's tally. Each stage names its own marks as an enum class:
//
//   enum class Paint { Bare, Creamed, Drawn, Dried };
//   kit::SamplePoints<Paint> paint{kHandPoints, Paint::Bare};
//   cream.add(paint.markUnder(nozzle, kCreamSpot, {Paint::Bare}, Paint::Creamed));
//   if (cream.reached()) …
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math.h"

namespace kit {

// The rectangle a point offers to a tool, laid relative to the point's place.
struct Spot {
  eng::Vec2 offset;  // of the rectangle's lower-left corner from the point
  eng::Size size;

  // A rectangle of the given size with the point in its middle.
  static Spot centred(eng::Size size);
  eng::Rect around(eng::Vec2 place) const;
};

// How many points a tool has dealt with, and how many it needs before it is complete.
struct Tally {
  int counted = 0;
  int needed = 0;

  void add(int newlyCounted) { counted += newlyCounted; }
  bool reached() const { return counted >= needed; }
  void reset() { counted = 0; }
};

// What markUnder does for each newly marked point when the caller wants nothing more.
struct NothingMore {
  void operator()(int) const {}
};

template <class Mark>
class SamplePoints {
 public:
  SamplePoints(std::span<const eng::Vec2> places, Mark initial)
      : places_(places.begin(), places.end()), marks_(places.size(), initial) {}

  int size() const { return int(places_.size()); }
  eng::Vec2 place(int i) const { return places_[size_t(i)]; }
  Mark mark(int i) const { return marks_[size_t(i)]; }
  void setMark(int i, Mark m) { marks_[size_t(i)] = m; }
  void markAll(Mark m) { std::fill(marks_.begin(), marks_.end(), m); }
  // How many points carry the mark.
  int count(Mark m) const { return int(std::count(marks_.begin(), marks_.end(), m)); }

  // Every point whose mark is one of `from` and whose spot meets `area` takes the mark `to`,
  // in index order; onMarked(i) runs for each. Returns how many points were newly marked, so a
  // point counts once however often a tool passes over it.
  template <class OnMarked = NothingMore>
  int markUnder(const eng::Rect& area, const Spot& spot, std::initializer_list<Mark> from, Mark to,
                OnMarked onMarked = {}) {
    return markUnderSpots(
        area, [&](int i) { return spot.around(place(i)); }, from, to, onMarked);
  }

  // The same, for spots that move with something on screen (a dripping drop): spotOf(i) gives
  // point i's rectangle now.
  template <class SpotOf, class OnMarked = NothingMore>
  int markUnderSpots(const eng::Rect& area, SpotOf spotOf, std::initializer_list<Mark> from,
                     Mark to, OnMarked onMarked = {}) {
    int marked = 0;
    for (int i = 0; i < size(); ++i) {
      Mark& m = marks_[size_t(i)];
      if (std::find(from.begin(), from.end(), m) == from.end()) continue;
      if (!area.intersects(spotOf(i))) continue;
      m = to;
      ++marked;
      onMarked(i);
    }
    return marked;
  }

 private:
  std::vector<eng::Vec2> places_;
  std::vector<Mark> marks_;
};

}  // namespace kit
