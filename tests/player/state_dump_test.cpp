/*
 * Launches headless player sessions on small scenes, dumps their state as JSON and compares it
 * with what the scene put in. Each test hands Session a launch function, calls launch() once its
 * config is set, and only then asks for a dump, because the dump describes the live session and
 * the game's globals at that moment. launch() and writeDump() give something false on success, so
 * a failed launch stops a test before it looks into a scene.
 */
#include "player/state_dump.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/bridge.h"
#include "app/choice_globals.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "tests/harness/harness.h"
#include "tests/player/probe_scene.h"

namespace {

using nlohmann::json;

// The probe screen with a 40 × 20 picture at (100, 100), a label and a missing picture.
void launchSmallScene() {
  probe::launchProbe();
  auto& layer = probe::layer();
  eng::engine().assets().addPicture("box.png", eng::blankPicture(40, 20));
  auto box = eng::Sprite::create("box.png");
  box->setPosition({100, 100});
  box->setFlipX(true);
  box->setOpacity(150);
  // Added first but with z 2, ahead of the z 1 picture on the next line, so the dump's child order
  // can only be right if it follows z and not the order of adding. 7 is the tag.
  layer.addChild(box, 2, 7);
  layer.addChild(eng::Sprite::create("nothing.png"), 1);
  layer.addChild(eng::Label::withSystemFont("Hello", "Arial", 30), 3);
}

TEST(StateDump, DescribesASmallSceneInFull) {
  player::Session session(player::Display::Headless, probe::answeringHost(), launchSmallScene);
  ASSERT_FALSE(session.launch());
  // Asked for after the scene has looked for nothing.png, which makes it the second name in the
  // missing list.
  eng::engine().audio().playEffect("No_Such_Sound.mp3", false, 1, 0, 1);
  // Called before the wait, so its entry carries t 0.0 while the dump's own time is 0.5.
  BridgeClass::ShowFullScreenAd();
  session.wait(0.5);
  WhichJewelleryTouch = 4;

  const json d = player::dumpState(session);
  // Put back as soon as the dump is taken: the global outlives this test, and an ASSERT failing
  // further down would return before a later reset.
  WhichJewelleryTouch = 0;
  EXPECT_NEAR(d["time"].get<double>(), 0.5, 1e-6);
  EXPECT_EQ(d["scene"], "ProbeView");
  EXPECT_EQ(d["transition"], false);
  EXPECT_EQ(d["dispatch"], true);
  EXPECT_EQ(d["window"], json::array({768, 1024}));
  EXPECT_EQ(d["design"], json::array({768, 1024}));
  for (const char* name : {"whichLevel", "Music", "isIphone5", "WhichHairTouch", "WhichDressTouch",
                           "WhichKurtaTouch", "WhichTrousersTouch", "WhichTurbanTouch"})
    EXPECT_TRUE(d["globals"].contains(name)) << name;
  EXPECT_EQ(d["globals"]["WhichJewelleryTouch"], 4) << "the bride's look as it is now";
  EXPECT_TRUE(d["store"].is_object());
  EXPECT_EQ(d["volumes"], (json{{"music", 1.0}, {"effects", 1.0}}));
  EXPECT_TRUE(d["music"].is_null());
  ASSERT_EQ(d["effects"].size(), 1u);
  EXPECT_EQ(d["effects"][0]["name"], "No_Such_Sound.mp3");
  EXPECT_EQ(d["effects"][0]["loop"], false);
  EXPECT_EQ(d["effects"][0]["playing"], false);
  ASSERT_EQ(d["host"].size(), 1u);
  EXPECT_EQ(d["host"][0]["call"], "ShowFullScreenAd");
  EXPECT_EQ(d["host"][0]["t"], 0.0);
  EXPECT_TRUE(d["log"].is_array());
  // A sound no folder holds is missing even though nothing plays headless.
  EXPECT_EQ(d["missing"], json::array({"nothing.png", "No_Such_Sound.mp3"}));

  const json& root = d["root"];
  EXPECT_EQ(root["kind"], "Scene");
  EXPECT_TRUE(root["class"].is_null());
  const json& layer = root["children"][0];
  EXPECT_EQ(layer["kind"], "Layer");
  EXPECT_EQ(layer["class"], "ProbeView");
  // 0.8f and not 0.8: the JSON number is held as a double, and the widened float is about
  // 0.80000001, which an exact comparison tells from 0.8.
  EXPECT_EQ(layer["scale"], json::array({1.0, 0.8f}));
  EXPECT_EQ(layer["listeners"], json::array({{{"type", "touch"}, {"enabled", true}}}));
  ASSERT_EQ(layer["children"].size(), 3u);

  const json& missing = layer["children"][0];  // draw order: z 1, 2, 3
  EXPECT_EQ(missing["picture"], "nothing.png");
  EXPECT_EQ(missing["size"], json::array({100, 100})) << "its placeholder";
  const json& box = layer["children"][1];
  EXPECT_EQ(box["kind"], "Sprite");
  EXPECT_EQ(box["picture"], "box.png");
  EXPECT_EQ(box["tag"], 7);
  EXPECT_EQ(box["z"], 2);
  EXPECT_EQ(box["opacity"], 150);
  EXPECT_EQ(box["flip"], json::array({true, false}));
  // x, y, width and height before the layer's scale. The position is the centre, so 100 - 40 / 2 =
  // 80 and 100 - 20 / 2 = 90.
  EXPECT_EQ(box["box"], json::array({80, 90, 40, 20}));
  // The layer squeezes y by 0.8 about 512: 90 → 174.4, height 20 → 16.
  const json& world = box["world"];
  EXPECT_NEAR(world[1].get<double>(), 174.4, 1e-3);
  EXPECT_NEAR(world[3].get<double>(), 16, 1e-3);
  EXPECT_FALSE(box.contains("listeners"));
  EXPECT_FALSE(box.contains("text"));
  const json& label = layer["children"][2];
  EXPECT_EQ(label["kind"], "Label");
  EXPECT_EQ(label["text"], "Hello");
  EXPECT_TRUE(label["picture"].is_null());
}

// Damaged files of every kind, in a folder searched before the pack, played headless.
TEST(StateDump, ListsEveryAssetThatIsThereButCannotBeLoaded) {
  const std::string art = testkit::makeTempFolder();
  // The order counts: the lambda below loads the files in this order, and the expected list is
  // built from it and compared element by element.
  const std::vector<std::pair<std::string, std::string>> damaged{
      {"Broken.png", "not a picture"},
      {"broken.ttf", "not a font"},
      {"Broken.plist", "<plist><dict><key>maxPar"},
      {"Bare.plist", "<plist><dict><key>maxParticles</key><real>5</real></dict></plist>"},
      {"Broken.mp3", std::string(4000, '\x55')},
      {"Broken_Music.mp3", ""},
  };
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // launch().
  for (const auto& [name, bytes] : damaged) std::ofstream(art + "/" + name) << bytes;
  player::Session session(player::Display::Headless, probe::answeringHost(), [] {
    probe::launchProbe();
    auto& layer = probe::layer();
    layer.addChild(eng::Sprite::create("Broken.png"));
    layer.addChild(eng::Label::withFontFile("a", "broken.ttf", 20));
    layer.addChild(eng::ParticleSystem::create("Broken.plist"));
    layer.addChild(eng::ParticleSystem::create("Bare.plist"));
    eng::engine().audio().playEffect("Broken.mp3", false, 1, 0, 1);
    eng::engine().audio().playMusic("Broken_Music.mp3", true);
  });
  session.config.assets = art;
  ASSERT_FALSE(session.launch());
  json expected = json::array();
  for (const auto& [name, bytes] : damaged) expected.push_back(name);
  EXPECT_EQ(player::dumpState(session)["missing"], expected);
  testkit::removeFolder(art);
}

TEST(StateDump, WritesTheFileAndReportsAnUnwritablePath) {
  player::Session session(player::Display::Headless, probe::answeringHost(), probe::launchProbe);
  ASSERT_FALSE(session.launch());
  const std::string path = testing::TempDir() + "/dump-test/state.json";
  ASSERT_FALSE(player::writeDump(session, path));
  std::ifstream in(path);
  EXPECT_EQ(json::parse(in)["scene"], "ProbeView");
  // On Linux /proc takes no new folders, not even from root. The error text comes back as the
  // return value.
  EXPECT_EQ(player::writeDump(session, "/proc/nowhere/state.json"),
            "dump: cannot write /proc/nowhere/state.json");
}

}  // namespace
