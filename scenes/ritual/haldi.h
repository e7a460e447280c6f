// Stage 9, second half: the turmeric on the bride. The player lifts the leaf from the bowl and
// paints her in one continuous stroke; the bowl then leaves, a remover slides in and the player
// wipes the turmeric off again, in as many strokes as it takes. Then the settings panel opens.
//
// Painting erases a copy: the cover layer over the bride holds what the player saw before the
// stroke, and the stroke's stamps let what lies beneath show through: first the bride in
// turmeric, then, with the turmeric copied into the cover, the clean bride. Progress is counted
// on 31 checkpoints over her, never on pixels.
#pragma once

#include "app/scene_base.h"
#include "engine/sprite.h"
#include "scenes/kit/cover_layer.h"
#include "scenes/kit/sample_points.h"
#include "scenes/kit/stage_end.h"
#include "scenes/kit/stroke.h"

class Haldi final : public Screen<Haldi, ListenerGated> {
 public:
  static constexpr int kCheckpointCount = 31;
  // The progress counter once the turmeric is on, and once it is wiped off again.
  static constexpr int kApplied = kCheckpointCount + 1;
  static constexpr int kRemoved = 2 * kApplied;
  enum class Paint { Bare, Painted, Cleaned };

  Haldi();

  // --- the scene's state, for tests and the state dump
  bool applying() const { return applying_; }
  bool removing() const { return removing_; }
  // 0 to 31 while painting, 32 once painted, up to 63 while wiping, 64 when done.
  int progress() const { return progress_; }
  const kit::SamplePoints<Paint>& checkpoints() const { return checkpoints_; }
  kit::CoverLayer* cover() const { return cover_; }
  eng::Sprite* bride() const { return bride_; }
  eng::Sprite* turmeric() const { return turmeric_; }
  eng::Sprite* bowlFront() const { return bowlFront_; }
  eng::Sprite* leafInBowl() const { return leafInBowl_; }
  eng::Sprite* leafInHand() const { return leafInHand_; }
  eng::Sprite* remover() const { return remover_; }
  eng::Node* background() const { return guardNode; }
  SettingPanel* panel() const { return settingPanel; }
  // Where the next stamp falls: the leaf's tip or the remover's edge, above the finger.
  eng::Vec2 brushPoint() const { return touchPoint + reach(); }

  // Copies what the player sees now into the cover: the background and the bride, and the
  // turmeric too once it is being wiped off.
  void reSetDraw();

 private:
  void build() override;
  void createBowl();
  bool touchBegan(const eng::Touch&) override;
  void touchMoved(const eng::Touch&) override;
  void touchEnded(const eng::Touch&) override;

  // How far the brush lies from the finger.
  eng::Vec2 reach() const;
  void paintMove();
  void wipeMove();
  // Stamps the brush along the stroke's latest stretch, shifted from the finger by offset.
  void drawTexture(eng::Vec2 offset);
  // The checkpoints under the brush that carry `from` take `to`; each counts once.
  int markUnderBrush(Paint from, Paint to, float soundGuard, const char* sound);
  void applicationComplete();
  void removalComplete();
  void putLeafBack();

  kit::SamplePoints<Paint> checkpoints_;
  kit::Stroke stroke_;
  kit::StageEnd end_;
  kit::CoverLayer* cover_ = nullptr;
  eng::BlendFunc brushBlend_;
  eng::Size brushSize_;
  eng::Sprite* bride_ = nullptr;
  eng::Sprite* turmeric_ = nullptr;
  eng::Sprite* bowlBack_ = nullptr;
  eng::Sprite* bowlPaste_ = nullptr;
  eng::Sprite* bowlFront_ = nullptr;
  eng::Sprite* leafInBowl_ = nullptr;
  eng::Sprite* leafInHand_ = nullptr;
  eng::Sprite* remover_ = nullptr;
  bool applying_ = false;
  bool removing_ = false;
  int progress_ = 0;
};
