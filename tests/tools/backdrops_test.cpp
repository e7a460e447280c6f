// Every stage's backdrop is a place of its own, and what it sets down stands on its floor.
#include "backdrops.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// A backdrop's records under `key` ("a:b:c,d:e:f"), split into their fields, with the row of
// the file where its floor begins (`floor` of the height above the bottom); returns how many.
int ForEachRecord(const std::string& key,
                  const std::function<void(const Entry&, double horizon,
                                           const std::vector<std::string>& fields)>& check) {
  int records = 0;
  for (const auto& e : ProjectPack().manifest.entries) {
    const Params p(e.params);
    if (e.kind != "bg" || !p.Has(key)) continue;
    const double horizon = e.height * (1 - p.Num("floor", .3));
    std::stringstream list(p.Str(key));
    for (std::string record; std::getline(list, record, ',');) {
      std::vector<std::string> fields;
      std::stringstream in(record);
      for (std::string field; std::getline(in, field, ':');) fields.push_back(field);
      check(e, horizon, fields);
      ++records;
    }
  }
  return records;
}

double Number(const std::vector<std::string>& fields, size_t i) {
  return i < fields.size() ? std::atof(fields[i].c_str()) : -1;
}

// A table's foot reaches the floor.
TEST(Backdrops, TablesStandOnTheFloor) {
  const int tables = ForEachRecord("tables", [](const Entry& e, double horizon, const auto& t) {
    ASSERT_EQ(t.size(), 4u) << e.name << ": X:TOP:W:H";
    EXPECT_GE(Number(t, 1) + Number(t, 3), horizon)
        << e.name << ": the table at " << t[0] << " floats";
  });
  EXPECT_GT(tables, 0);
}

// A portrait screen (768 wide) shows a backdrop's middle; what stands on a table is placed
// within it, so every table stands wholly inside it rather than cut by its edges.
TEST(Backdrops, TablesStandWhollyOnAPortraitScreen) {
  constexpr double kPortraitWidth = 768;
  ForEachRecord("tables", [&](const Entry& e, double, const auto& t) {
    const double left = (e.width - kPortraitWidth) / 2, half = Number(t, 2) / 2;
    EXPECT_GE(Number(t, 0) - half, left) << e.name << ": the table at " << t[0];
    EXPECT_LE(Number(t, 0) + half, left + kPortraitWidth) << e.name << ": the table at " << t[0];
  });
}

// The mehndi stages show the top of their printed cloth under the settings row: the ground
// between the flowers there is the same cloth as lower down, with no band across it.
TEST(Backdrops, TheMehndiClothIsPrintedUpToItsTopEdge) {
  const Picture cloth((std::filesystem::path(ProjectPack().dir) / "HMV_Bg.png").string());
  ASSERT_TRUE(cloth.ok());
  const auto ground = cloth.PremultipliedPixel(20, 120);  // clear of the flowers in both rows
  for (int y : {25, 40, 55}) {
    const auto top = cloth.PremultipliedPixel(20, y);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(top[k], ground[k], 12) << "row " << y;
  }
}

// A figure drawn into a backdrop stands on its floor, wholly inside the picture, unless it is
// shown on a call (waist-up in a window): its head centre is 0.885 of its height above its feet.
TEST(Backdrops, FiguresStandOnTheFloorOrAreOnACall) {
  const int figures = ForEachRecord("figures", [](const Entry& e, double horizon, const auto& f) {
    ASSERT_GE(f.size(), 4u) << e.name << ": WHO:X:Y:H";
    if (f.size() > 4 && f[4] == "call") return;
    const double feet = Number(f, 2) + .885 * Number(f, 3);
    EXPECT_GE(feet, horizon) << e.name << ": " << f[0] << " floats above the floor";
    EXPECT_LE(feet, e.height) << e.name << ": " << f[0] << " is cut off by the bottom edge";
  });
  EXPECT_GT(figures, 0);
}

}  // namespace
}  // namespace assetgen::testing
