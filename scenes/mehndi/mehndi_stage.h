// A mehndi stage: nine tools dragged over a limb, one after another, to wash it, cream it, draw
// the chosen design through the cover layer, rinse and dry it; then the design strip and the
// settings panel. Progress is counted on the configuration's sample points only (each point
// has a foam bubble, a water drop, a washing mark and a painting mark), never on pixels.
//
// The stage is written once; the hand and the foot are two configurations of it:
//   class Hand_Mahendi_View final : public Screen<Hand_Mahendi_View, MehndiStage> {…};
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/scene_base.h"
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "scenes/kit/cover_layer.h"
#include "scenes/kit/sample_points.h"
#include "scenes/mehndi/held_tool.h"
#include "scenes/mehndi/mehndi_config.h"
#include "scenes/mehndi/mehndi_marks.h"
#include "scenes/mehndi/tray_tools.h"

class MehndiStage : public DispatchGated {
 public:
  const mehndi::MehndiConfig& config() const { return config_; }

  // --- the stage's state, for the state dump and tests
  int stepNumber() const { return int(step_); }
  int activeTool() const { return held_.tool(); }
  bool holding() const { return held_.held(); }
  int toolCounter(int tool) const { return tallies_[size_t(tool - 1)].counted; }
  int chosenDesign() const { return chosenDesign_; }
  const kit::SamplePoints<mehndi::Paint>& paintMarks() const { return paint_; }
  eng::Sprite* bubble(int point) const { return looks_[size_t(point)].bubble; }
  eng::Sprite* drop(int point) const { return looks_[size_t(point)].drop; }
  eng::Sprite* tool(int k) const { return tools_.sprite(k); }
  eng::Sprite* holder() const { return held_.sprite(); }
  eng::Sprite* dustPicture() const { return dust_; }
  eng::Sprite* creamPicture() const { return cream_; }
  eng::Sprite* designPicture() const { return design_; }
  eng::RenderTarget* coverLayer() const { return cover_; }
  eng::ScrollView* designStrip() const { return strip_; }

  // --- the stage's steps
  void Bubble_create();
  // Hides every tool and shows the group, or the design strip, of a step.
  void Tool_Entry_Exit(mehndi::Step step);
  // Ends the stroke: the held tool flies back to the tray.
  void Tool_End();
  void Soap_Method_Move();
  void Shower_Method_Move();
  void Towel_Method_Move();
  // Stamps the erasing brush along the finger's way since the last move (layer coordinates),
  // one stamp per unit of travel, however the travel is cut into moves; gives where they fell.
  std::vector<eng::Vec2> Smooth_Move(eng::Vec2 finger);
  void Cream_Move();
  // Counts the points under the tip at each of the move's stamps.
  void Cone_Move(const std::vector<eng::Vec2>& stamps);
  void Dryer_Move();
  // A thumbnail of the design strip; acts only when the touch on it ends.
  void Main_Panel_Event(eng::Node* sender, eng::ButtonEvent event);
  void View_Done() override;

 protected:
  explicit MehndiStage(const mehndi::MehndiConfig& config);

 private:
  // What shows a sample point's washing mark.
  struct PointLook {
    eng::Sprite* bubble;
    eng::Sprite* drop;
  };

  void build() override;
  bool touchBegan(const eng::Touch& touch) override;
  void touchMoved(const eng::Touch& touch) override;
  void touchEnded(const eng::Touch& touch) override;

  void buildDesignStrip();
  void buildCoverLayer();
  void bringStripIn();

  // Adds what the active tool newly counted and completes it once it has enough.
  void count(int newlyCounted);
  void completeTool(int tool);
  void completeDryer();
  // The reward of a finished tool: an appreciation sound and a burst over the limb.
  void celebrateTool(int tool);
  void hideAllDrops();
  // The picture a shower washes off when it completes, if any.
  eng::Sprite* rinsedPicture(mehndi::Rinse rinse) const;
  // The square around point i that the dryer must touch.
  eng::Rect dryerSpot(int i) const;
  kit::Tally& tally(int tool) { return tallies_[size_t(tool - 1)]; }

  const mehndi::MehndiConfig& config_;

  eng::Node* background_ = nullptr;
  eng::Sprite* limb_ = nullptr;
  eng::Sprite* tray_ = nullptr;
  eng::Sprite* dust_ = nullptr;
  eng::Sprite* cream_ = nullptr;
  eng::Sprite* design_ = nullptr;
  eng::ScrollView* strip_ = nullptr;
  kit::CoverLayer* cover_ = nullptr;
  mehndi::TrayTools tools_;
  mehndi::HeldTool held_;

  kit::SamplePoints<mehndi::Wash> wash_;
  kit::SamplePoints<mehndi::Paint> paint_;
  std::vector<PointLook> looks_;
  std::array<kit::Tally, mehndi::kToolCount> tallies_{};

  mehndi::Step step_ = mehndi::Step::Washing;
  int chosenDesign_ = 1;
  // The end of the design the dryer has just finished: View_Done shows it once.
  std::optional<kit::StageEnd> designEnd_;
};
