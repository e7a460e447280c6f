#include "desktop/session_finger.h"

namespace desktop {

SessionFinger::SessionFinger(Session& session, bool paced) : s_(session) {
  if (paced) pacer_.emplace();
}

void SessionFinger::touch(eng::TouchPhase phase, eng::Vec2 world) {
  s_.touch(phase, s_.designToWindow(world));
}

void SessionFinger::frame() {
  if (!pacer_) return s_.frame();
  // In a window the game steps by its own frame interval, as the player's loop does.
  const double interval = eng::engine().frameInterval();
  s_.frame(interval);
  pacer_->pace(interval);
}

bool SessionFinger::stopped() const {
  return s_.quitRequested() || eng::engine().ended();
}

void SessionFinger::showcase() {
  if (onShowcase) onShowcase();
}

}  // namespace desktop
