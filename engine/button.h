// A button made from one picture: a tag, a zoom while pressed (−0.2 shrinks it to 0.8) and a
// touch call-back with the phase (began 0, moved 1, ended 2, cancelled 3). A touch that ends
// off the button, or that a scroll view takes over for scrolling, ends as cancelled. Inside a
// disabled scroll view the button does not react, nor where the view's window hides it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sprite.h"

namespace eng {

enum class ButtonEvent { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

class Button : public Sprite {
 public:
  using Handler = std::function<void(Button& sender, ButtonEvent event)>;
  static std::shared_ptr<Button> create(const std::string& picture);
  Button();
  const char* kind() const override { return "Button"; }

  void setPressedZoom(float zoom) { zoom_ = zoom; }
  float pressedZoom() const { return zoom_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  void setTouchHandler(Handler h) { handler_ = std::move(h); }
  bool pressed() const { return pressed_; }
  // Ends the current touch as cancelled (a scroll view does this when a drag becomes a scroll).
  void cancelPress();

 private:
  bool reacts() const;
  bool hit(const Touch& t) const;
  void press(bool on);
  void send(ButtonEvent e);

  float zoom_ = 0, restX_ = 1, restY_ = 1;
  bool enabled_ = true, tracking_ = false, pressed_ = false;
  Handler handler_;
};

}  // namespace eng
