/*
 * Gives both tools the same wait, sound and slide with opposite signs: for {0, 500} one sinks 500
 * as the other rises 500. The moves are relative, so the arriving tool must already stand wayIn
 * short of its place.
 */
#include "scenes/kit/tool_relay.h"

#include "app/effects.h"
#include "engine/actions.h"

namespace kit {

namespace {
constexpr float kLeaveWait = 0.2f, kArriveWait = 1.0f, kSlideSeconds = 0.7f;

void slide(eng::Node* tool, float wait, eng::Vec2 by) {
  using namespace eng::act;
  if (!tool) return;
  tool->run(sequence(delay(wait), call([] { PlaySound("Tool_Exit.mp3"); }),
                     backOut(moveBy(kSlideSeconds, by))));
}
}  // namespace

void relayTools(eng::Node* leaving, eng::Node* arriving, eng::Vec2 wayIn) {
  slide(leaving, kLeaveWait, -wayIn);
  slide(arriving, kArriveWait, wayIn);
}

}  // namespace kit
