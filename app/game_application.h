// The one application object the engine drives: it sets the game up at launch and silences or
// restores audio as the app leaves and regains the foreground.
#pragma once

#include "engine/application.h"
#include "engine/math.h"

class GameApplication : public eng::Application {
 public:
  GameApplication();
  ~GameApplication() override;

  bool launched() override;
  void enteredBackground() override;
  void enteringForeground() override;

  // How many application objects exist; the start hook keeps it at one.
  static int instances();
};

// The design resolution for a window of that size: 1024 by 768 when it is wider than tall,
// otherwise (a square one too) 768 by 1024.
eng::Size designSizeFor(eng::Size window);

// The native start hook: logs one line, creates a fresh application object, hands it to the
// engine and destroys any earlier one. The Android host reaches it when it loads the library;
// the desktop player calls it from main.
void wedding_main();
