// Background music and sound effects, as the game asks for them. The back-ends live in
// engine/audio/: SDL_mixer plays for real, the recording one remembers every request for tests
// and the state dump, and the null one plays nothing.
#pragma once

#include <string>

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

}  // namespace eng
