// A mehndi stage: nine tools dragged over a limb, one after another, to wash it, cream it, draw
// the chosen design through the cover layer, rinse and dry it; then the design strip and the
// settings panel. Progress is counted on the configuration's sample points only (each point
// has a foam bubble, a water drop and a mark), never on pixels.
//
// The stage is written once; the hand and the foot are two configurations of it:
//   class Hand_Mahendi_View final : public Screen<Hand_Mahendi_View, MehndiStage> {…};
#pragma once

#include <array>
#include <vector>

#include "app/scene_base.h"
#include "engine/button.h"
#include "engine/particles.h"
#include "engine/render_target.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "scenes/mehndi/mehndi_config.h"

class MehndiStage : public DispatchGated {
 public:
  // What one sample point carries. Mark: -1 not creamed yet, 0 creamed (and every point once a
  // design is chosen), 1 coned, 2 dried.
  struct SamplePoint {
    eng::Sprite* bubble = nullptr;
    eng::Sprite* drop = nullptr;
    int mark = -1;
  };

  const mehndi::MehndiConfig& config() const { return config_; }

  // --- the stage's state, for the state dump and tests
  int stepNumber() const { return step_; }
  int activeTool() const { return activeTool_; }
  bool holding() const { return holding_; }
  int toolCounter(int tool) const { return counters_[tool - 1]; }
  int chosenDesign() const { return chosenDesign_; }
  const std::vector<SamplePoint>& samplePoints() const { return points_; }
  eng::Sprite* tool(int k) const { return tools_[k - 1]; }
  eng::Sprite* holder() const { return holder_; }
  eng::Sprite* dustPicture() const { return dust_; }
  eng::Sprite* creamPicture() const { return cream_; }
  eng::Sprite* designPicture() const { return design_; }
  eng::RenderTarget* coverLayer() const { return cover_; }
  eng::ScrollView* designStrip() const { return strip_; }

  // --- the stage's steps
  void Bubble_create();
  // Hides every tool and shows the group (1, 2, 4) or the design strip (3) of a step.
  void Tool_Entry_Exit(int step);
  // Ends the stroke: the held tool flies back to the tray.
  void Tool_End();
  void Soap_Method_Move();
  void Shower_Method_Move();
  void Towel_Method_Move();
  // Stamps the erasing brush along the last segment of a drag (window coordinates) and moves
  // the holder to the last stamp.
  void Smooth_Move(eng::Vec2 location, eng::Vec2 previousLocation);
  void Cream_Move();
  void Cone_Move();
  void Dryer_Move();
  // A thumbnail of the design strip; acts only when the touch on it ends.
  void Main_Panel_Event(eng::Node* sender, eng::ButtonEvent event);
  void View_Done() override;

 protected:
  explicit MehndiStage(const mehndi::MehndiConfig& config);

 private:
  void build() override;
  bool touchBegan(const eng::Touch& touch) override;
  void touchMoved(const eng::Touch& touch) override;
  void touchEnded(const eng::Touch& touch) override;

  void buildTools();
  void buildHolder();
  void buildDesignStrip();
  void buildCoverLayer();
  // The first usable tool under the touch point, or 0.
  int toolUnderTouch() const;
  void pickUp(int tool);
  void popIn(int firstTool);
  void bringStripIn();
  void captureLimb();

  void completeTool(int tool);
  void completeCreamOrCone(int tool);
  void completeDryer();
  // The reward of a finished tool: an appreciation sound and a burst over the limb.
  void celebrateTool(int tool);
  void greyOut(int tool);
  void enable(int tool);
  void hideAllDrops();
  // The picture a shower rinses off: the dust (tool 2), the cream (tool 5), else none.
  eng::Sprite* rinsedPicture(int tool) const;
  // Starts the background's delay that keeps a stroke's sound from restarting on every move;
  // false while one runs.
  bool startSoundGuard(const char* sound, float seconds);
  // The square around a point that the dryer must touch.
  eng::Rect dryerSpot(const SamplePoint& p) const;

  int& counter(int tool) { return counters_[tool - 1]; }
  bool reachedThreshold(int tool) const;
  // A point's bubble centre: where every stroke test is anchored.
  static eng::Vec2 bubbleCentre(const SamplePoint& p);

  const mehndi::MehndiConfig& config_;

  eng::Node* background_ = nullptr;
  eng::Sprite* limb_ = nullptr;
  eng::Sprite* tray_ = nullptr;
  eng::Sprite* dust_ = nullptr;
  eng::Sprite* cream_ = nullptr;
  eng::Sprite* design_ = nullptr;
  std::array<eng::Sprite*, mehndi::kToolCount> tools_{};
  eng::ScrollView* strip_ = nullptr;
  eng::Sprite* holder_ = nullptr;
  eng::ParticleSystem* bubbleParticles_ = nullptr;
  eng::ParticleSystem* showerParticles_ = nullptr;
  eng::RenderTarget* cover_ = nullptr;
  std::vector<SamplePoint> points_;

  int step_ = 1;
  int activeTool_ = 1;
  bool holding_ = false;
  std::array<int, mehndi::kToolCount> counters_{};
  int chosenDesign_ = 1;
  bool finished_ = false;
  int loopedSoundId_ = 0;
};
