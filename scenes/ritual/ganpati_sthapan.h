// Stage 8, the Ganpati installation: ten tools slide in one after another at the lower left and
// are dragged onto their places around the idol. A hand then puts a tilak on the idol; the
// ladoos, the bananas and the kalash are dragged from where they stand onto their offering
// places; a tap on the aarti plate circles it twice round the idol. Flowers fall and the
// settings panel opens.
#pragma once

#include <array>

#include "app/hint_animation.h"
#include "app/scene_base.h"
#include "engine/sprite.h"
#include "scenes/kit/drag_to_place.h"
#include "scenes/kit/stage_end.h"

class Ganpati_Sthapan final : public Screen<Ganpati_Sthapan, DispatchGated> {
 public:
  static constexpr int kToolCount = 10;
  // The current tool once all ten are placed.
  static constexpr int kAllPlaced = kToolCount + 1;
  static constexpr int kRingPoints = 8;
  enum Offering { Ladoo, Banana, Kalash, kOfferingCount };
  // Progress marks kept in the use pictures' tags.
  static constexpr int kNotPlaced = -1, kPlaced = 1, kOffered = 2, kPassedOn = 3;

  Ganpati_Sthapan();

  // Sends tool n-1 away to the left and slides tool n in.
  void Tool_Entry_Exit(int n);
  // Points the hint at the next source (1 the ladoos, 2 the bananas, 3 the kalash, 4 the
  // plate) and brings a held offering back there.
  void Indication_Use(int n);
  // "Tap_Sound.mp3", and the hint goes away: the player has acted.
  void Tap_Sound();
  // Flowers fall, the phase burst rises and the settings panel opens.
  void View_Done() override;

  // --- the stage's state, for tests and the state dump
  int currentTool() const { return currentTool_; }
  int selectedTool() const { return selectedTool_; }
  bool dragging() const { return drag_.holding(); }
  int plateStep() const { return plateStep_; }
  bool finished() const { return end_.done(); }
  eng::Sprite* tool(int k) const { return tools_[k - 1]; }
  eng::Sprite* use(int k) const { return uses_[k - 1]; }
  eng::Sprite* offeringPlace(Offering o) const { return places_[o]; }
  eng::Sprite* tilak() const { return tilak_; }
  eng::Sprite* hand() const { return hand_; }
  eng::Sprite* draggedPicture() const { return dragged_; }
  HintAnimation* hint() const { return hint_; }
  SettingPanel* panel() const { return settingPanel; }
  // Where tool k's held picture must reach for the tool to count as placed.
  eng::Rect dropZone(int k) const;

 private:
  void build() override;
  void buildTools();
  void buildUses();
  bool touchBegan(const eng::Touch&) override;
  void touchMoved(const eng::Touch&) override;
  void touchEnded(const eng::Touch&) override;

  // The offering that can be lifted where the finger is, or kOfferingCount for none.
  Offering offeringUnderTouch() const;
  bool ready(Offering o) const;
  void pickTool(int k);
  void pickOffering(Offering o);
  void startAarti();
  void placeTool(int k);
  void offer(Offering o);
  void applyTilak();
  // Stops the blinking of what the held item may go to, hiding what is still empty.
  void stopBlinking();
  void returnHeldItem();
  // A placed item's pop, burst and appreciation.
  void settle(eng::Sprite* placed);

  HintAnimation* hint_ = nullptr;
  std::array<eng::Sprite*, kToolCount> tools_{};
  std::array<eng::Sprite*, kToolCount> uses_{};
  std::array<eng::Sprite*, kOfferingCount> places_{};
  eng::Sprite* tilak_ = nullptr;
  eng::Sprite* hand_ = nullptr;
  eng::Sprite* dragged_ = nullptr;
  kit::DragToPlace drag_;
  kit::StageEnd end_;

  int currentTool_ = 1;
  int selectedTool_ = 1;
  // What the finger holds: an offering, or kOfferingCount for the selected tool.
  Offering heldOffering_ = kOfferingCount;
  int plateStep_ = 1;
};
