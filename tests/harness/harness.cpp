/*
 * Runs the engine without a screen for tests, feeding it touches and fixed time steps.
 * Construction resets the global engine and then gives it a window size, a temporary folder and
 * recording audio; destruction resets it again. Touches given in a node's space pass through
 * toView to window pixels and so take the same route as real ones.
 */
#include "tests/harness/harness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace testkit {

std::string makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wedding-test-XXXXXX").string();
  char* made = ::mkdtemp(pattern.data());
  return made ? std::string(made) : std::string(".");
}

void removeFolder(const std::string& path) {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing, which matters because the
  // destructor calls this.
  std::filesystem::remove_all(path, ec);
}

Harness::Harness(eng::Size window) : folder_(makeTempFolder()) {
  eng::Engine::reset();
  auto& e = eng::engine();
  e.log().setEcho(false);
  e.setWindowSize(window);
  e.assets().setWritableFolder(folder_);
  auto audio = std::make_unique<eng::RecordingAudio>(e.clock());
  // The engine takes ownership on the next line, so this raw pointer is good only until the engine
  // is reset.
  audio_ = audio.get();
  e.setAudio(std::move(audio));
}

Harness::~Harness() {
  // The engine goes first, so nothing in it still uses the folder when that is removed.
  eng::Engine::reset();
  removeFolder(folder_);
}

void Harness::frames(int n) {
  for (int i = 0; i < n; ++i) eng::engine().step(kFrame);
}

void Harness::wait(float seconds) {
  // 0.25 s becomes 15 frames; anything under half a frame advances nothing.
  frames(static_cast<int>(std::lround(double(seconds) * 60.0)));
}

void Harness::touchView(eng::TouchPhase phase, eng::Vec2 pixels) {
  eng::engine().touch(phase, pixels);
}

eng::Vec2 Harness::toView(const eng::Node& space, eng::Vec2 p) {
  return eng::engine().view().glToView(space.toWorldSpace(p));
}

void Harness::touchAt(const eng::Node& space, eng::TouchPhase phase, eng::Vec2 p) {
  touchView(phase, toView(space, p));
}

void Harness::tapView(eng::Vec2 pixels) {
  touchView(eng::TouchPhase::Began, pixels);
  frames(1);
  touchView(eng::TouchPhase::Ended, pixels);
}

void Harness::tapAt(const eng::Node& space, eng::Vec2 p) {
  tapView(toView(space, p));
}

void Harness::dragAt(const eng::Node& space, eng::Vec2 from, eng::Vec2 to) {
  touchAt(space, eng::TouchPhase::Began, from);
  // A drag of 25 units takes ceil(2.5) = 3 moves; one of zero length still sends one.
  const int steps = std::max(1, static_cast<int>(std::ceil(from.distance(to) / 10.0f)));
  for (int i = 1; i <= steps; ++i) {
    frames(1);
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    touchAt(space, eng::TouchPhase::Moved, from + (to - from) * t);
  }
  frames(1);
  touchAt(space, eng::TouchPhase::Ended, to);
}

}  // namespace testkit
