// Background music and sound effects. The player program plugs in a real mixer; tests use
// the recording implementation, and the silent one plays nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

class Audio {
 public:
  virtual ~Audio() = default;

  virtual void playMusic(const std::string& name, bool loop) = 0;
  virtual void stopMusic() = 0;
  // 0 to 1.
  virtual void setMusicVolume(float v) = 0;
  virtual float musicVolume() const = 0;

  // Returns the effect's id (0 when nothing could be started).
  virtual int playEffect(const std::string& name, bool loop = false, float pitch = 1.0f,
                         float pan = 0.0f, float gain = 1.0f) = 0;
  virtual void stopEffect(int id) = 0;
  virtual void stopAllEffects() = 0;
  // 0 to 1.
  virtual void setEffectsVolume(float v) = 0;
  virtual float effectsVolume() const = 0;
};

class SilentAudio : public Audio {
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
