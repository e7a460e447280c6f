// Audio for tests and the state dump: plays nothing and remembers every request.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace eng {

// Remembers everything it was asked to play, with the engine time of each request.
class RecordingAudio : public Audio {
 public:
  struct Effect {
    double time;
    std::string name;
    bool loop;
    float pitch, pan, gain;
    int id;
    bool stopped = false;
    // A looped effect plays until stopped; a single shot counts as finished once started.
    bool playing() const { return loop && !stopped; }
  };
  struct Music {
    std::string name;
    bool loop;
    bool playing;
  };

  explicit RecordingAudio(const double* clock = nullptr) : clock_(clock) {}

  void playMusic(const std::string& name, bool loop) override { music_ = Music{name, loop, true}; }
  void stopMusic() override {
    if (music_) music_->playing = false;
  }
  void setMusicVolume(float v) override { musicVolume_ = v; }
  float musicVolume() const override { return musicVolume_; }
  int playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override;
  void stopEffect(int id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float v) override { effectsVolume_ = v; }
  float effectsVolume() const override { return effectsVolume_; }

  const std::vector<Effect>& effects() const { return effects_; }
  // Names of the effects started so far, in order.
  std::vector<std::string> effectNames() const;
  const std::optional<Music>& music() const { return music_; }
  void clear() { effects_.clear(); }

 private:
  const double* clock_;
  std::vector<Effect> effects_;
  std::optional<Music> music_;
  float musicVolume_ = 1, effectsVolume_ = 1;
  int nextId_ = 1;
};

}  // namespace eng
