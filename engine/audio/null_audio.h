// Audio that plays nothing but keeps its volumes: the engine's audio until the platform plugs
// in its own.
#pragma once

#include "engine/audio.h"

namespace eng {

class NullAudio : public Audio {
 public:
  void playMusic(const std::string&, bool) override {}
  void stopMusic() override {}
  void setMusicVolume(float v) override { music_ = v; }
  float musicVolume() const override { return music_; }
  int playEffect(const std::string&, bool, float, float, float) override { return 0; }
  void stopEffect(int) override {}
  void stopAllEffects() override {}
  void setEffectsVolume(float v) override { effects_ = v; }
  float effectsVolume() const override { return effects_; }

 private:
  float music_ = 1, effects_ = 1;
};

}  // namespace eng
