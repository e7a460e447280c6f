// The design picker on a plain layer: which button takes a tap, and what a pick shows.
#include "scenes/kit/design_picker.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/actions.h"
#include "engine/engine.h"
#include "tests/harness/harness.h"

namespace {

using eng::Vec2;

// Two 60 x 60 buttons, each with an empty sprite that shows its part's pick. The harness is
// declared first so that the engine is reset before the scene and layer are made. The scene owns
// the layer, the buttons and the shown sprites, so the raw pointers last as long as it does.
struct Picker : ::testing::Test {
  testkit::Harness h;
  std::shared_ptr<eng::Scene> scene = eng::Scene::create();
  eng::Layer* layer = scene->addChild(eng::Layer::create());
  kit::DesignPicker picker{{{"Roof_", 3}, {"Wall_", 10}}, {.dip = 0.8f, .minScale = 0.5f}};
  std::array<Vec2, 2> buttonAt{{{100, 100}, {200, 100}}};

  void SetUp() override {
    eng::engine().assets().addPicture("button.png", eng::blankPicture(60, 60));
    for (std::size_t part = 0; part < 2; ++part) {
      auto* button = layer->addChild(eng::Sprite::create("button.png"));
      button->setPosition(buttonAt[part]);
      picker.setButton(part, button);
      picker.setShown(part, layer->addChild(eng::Sprite::create()));
    }
    eng::engine().runScene(scene);
  }
};

TEST_F(Picker, EachPickShowsThePartsNextPictureRoundAndRound) {
  std::vector<std::string> shown;
  for (int tap = 0; tap < 4; ++tap) {
    picker.pick(0);
    shown.push_back(picker.shown(0)->pictureName());
    // Fifteen frames let the button finish its dip and return before the next pick.
    h.wait(0.25f);
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Roof_1.png", "Roof_2.png", "Roof_3.png", "Roof_1.png"}));
  EXPECT_EQ(picker.shown(1)->pictureName(), "") << "the other part is untouched";
  EXPECT_FALSE(picker.allChosen());
  // One pick out of ten designs is enough for a part to count as chosen.
  picker.pick(1);
  EXPECT_TRUE(picker.allChosen());
}

TEST_F(Picker, APressedButtonDipsAndTakesNoTapUntilItIsBack) {
  EXPECT_EQ(picker.buttonUnder(buttonAt[1]), 1u);
  picker.pick(1);
  // At 0.1 s the button is at the bottom of its dip; 0.15 s later it is back at full size and
  // takes taps again.
  h.wait(0.1f);
  EXPECT_FLOAT_EQ(picker.button(1)->scale(), 0.8f);
  EXPECT_EQ(picker.buttonUnder(buttonAt[1]), std::nullopt);
  EXPECT_EQ(picker.buttonUnder(buttonAt[0]), 0u) << "the other button is free";
  h.wait(0.15f);
  EXPECT_FLOAT_EQ(picker.button(1)->scale(), 1.0f);
  EXPECT_EQ(picker.buttonUnder(buttonAt[1]), 1u);
}

TEST_F(Picker, AButtonNotGrownPastTheMinimumTakesNoTap) {
  // The minimum itself is refused: a scale has to be above 0.5, so 0.6 passes.
  picker.button(0)->setScale(0.5f);
  EXPECT_EQ(picker.buttonUnder(buttonAt[0]), std::nullopt);
  picker.button(0)->setScale(0.6f);
  EXPECT_EQ(picker.buttonUnder(buttonAt[0]), 0u);
  // At full size the buttons span x 70 to 130 and 170 to 230, so 150 hits neither.
  EXPECT_EQ(picker.buttonUnder({150, 100}), std::nullopt) << "between the buttons";
}

}  // namespace
