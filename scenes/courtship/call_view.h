// Stage 1, the phone call: the couple's exchange of speech bubbles, played by itself line by
// line with a reading time that grows with each line's length. The player only watches; when
// the last line has had its time the bubbles vanish, a burst rises and the settings panel opens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/scene_base.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"

class CallView final : public Screen<CallView, ListenerGated> {
 public:
  CallView();

  // Shows the next line, or ends the call once the last line has had its time.
  void setDialogue();

  // --- what the call shows, for tests and the state dump
  int lineIndex() const { return lineIndex_; }
  const std::vector<std::string>& dialogue() const { return dialogue_; }
  // Bubble 0 is the upper-left speaker (even lines), bubble 1 the lower-right one (odd lines).
  eng::Layer* bubbleLayer(int k) const { return bubbles_[k].layer; }
  eng::Sprite* bubble(int k) const { return bubbles_[k].sprite; }
  eng::Label* bubbleText(int k) const { return bubbles_[k].text; }
  eng::Node* background() const { return guardNode; }
  SettingPanel* panel() const { return settingPanel; }

 private:
  // A full-screen layer holding one bubble; the layer is scaled, so the bubble grows from and
  // shrinks towards the screen centre.
  struct Bubble {
    eng::Layer* layer = nullptr;
    eng::Sprite* sprite = nullptr;
    eng::Label* text = nullptr;
  };

  void build() override;
  Bubble makeBubble();
  void endCall();

  std::vector<std::string> dialogue_;
  std::array<Bubble, 2> bubbles_{};
  int lineIndex_ = 0;
};
