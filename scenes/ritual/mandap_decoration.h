// Stage 13, the mandap rituals: the couple sits on chairs with the fire kund between them, and
// seven ritual tools rise one after another from the tray at the bottom. Four are tapped and
// play by themselves (the tilak, the blessing, the sindoor, the pheras); three are dragged onto
// the couple (the two garlands, the bandhan, the mangalsutra). After the seventh the settings
// panel opens and the tray drops away.
#pragma once

#include <array>

#include "app/scene_base.h"
#include "engine/grid.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "scenes/kit/drag_to_place.h"
#include "scenes/kit/drop_places.h"
#include "scenes/kit/stage_end.h"

class Mandap_Decoration final : public Screen<Mandap_Decoration, DispatchGated> {
 public:
  static constexpr int kToolCount = 7;
  // The current tool once all seven are done.
  static constexpr int kAllDone = kToolCount + 1;
  // The places tools are dragged to: garlands 1 and 2 take tool 2, the bandhan tool 3, the
  // mangalsutra tool 5.
  enum Place { Garland1, Garland2, Bandhan, Mangalsutra, kPlaceCount };

  Mandap_Decoration();

  // Sends tool n-1 down, brings tool n up, and ends the stage after the seventh tool.
  void Tool_Entry_Exit(int n);
  // The stage ends in Tool_Entry_Exit; nothing else calls it.
  void View_Done() override {}

  // --- the stage's state, for tests and the state dump
  int currentTool() const { return currentTool_; }
  bool dragging() const { return drag_.holding(); }
  bool finished() const { return end_.done(); }
  eng::Sprite* tool(int k) const { return tools_[k - 1]; }
  eng::Node* place(Place p) const { return places_.node(p); }
  bool filled(Place p) const { return places_.filled(p); }
  eng::Sprite* tilak(int character) const { return tilaks_[character - 1]; }
  eng::Sprite* sindoor() const { return sindoor_; }
  eng::Sprite* hand() const { return hand_; }
  eng::Sprite* popUp() const { return popUp_; }
  eng::GridNode* pheraGrid() const { return grid_; }
  eng::Sprite* tray() const { return tray_; }
  eng::Sprite* draggedPicture() const { return dragged_; }
  eng::Sprite* fire() const { return fire_; }
  SettingPanel* panel() const { return settingPanel; }

 private:
  void build() override;
  void buildCouple();
  void buildKund();
  void buildPlaces();
  void buildTray();
  bool touchBegan(const eng::Touch&) override;
  void touchMoved(const eng::Touch&) override;
  void touchEnded(const eng::Touch&) override;

  void pickUp(int k);
  void applyTilaks();
  void showBlessing();
  void applySindoor();
  void walkPheras();
  void fill(Place p);
  void nextTool();

  std::array<eng::Sprite*, kToolCount> tools_{};
  kit::DropPlaces places_;
  std::array<eng::Sprite*, 2> tilaks_{};
  eng::Progress* bandhan_ = nullptr;
  eng::Sprite* sindoor_ = nullptr;
  eng::Sprite* hand_ = nullptr;
  eng::Sprite* popUp_ = nullptr;
  eng::Sprite* fire_ = nullptr;
  eng::Sprite* tray_ = nullptr;
  eng::GridNode* grid_ = nullptr;
  eng::Sprite* dragged_ = nullptr;
  kit::DragToPlace drag_;
  kit::StageEnd end_;

  int currentTool_ = 1;
};
