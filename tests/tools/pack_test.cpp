// Every file of the generated pack decodes the way the game loads it, and a second generation
// gives the same bytes.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "generate.h"
#include "pack_fixture.h"
#include "params.h"

namespace assetgen::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes untranslated, as the comparisons below need; a file that can't be
// opened reads as an empty string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Loading collects errors instead of stopping, so this test is where a bad manifest line shows up;
// the others here go straight to the entries.
TEST(Pack, ManifestIsValid) {
  EXPECT_TRUE(ProjectPack().manifest.errors.empty());
}

// A fresh generation, with another number of threads, gives the build's pack byte for byte.
TEST(Pack, GenerationIsDeterministic) {
  const Pack& pack = ProjectPack();
  // The process id keeps test processes that run at the same time out of each other's output.
  fs::path again = fs::temp_directory_path() / ("assetgen-again-" + std::to_string(getpid()));
  auto errors = GeneratePack(pack.manifest, again.string(), 3);
  // The message is evaluated only when the assertion fails, so front() is never called on an empty
  // list.
  ASSERT_TRUE(errors.empty()) << errors.front();
  for (const auto& e : pack.manifest.entries)
    EXPECT_EQ(ReadAll(fs::path(pack.dir) / e.name), ReadAll(again / e.name)) << e.name;
  fs::remove_all(again);
}

TEST(Pack, PicturesDecodeAtTheirStatedSize) {
  const Pack& pack = ProjectPack();
  for (const auto& e : pack.manifest.entries) {
    if (e.type != FileType::kPicture) continue;
    Picture pic((fs::path(pack.dir) / e.name).string());
    // Must stop the test here, because width() and height() dereference the surface, which is null
    // after a failed decode.
    ASSERT_TRUE(pic.ok()) << e.name;
    EXPECT_EQ(pic.width(), e.width) << e.name;
    EXPECT_EQ(pic.height(), e.height) << e.name;
  }
}

TEST(Pack, ParticleDescriptionsHoldEveryEmitterKeyAndAPackTexture) {
  static const char* const kKeys[] = {"maxParticles",
                                      "duration",
                                      "emitterType",
                                      "angle",
                                      "angleVariance",
                                      "speed",
                                      "gravityx",
                                      "gravityy",
                                      "particleLifespan",
                                      "startParticleSize",
                                      "finishParticleSize",
                                      "startColorRed",
                                      "startColorAlpha",
                                      "finishColorAlpha",
                                      "sourcePositionVariancex",
                                      "rotationEnd",
                                      "maxRadius",
                                      "minRadius",
                                      "rotatePerSecond",
                                      "blendFuncSource",
                                      "blendFuncDestination",
                                      "tangentialAcceleration",
                                      "radialAcceleration"};
  const Pack& pack = ProjectPack();
  // Picture names are gathered in a pass of their own, so a particle entry may precede its texture
  // in the manifest.
  std::set<std::string> pictures;
  for (const auto& e : pack.manifest.entries)
    if (e.type == FileType::kPicture) pictures.insert(e.name);
  for (const auto& e : pack.manifest.entries) {
    if (e.type != FileType::kParticle) continue;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((fs::path(pack.dir) / e.name).c_str())) << e.name;
    pugi::xml_node dict = doc.child("plist").child("dict");
    ASSERT_TRUE(dict) << e.name;
    std::map<std::string, pugi::xml_node> values;
    // A plist dict lists keys and values as alternating siblings, so each key's value is the node
    // right after it: <key>angle</key><real>90</real> stores the real node under "angle". Stepping
    // to the next "key" sibling skips that value.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
      values[k.text().get()] = k.next_sibling();
    for (const char* key : kKeys) {
      // Checked before the lookup below, since operator[] would insert an empty node for an absent
      // key.
      ASSERT_TRUE(values.count(key)) << e.name << " lacks " << key;
      std::string type = values[key].name();
      // The element's name is its plist type, so a number stored as a string fails even if its
      // text would parse.
      EXPECT_TRUE(type == "real" || type == "integer") << e.name << " " << key;
    }
    // Particle count over lifespan is the emission rate: 50 particles living 2 seconds give 25 a
    // second. A count of zero fails, as the rate must be above 0.
    EXPECT_GT(
        values["maxParticles"].text().as_double() / values["particleLifespan"].text().as_double(),
        0)
        << e.name;
    // This key is not in kKeys; if it is absent, operator[] adds an empty node whose text is an
    // empty string, and that is what gets looked up.
    EXPECT_TRUE(pictures.count(values["textureFileName"].text().get())) << e.name;
  }
}

TEST(Pack, ArialIsACopyOfLiberationSans) {
  const Pack& pack = ProjectPack();
  // Compares whole files, so the machine running the test needs the Liberation font installed at
  // this path.
  EXPECT_EQ(ReadAll(fs::path(pack.dir) / "arial.ttf"),
            ReadAll("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
}

}  // namespace
}  // namespace assetgen::testing
