/*
 * Carries one tool at a time on a single reused sprite: a pick-up changes its picture, tilt and
 * sound, each finger move shifts it, and the put-back stops the effects and flies it home. build
 * must run first, as it creates the nodes the rest works on. The tool number survives the
 * put-back, so the stage can still ask which tool was held.
 */
#include "scenes/mehndi/held_tool.h"

#include "engine/actions.h"
#include "engine/engine.h"
#include "scenes/mehndi/mehndi_tools.h"

using namespace eng::act;

namespace mehndi {

namespace {
constexpr int kHolderZ = 5;
// The cone is held tilted, so the finger does not hide its tip.
constexpr float kConeTilt = 30;
}  // namespace

void HeldTool::build(eng::Node& stage) {
  holder_ = stage.addChild(eng::Sprite::create(), kHolderZ);
  // The foam and the spray move with the held tool; the spray comes out behind it.
  auto bubbles = eng::ParticleSystem::create("Bubble_Particle.plist");
  bubbles->setScale(1.5f);
  bubbles->setPosition({30, 30});
  bubbles->stop();
  bubbles_ = holder_->addChild(std::move(bubbles));
  auto spray = eng::ParticleSystem::create("Shower_Particle.plist");
  spray->setPosition({20, 200});
  spray->stop();
  spray_ = holder_->addChild(std::move(spray), -1);
}

void HeldTool::pickUp(int tool, eng::Vec2 finger) {
  // Set before follow, which looks up the finger offset by this number.
  tool_ = tool;
  const ToolLook& look = toolLook(tool);
  holder_->setVisible(true);
  holder_->setPicture(look.heldPicture);
  follow(finger);
  stroke_.start(finger);
  const bool cone = look.role == ToolRole::Cone;
  // The sprite is reused, so a tool picked up after the cone needs the flip and the tilt undone.
  holder_->setFlipX(cone);
  holder_->setRotation(cone ? kConeTilt : 0);
  held_ = true;
  auto& audio = eng::engine().audio();
  if (look.role == ToolRole::Shower) {
    loopedSoundId_ = audio.playEffect("Shower.mp3", true);
    spray_->reset();
  } else if (rubsLikeATowel(look.role)) {
    loopedSoundId_ = audio.playEffect("Towel_rub.mp3", true);
  }
}

void HeldTool::follow(eng::Vec2 finger) {
  holder_->setPosition(finger + toolLook(tool_).heldFromFinger);
}

void HeldTool::putBack(float seconds) {
  bubbles_->stop();
  spray_->stop();
  eng::engine().audio().stopEffect(loopedSoundId_);
  // flyingHome stays true while this runs, so the stage starts no new pick-up before the holder is
  // hidden.
  holder_->run(sequence(eng::act::moveTo(seconds, toolLook(tool_).trayAt), hide()));
  held_ = false;
}

}  // namespace mehndi
