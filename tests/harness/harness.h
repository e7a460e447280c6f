// The test harness every scene and engine test starts from: a fresh headless engine at a
// window size, recording audio, a private writable folder, a fixed 1/60 s clock, and touches
// and keys injected in window pixels or in any node's coordinates.
#pragma once

#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/engine.h"

namespace testkit {

constexpr double kFrame = 1.0 / 60.0;

class Harness {
 public:
  explicit Harness(eng::Size window = {768, 1024});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Advances the clock by whole frames.
  void frames(int n = 1);
  // Advances by seconds, rounded to whole frames.
  void wait(float seconds);

  void touchView(eng::TouchPhase phase, eng::Vec2 pixels);
  // A touch phase at a point in node's own coordinates.
  void touchAt(const eng::Node& space, eng::TouchPhase phase, eng::Vec2 p);
  // Began, one frame, ended.
  void tapView(eng::Vec2 pixels);
  void tapAt(const eng::Node& space, eng::Vec2 p);
  // Began at from, moves in steps of at most 10 units one frame apart, ended at to.
  void dragAt(const eng::Node& space, eng::Vec2 from, eng::Vec2 to);
  void back() { eng::engine().keyReleased(eng::kKeyBack); }

  eng::RecordingAudio& audio() { return *audio_; }
  eng::Log& log() { return eng::engine().log(); }
  const std::string& storeFolder() const { return folder_; }
  // Window pixels of a point in a node's space.
  static eng::Vec2 toView(const eng::Node& space, eng::Vec2 p);

 private:
  std::string folder_;
  eng::RecordingAudio* audio_;
};

// A fresh, empty temporary folder, removed by removeFolder.
std::string makeTempFolder();
void removeFolder(const std::string& path);

}  // namespace testkit
