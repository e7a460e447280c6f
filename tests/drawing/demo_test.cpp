// The drawing demo: sprites, a label, a bar, a particle burst and an erased render target in
// one small scene. With WEDDING_DEMO_SHOT set it also writes the screenshot to that path.
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress.h"
#include "engine/render_target.h"
#include "engine/sprite.h"
#include "tests/drawing/screen.h"

namespace {

using namespace eng;
using drawtest::solid;

// A soft white disc, for the particles and the brush.
PicturePtr disc(int size) {
  // The colour stays white throughout; the loop below overwrites the alpha of every pixel.
  auto p = solid(kWhite, size, size, 0);
  auto* px = static_cast<uint8_t*>(p->surface()->pixels);
  const float r = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The distance from the pixel's middle to the disc's middle, in radii: near 0 at the centre,
      // 1 at the rim and more in the corners.
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      // Solid out to a third of the radius, then fading evenly to nothing at the rim: at d = 0.5
      // the alpha is 0.75 * 255, about 191. Without the clamp the centre would exceed 255 and the
      // corners would fall below 0, and neither fits a byte.
      px[(y * size + x) * 4 + 3] = uint8_t(255 * std::clamp(1.5f - 1.5f * d, 0.0f, 1.0f));
    }
  return p;
}

class Demo : public drawtest::Screen {
 protected:
  Demo() : Screen(320, 240) {}
};

TEST_F(Demo, DrawsEveryPieceInOneScene) {
  writeAsset("bar.png", *solid({240, 170, 40}, 120, 16));
  writeAsset("spark.png", *disc(16));
  scene().addChild(Sprite::create(solid({40, 30, 70}, 320, 240), "bg"))->setPosition({160, 120});

  auto layer = Node::create();
  // With the anchor at the origin the squeeze works towards y = 0, so the tiles placed at 220 are
  // drawn around 220 * 0.8 = 176.
  layer->setAnchor({0, 0});
  layer->setScaleY(0.8f);  // the wide-layout squeeze
  scene().addChild(layer);
  const Color3 colours[] = {{220, 60, 90}, {60, 180, 120}, {70, 120, 230}};
  for (int i = 0; i < 3; ++i) {
    Sprite* s = layer->addChild(Sprite::create(solid(colours[i], 40, 40), "tile"));
    s->setPosition({50.0f + 45 * i, 220});
    s->setRotation(15.0f * i);
  }

  // The three escaped bytes are the UTF-8 form of one ellipsis character.
  auto title = Label::withSystemFont("Nothing special\xE2\x80\xA6", "Arial", 22);
  title->setPosition({160, 215});
  scene().addChild(title);

  auto bar = Progress::create("bar.png", ProgressType::Bar);
  // The bar grows from its left edge, and the change rate lets it grow in x alone.
  bar->setMidpoint({0, 1});
  bar->setBarChangeRate({1, 0});
  bar->setPosition({90, 30});
  bar->run(act::progressTo(0.5f, 70));
  scene().addChild(bar);

  std::ofstream(folder() + "/burst.plist") << R"(<plist version="1.0"><dict>
    <key>maxParticles</key><integer>60</integer><key>duration</key><real>0.3</real>
    <key>emissionRate</key><real>400</real><key>particleLifespan</key><real>1.2</real>
    <key>angle</key><real>90</real><key>angleVariance</key><real>180</real>
    <key>speed</key><real>70</real><key>speedVariance</key><real>30</real>
    <key>gravityy</key><real>-40</real>
    <key>startParticleSize</key><real>14</real><key>finishParticleSize</key><real>4</real>
    <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.85</real>
    <key>startColorBlue</key><real>0.3</real><key>startColorAlpha</key><real>1</real>
    <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0.4</real>
    <key>finishColorBlue</key><real>0.6</real><key>finishColorAlpha</key><real>0.3</real>
    <key>textureFileName</key><string>spark.png</string></dict></plist>)";
  auto burst = ParticleSystem::create("burst.plist");
  burst->setPosition({240, 90});
  burst->setAutoRemove(true);
  scene().addChild(burst);

  // A cover erased along a diagonal stroke shows the stripes beneath it.
  for (int i = 0; i < 4; ++i)
    scene()
        .addChild(Sprite::create(solid(i % 2 ? kWhite : Color3{200, 40, 40}, 20, 80), "stripe"))
        ->setPosition({30.0f + 20 * i, 110});
  auto cover = RenderTarget::create(320, 240);
  cover->setPosition({160, 120});
  scene().addChild(cover);
  // The sheet spans x 20–100 and y 70–150, just the area of the four stripes, so no stripe shows
  // until the brush has passed.
  auto sheet = Sprite::create(solid({90, 200, 210}, 80, 80), "cover");
  sheet->setPosition({60, 110});
  cover->drawNode(*sheet);
  auto brush = Sprite::create(disc(18), "brush");
  // The brush takes away what the target holds according to its own alpha, instead of painting
  // white on it.
  brush->setBlend(kBlendEraseByAlpha);
  cover->begin();
  // Steps of one unit make the 18-unit discs overlap heavily, so their soft rims still add up to a
  // cleared stroke along y = x + 52.
  for (int i = 0; i < 60; ++i) {
    brush->setPosition({28.0f + i, 80.0f + i});
    cover->drawNode(*brush);
  }
  cover->end();
  cover->renderNow();

  // By now the bar's action has run 0.4 of its 0.5 seconds, to about 56 percent. The bar spans x
  // 30–150, so it is filled to about 97: x 40 is inside and x 145 well outside.
  harness_.wait(0.4f);
  const auto shot = frame();
  auto at = [&](int x, int y) { return drawtest::pixelAt(*shot, x, y); };
  // This point lies on the stroke, at i = 37, and over the red stripe that spans x 60–80. The next
  // one is about 44 units from the stroke, far beyond the brush's radius of 9.
  EXPECT_TRUE(drawtest::near(at(65, 117), {200, 40, 40, 255})) << "stripe shows where erased";
  EXPECT_TRUE(drawtest::near(at(90, 80), {90, 200, 210, 255})) << "cover left where untouched";
  EXPECT_GT(at(40, 30).r, 200) << "the bar's filled part";
  EXPECT_TRUE(drawtest::near(at(145, 30), {40, 30, 70, 255})) << "the bar's empty part";
  // Emission stops after 0.3 seconds but a particle lives 1.2, so the burst is still alive here
  // and has not yet removed itself.
  EXPECT_GT(burst->particleCount(), 0);

  if (const char* path = std::getenv("WEDDING_DEMO_SHOT")) {
    EXPECT_TRUE(window_->saveScreenshot(path));
  }
}

}  // namespace
