/*
 * Launches a session, has the whole game played through a SessionFinger, and turns the result into
 * an exit status. A watcher hears of stages as they are entered and finished and prints a line at
 * each finish. Headless, it also keeps one picture per stage, taken when the finger calls
 * onShowcase or, if none was, at the finish; their paths then become the tiles of one sheet. A
 * failed screenshot doesn't stop the run: it is remembered and reported afterwards.
 */
#include "desktop/demo.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <vector>

#include "app/navigation.h"
#include "autoplay/playthrough/whole_game.h"
#include "desktop/contact_sheet.h"
#include "desktop/session_finger.h"

namespace desktop {

namespace {
constexpr int kSheetColumns = 7;
// In a window the last stage stays in view a moment before the demo ends.
constexpr double kLastLook = 3;

// The number is padded to two digits, so stage 7 gives "stage-07.png" and the files sort in stage
// order.
std::string stageFile(int stage) {
  char name[32];
  std::snprintf(name, sizeof name, "stage-%02d.png", stage);
  return name;
}

std::string stageTitle(int stage) {
  const StageRow* row = findStage(stage);
  return row ? row->title : "";
}

// Headless, every stage's picture: where its player says the stage looks its best, or else
// when its panel has opened. As many as the game has stages.
class Photographer final : public play::Watcher {
 public:
  // Stages count from 1, so stage n has slot n - 1; an empty slot means no picture yet.
  Photographer(Session& s, std::string folder, std::ostream& out, bool takesPictures)
      : s_(s),
        folder_(std::move(folder)),
        out_(out),
        takesPictures_(takesPictures),
        pictures_(size_t(stageCount())) {}

  void arrived(int stage, play::Route) override {
    current_ = stage;
    arrivedAt_ = eng::engine().time();
  }
  void finished(int stage) override {
    // take() files the picture under current_, so this relies on arrived() having named the same
    // stage before.
    if (pictures_[size_t(stage - 1)].empty()) take();
    out_ << "  stage " << stage << ", " << stageTitle(stage) << ": "
         << (takesPictures_ ? pictures_[size_t(stage - 1)] : "finished") << " ("
         << std::lround(eng::engine().time() - arrivedAt_) << " s)\n";
  }
  // Does nothing before the first arrival, or after a failure, so failure_ keeps the first reason.
  // A second call in the same stage writes over the first picture.
  void take() {
    if (!takesPictures_ || current_ == 0 || !failure_.empty()) return;
    const std::string path = folder_ + "/" + stageFile(current_);
    if (auto bad = s_.screenshot(path))
      failure_ = *bad;
    else
      pictures_[size_t(current_ - 1)] = path;
  }

  // The gallery of every stage, those not reached shown by name.
  std::optional<std::string> writeGallery() const {
    std::vector<SheetTile> tiles;
    for (int stage = 1; stage <= stageCount(); ++stage) {
      const std::string& picture = pictures_[size_t(stage - 1)];
      tiles.push_back({picture, std::to_string(stage) + "  " + stageTitle(stage), "not reached"});
    }
    const std::string path = folder_ + "/" + kGalleryFile;
    const std::string title = "Wedding Day: the " + std::to_string(tiles.size()) + " stages";
    const std::string bad = writeContactSheet(title, tiles, kSheetColumns, path);
    if (!bad.empty()) return bad;
    out_ << "demo: every stage on one sheet: " << path << '\n';
    return std::nullopt;
  }
  const std::string& failure() const { return failure_; }

 private:
  Session& s_;
  std::string folder_;
  std::ostream& out_;
  bool takesPictures_;
  int current_ = 0;
  double arrivedAt_ = 0;
  std::vector<std::string> pictures_;
  std::string failure_;
};
}  // namespace

int runDemo(Session& session, const std::string& outFolder, std::ostream& out) {
  const bool headless = session.display() == Display::Headless;
  out << "The wedding plays by itself" << (headless ? ", headless" : "") << ".\n";
  if (auto bad = session.launch()) {
    out << "demo: " << *bad << '\n';
    return 2;
  }
  session.showFinger();
  SessionFinger finger(session, !headless);
  Photographer photographer(session, outFolder, out, headless);
  finger.onShowcase = [&photographer] { photographer.take(); };

  const play::Outcome outcome = play::playWholeGame(finger, photographer);
  // Checked before the outcome, so a picture that could not be saved gives 2 even if the playing
  // failed as well.
  if (!photographer.failure().empty()) {
    out << "demo: " << photographer.failure() << '\n';
    return 2;
  }
  // The sheet is written even when the run ended early; status 1 follows below.
  if (headless) {
    if (auto bad = photographer.writeGallery()) {
      out << "demo: " << *bad << '\n';
      return 2;
    }
  } else if (outcome.failure.empty()) {
    finger.wait(kLastLook);
  }
  if (!outcome.failure.empty()) {
    out << "demo: " << outcome.failure << '\n';
    return 1;
  }
  out << "demo: " << std::lround(eng::engine().time()) << " s of game time\n"
      << "demo: the whole wedding played to the last stage's settings panel\n";
  return 0;
}

}  // namespace desktop
