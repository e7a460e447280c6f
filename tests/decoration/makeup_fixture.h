// What the makeup tests add to the item-panel stages' fixture: stage 10 built or listening, and
// the player's moves given the makeup scene itself.
#pragma once

#include <string>

#include "scenes/decoration/makeup_view.h"
#include "tests/decoration/dressup_fixture.h"

class MakeupTest : public DressupTest {
 protected:
  // Stage 10 from the level map, listening (its listeners come 1 s after the build).
  MakeupView& start();
  // The scene as it is built, before it listens.
  MakeupView& build();

  // Pages the tools to the category, taps its tool and lets the thumbnails grow.
  void openCategory(MakeupView& m, int category);
  // Pages the side panel to the item and taps it, and lets its pop end.
  void tapItem(MakeupView& m, int item);
  void apply(MakeupView& m, int category, int item);

  int hostCallCount(const std::string& call);
};
