// Stage 2, the dinner date: the couple in the middle and five tools in a row at the bottom,
// used in any order. Tool 1 lays a carpet (each further tap the next of eleven designs); the
// items of tools 2 and 3 are dragged onto two places each and the item of tool 4 onto one,
// which starts the music notes; tool 5 fills a heart. With all five done the settings panel
// opens.
#pragma once

#include <array>

#include "app/hint_animation.h"
#include "app/scene_base.h"
#include "engine/particles.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "scenes/kit/drag_to_place.h"
#include "scenes/kit/drop_places.h"
#include "scenes/kit/stage_end.h"

class Dating_View final : public Screen<Dating_View, DispatchGated> {
 public:
  // The places items are dropped on: A and B take tool 2's item, C and D tool 3's, Four
  // tool 4's.
  enum Place { A, B, C, D, Four, kPlaceCount };
  static constexpr int kToolCount = 5;
  static constexpr int kCarpetDesigns = 11;

  Dating_View();

  // "Tap_Sound.mp3", and the hint goes away: the player has acted.
  void Tap_Sound();
  // Opens the settings panel once every task is done.
  void View_Done() override;

  // --- the stage's state, for tests and the state dump
  eng::Sprite* tool(int k) const { return tools_[k - 1]; }
  eng::Node* place(Place p) const { return places_.node(p); }
  bool placed(Place p) const { return places_.filled(p); }
  // Done marks by tool: the carpet, the pairs of tools 2 and 3, place Four, the heart.
  bool taskDone(int k) const { return done_[k - 1]; }
  bool finished() const { return end_.done(); }
  bool holding() const { return drag_.holding(); }
  int activeTool() const { return activeTool_; }
  int carpetIndex() const { return carpetIndex_; }
  eng::Progress* carpet() const { return carpet_; }
  eng::Progress* heart() const { return heart_; }
  eng::Sprite* draggedPicture() const { return drag_.held(); }
  eng::ParticleSystem* musicNotes() const { return notes_; }
  HintAnimation* hint() const { return hint_; }
  SettingPanel* panel() const { return settingPanel; }

 private:
  void build() override;
  void buildTools();
  void buildDropPlaces(eng::Sprite* music);
  bool touchBegan(const eng::Touch&) override;
  void touchMoved(const eng::Touch&) override;
  void touchEnded(const eng::Touch&) override;

  // The first usable tool under the touch point, 0 for none.
  int toolUnderTouch() const;
  void pickItem(int k);
  void fillHeart();
  void layCarpet();
  // The free place of the held item that the item touches, or kPlaceCount for none.
  Place dropTarget() const;
  void dropOn(Place target);
  void sendItemBack();

  HintAnimation* hint_ = nullptr;
  eng::Progress* heart_ = nullptr;
  eng::ParticleSystem* notes_ = nullptr;
  eng::Progress* carpet_ = nullptr;
  std::array<eng::Sprite*, kToolCount> tools_{};
  kit::DropPlaces places_;
  kit::DragToPlace drag_;
  kit::StageEnd end_;

  int carpetIndex_ = 0;
  std::array<bool, kToolCount> done_{};
  int activeTool_ = 1;
};
