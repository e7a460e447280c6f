// Real sound through SDL2_mixer: one looping or single music track, sound effects on mixer
// channels with ids, volumes 0 to 1. The mix leaves headroom: music plays at kMusicLevel and
// effects at kEffectsLevel of full scale, at most kMostEffects at once (a newer one fades out
// the oldest single shot, never a loop), and effects fade in and out over a few milliseconds
// instead of clicking. Sounds are read through the engine's asset sources; a sound that can't
// be loaded plays nothing and is listed as missing. Headless runs mix into SDL's dummy driver:
// nothing is heard, but every sound is decoded as it would be on a device, so a damaged one is
// listed there too.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace eng {

class MixerAudio final : public Audio {
 public:
  static constexpr float kMusicLevel = 0.6f, kEffectsLevel = 0.5f;
  static constexpr int kMostEffects = 4;

  enum class Output { Speakers, Nowhere };
  // Null (and one log line) when no audio device can be opened.
  static std::unique_ptr<MixerAudio> open(Output output = Output::Speakers);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void playMusic(const std::string& name, bool loop) override;
  void stopMusic() override;
  void setMusicVolume(float v) override;
  float musicVolume() const override { return musicVolume_; }
  int playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override;
  void stopEffect(int id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float v) override;
  float effectsVolume() const override { return effectsVolume_; }

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
  };

  MixerAudio() = default;
  Mix_Chunk* chunk(const std::string& name);

  std::string musicBytes_;  // what music_ decodes from, for as long as it plays
  std::unique_ptr<Mix_Music, MusicDeleter> music_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  // What each channel played last; the id keeps a stale id from stopping a newer sound.
  struct Slot {
    int id = 0;
    bool loop = false;
  };
  // Makes room for one more effect: the oldest single shot still sounding fades out.
  void makeRoom();

  std::vector<Slot> slots_;
  int nextId_ = 1;
  float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace eng
