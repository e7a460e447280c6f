// Page maths for a panel that shows a few of its items at a time: which items the page shows
// and whether there is a page before or after it. Item numbers are 1-based.
//
//   ui::Pager tools{.count = 11, .perPage = 2};
//   tools.next();                 // page 1: items 3 and 4
//   arrow->setOpacity(tools.hasNext() ? ui::kUsable : ui::kUsedUp);
#pragma once

namespace ui {

struct Pager {
  int count = 0, perPage = 1;
  int page = 0;

  int pages() const { return perPage > 0 ? (count + perPage - 1) / perPage : 0; }
  // The first and last item on the page; the last page may hold fewer.
  int first() const { return page * perPage + 1; }
  int last() const { return first() + perPage - 1 < count ? first() + perPage - 1 : count; }
  bool shows(int item) const { return item >= first() && item <= last(); }
  bool hasNext() const { return page + 1 < pages(); }
  bool hasPrevious() const { return page > 0; }
  // Turn the page; false (and nothing changes) at either end.
  bool next() { return hasNext() ? (++page, true) : false; }
  bool previous() { return hasPrevious() ? (--page, true) : false; }
};

}  // namespace ui
