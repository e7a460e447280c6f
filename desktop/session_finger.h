// The stage players' finger on a session: touches go in at window pixels as the mouse's would,
// and in a window each frame waits for the display's pace. The demo and the whole-game test
// play through it.
#pragma once

#include <functional>
#include <optional>

#include "autoplay/playthrough/finger.h"
#include "desktop/session.h"
#include "player/player_loop.h"

namespace desktop {

class SessionFinger final : public play::Finger {
 public:
  // paced: at the display's pace (a window), else as fast as it goes.
  SessionFinger(Session& session, bool paced);

  void touch(eng::TouchPhase phase, eng::Vec2 world) override;
  void frame() override;
  bool stopped() const override;
  void showcase() override;

  // Called where a stage looks its most telling.
  std::function<void()> onShowcase;

 private:
  Session& s_;
  std::optional<player::FramePacer> pacer_;
};

}  // namespace desktop
