// Stage 14, the last: the bride, in everything chosen for her in the makeup and the dress-up,
// beside the groom in his start outfit, in front of a photo backdrop. One button changes the
// backdrop through ten pictures, round and round; its first tap ends the stage.
#pragma once

#include <vector>

#include "app/scene_base.h"
#include "engine/sprite.h"
#include "scenes/decoration/bride_figure.h"
#include "scenes/kit/design_cycler.h"
#include "scenes/kit/stage_end.h"

class Photoshoot final : public Screen<Photoshoot, ListenerGated> {
 public:
  static constexpr int kBackdrops = 10;

  Photoshoot();

  void createBoyCharacter();
  void CreateCharacter();
  // Puts the bride's kept choices back on her.
  void InitMaintain();

  // --- the stage's state, for tests and the state dump
  eng::Sprite* backdrop() const { return backdrop_; }
  // 0 until the first tap, then 1 to 10.
  int backdropNumber() const { return cycler_.design(0); }
  eng::Sprite* backdropButton() const { return button_; }
  const bride::FullLength& bride() const { return bride_; }
  // A face part (bride::FacePart) or the dress (bride::kDress).
  eng::Sprite* bridePart(int p) const { return bride_.parts[size_t(p)]; }
  eng::Node* groomNode() const { return groom_; }
  const std::vector<eng::Sprite*>& groomParts() const { return groomParts_; }
  bool finished() const { return end_.done(); }
  SettingPanel* panel() const { return settingPanel; }

 private:
  void build() override;
  bool touchBegan(const eng::Touch&) override;
  void nextBackdrop();

  kit::DesignCycler cycler_{{kBackdrops}};
  kit::StageEnd end_;
  eng::Sprite* backdrop_ = nullptr;
  eng::Sprite* button_ = nullptr;
  eng::Node* groom_ = nullptr;
  std::vector<eng::Sprite*> groomParts_;
  bride::FullLength bride_;
};
