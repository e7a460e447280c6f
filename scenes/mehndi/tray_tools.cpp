/*
 * Keeps the tray's state in the sprites themselves: a tool can be taken while it is visible and
 * tinted exactly white. build() must come first, as the other methods use the pointers it stores.
 * hideAll() leaves scale 0, from which popIn() grows a group.
 */
#include "scenes/mehndi/tray_tools.h"

#include "app/appearance.h"
#include "app/effects.h"
#include "engine/actions.h"

using namespace eng::act;

namespace mehndi {

namespace {
constexpr float kPopInStagger = 0.25f, kPopInSeconds = 0.2f;
}  // namespace

void TrayTools::build(eng::Node& stage, int z) {
  for (int k = 1; k <= kToolCount; ++k) {
    const ToolLook& look = toolLook(k);
    eng::Sprite* t = createSprite(&stage, look.trayPicture, look.trayAt, z);
    t->setVisible(false);
    t->setColor(ui::kToolGreyed);
    sprites_[size_t(k - 1)] = t;
  }
  enable(firstToolOf(Step::Washing));
}

void TrayTools::hideAll() {
  for (eng::Sprite* t : sprites_) {
    // Cancels a pending pop-in or delayed show, which would otherwise bring the tool back.
    t->stopAllActions();
    t->setVisible(false);
    t->setScale(0);
  }
}

void TrayTools::popIn(Step group) {
  const int first = firstToolOf(group);
  for (int i = 0; i < kGroupSize; ++i) {
    eng::Sprite* t = sprite(first + i);
    t->setVisible(true);
    // Each tool is full size before the next starts: the second grows from 0.25 s to 0.45 s, the
    // third from 0.5 s.
    t->run(sequence(delay(kPopInStagger * float(i)), call([] { PlaySound("Button_Scale.mp3"); }),
                    scaleTo(kPopInSeconds, 1.0f)));
  }
}

void TrayTools::enable(int tool) {
  if (tool >= 1 && tool <= kToolCount) sprite(tool)->setColor(ui::kToolWhite);
}

void TrayTools::greyOut(int tool) {
  // Unlike enable(), needs a number from 1 to kToolCount.
  sprite(tool)->setColor(ui::kToolGreyed);
}

int TrayTools::usableAt(eng::Vec2 p) const {
  for (int k = 1; k <= kToolCount; ++k) {
    const eng::Sprite* t = sprite(k);
    if (t->visible() && t->color() == ui::kToolWhite && ui::hits(*t, p)) return k;
  }
  return 0;
}

void TrayTools::showAfter(int tool, float seconds) {
  sprite(tool)->run(sequence(delay(seconds), show()));
}

}  // namespace mehndi
