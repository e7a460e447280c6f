// Stage 9, first half: the turmeric paste. A bowl stands in the middle and four ingredients on
// stands at the sides; the player drags them onto the bowl one after the other, each pours in,
// and then the spoon stirs the paste. The ready paste hands over at once to the application.
//
// There is no step counter: only the fully opaque ingredient can be picked up, and each poured
// ingredient carries a used mark, so the sprites themselves say how far the paste has come.
#pragma once

#include <array>

#include "app/scene_base.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "scenes/kit/drag_to_place.h"

class HaldiMaking final : public Screen<HaldiMaking, ListenerGated> {
 public:
  static constexpr int kIngredientCount = 4;
  // What the finger holds: nothing, ingredient 0 to 3, or the spoon.
  static constexpr int kNothingHeld = -1, kSpoon = 6;
  // The tag of an ingredient that has been poured, or of the spoon once it stirs.
  static constexpr int kUsedMark = 2;

  HaldiMaking();

  // --- the scene's state, for tests and the state dump
  int heldItem() const { return held_; }
  eng::Sprite* ingredient(int i) const { return ingredients_[i].sprite; }
  eng::Sprite* jarLining(int i) const { return ingredients_[i].lining; }
  eng::Sprite* jarContent(int i) const { return ingredients_[i].content; }
  eng::Vec2 home(int i) const;
  eng::Sprite* spoon() const { return spoon_; }
  eng::Sprite* bowlPaste() const { return paste_; }
  eng::Sprite* bowlPasteTop() const { return pasteTop_; }
  eng::Sprite* mixture() const { return mixture_; }
  eng::ParticleSystem* pouring() const { return pouring_; }
  eng::Node* background() const { return guardNode; }
  SettingPanel* panel() const { return settingPanel; }
  // The looping water sound while a bottle pours, 0 when none plays.
  int waterSound() const { return waterSound_; }

 private:
  struct Ingredient {
    eng::Sprite* sprite = nullptr;
    // The inside of a jar and its turmeric or milk; null on the bottles.
    eng::Sprite* lining = nullptr;
    eng::Sprite* content = nullptr;
  };

  void build() override;
  void CreateAll();
  void createBowl();
  void createIngredients();
  bool touchBegan(const eng::Touch&) override;
  void touchMoved(const eng::Touch&) override;
  void touchEnded(const eng::Touch&) override;

  // The ingredient or spoon under the finger that may be picked up, or kNothingHeld.
  int pickable() const;
  // The held ingredient or spoon has met the bowl, and has not been poured or stirred with.
  bool overBowl(const eng::Node& held);
  // The ingredient's step: it tilts over the bowl and pours, then goes back to its stand.
  void pour(int i);
  void endStep(int i);
  void setIngredientOpacity(int i, uint8_t opacity);
  void startPouring();
  void stopPouring();
  void stir();
  void pasteDone();

  std::array<Ingredient, kIngredientCount> ingredients_{};
  eng::Sprite* paste_ = nullptr;
  eng::Sprite* pasteTop_ = nullptr;
  eng::Sprite* mixture_ = nullptr;
  eng::Sprite* spoon_ = nullptr;
  eng::ParticleSystem* pouring_ = nullptr;
  // What the poured ingredients and the spoon must touch.
  eng::Node* dropArea_ = nullptr;
  kit::DragToPlace drag_;
  int held_ = kNothingHeld;
  int waterSound_ = 0;
};
