// The application object the game derives from; the engine calls its hooks.
#pragma once

namespace eng {

class Application {
 public:
  virtual ~Application() = default;
  // The launch is done: set up and run the first scene.
  virtual bool launched() = 0;
  // The app moved to the background / is coming back to the foreground.
  virtual void enteredBackground() = 0;
  virtual void enteringForeground() = 0;

  // Frame interval setters, in seconds and in frames per second; both set the engine's.
  void setFrameInterval(float seconds);
  void setFramesPerSecond(float fps);
};

}  // namespace eng
