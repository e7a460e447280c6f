// Every stage's backdrop is a place of its own, and what it sets down stands on its floor.
#include "backdrops.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "pack_fixture.h"
#include "params.h"

namespace assetgen::testing {
namespace {

TEST(Backdrops, EachNamesASceneOfTheGenerator) {
  int backdrops = 0;
  for (const auto& e : ProjectPack().manifest.entries) {
    if (e.kind != "bg" || e.name == "SPlash_Bg.jpg") continue;  // the splash is the game's name
    ++backdrops;
    EXPECT_TRUE(IsScene(Params(e.params).Str("scene"))) << e.name;
  }
  EXPECT_GT(backdrops, 0);
}

// A table's foot reaches the floor, which begins `floor` of the height above the bottom.
TEST(Backdrops, TablesStandOnTheFloor) {
  int tables = 0;
  for (const auto& e : ProjectPack().manifest.entries) {
    const Params p(e.params);
    if (e.kind != "bg" || !p.Has("tables")) continue;
    const double horizon = e.height * (1 - p.Num("floor", .3));
    std::stringstream list(p.Str("tables"));
    for (std::string table; std::getline(list, table, ',');) {
      double x, top, width, height;
      char colon;
      std::stringstream fields(table);
      ASSERT_TRUE(fields >> x >> colon >> top >> colon >> width >> colon >> height) << table;
      EXPECT_GE(top + height, horizon) << e.name << ": the table at " << x << " floats";
      ++tables;
    }
  }
  EXPECT_GT(tables, 0);
}

}  // namespace
}  // namespace assetgen::testing
