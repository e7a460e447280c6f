// The audio the player and the runner hand the engine: every request is recorded (for the
// state dump) and also played on the mixer (headless, one that is heard nowhere). A sound file
// that no asset folder holds goes on the missing-asset list even without a mixer; one that the
// mixer cannot decode is listed by the mixer.
#pragma once

#include <map>
#include <memory>

#include "engine/audio/recording_audio.h"

namespace player {

class RecordedAudio final : public eng::Audio {
 public:
  // device may be null (no mixer could be opened).
  RecordedAudio(const double* clock, std::unique_ptr<eng::Audio> device);

  void playMusic(const std::string& name, bool loop) override;
  void stopMusic() override;
  void setMusicVolume(float v) override;
  float musicVolume() const override { return record_.musicVolume(); }
  int playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override;
  void stopEffect(int id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float v) override;
  float effectsVolume() const override { return record_.effectsVolume(); }

  const eng::RecordingAudio& record() const { return record_; }

 private:
  bool available(const std::string& name);

  eng::RecordingAudio record_;
  std::unique_ptr<eng::Audio> device_;
  // The record's id of an effect → the device's id of the same effect.
  std::map<int, int> deviceIds_;
};

}  // namespace player
