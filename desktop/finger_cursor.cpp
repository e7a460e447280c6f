#include "desktop/finger_cursor.h"

#include "engine/engine.h"

namespace desktop {

namespace {
constexpr const char* kHandPicture = "Common_Indication_Hand.png";
// Where the fingertip is in the hand picture, as a fraction of its size from the lower left.
constexpr eng::Vec2 kFingertip{0.12f, 0.95f};
constexpr float kPressedScale = 0.85f;
}  // namespace

void FingerCursor::moveTo(eng::Vec2 at, bool pressed) {
  at_ = at;
  pressed_ = pressed;
}

void FingerCursor::draw(eng::Renderer& renderer) {
  if (!at_) return;
  eng::PicturePtr hand = eng::engine().assets().picture(kHandPicture);
  if (!hand) return;
  const float scale = pressed_ ? kPressedScale : 1.0f;
  const eng::Size size{hand->size().width * scale, hand->size().height * scale};
  const eng::Vec2 corner{at_->x - size.width * kFingertip.x, at_->y - size.height * kFingertip.y};
  renderer.drawPicture(hand, eng::Affine::translation(corner), size, eng::kWhite, 255, false,
                       false);
}

}  // namespace desktop
