#include "engine/audio/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace eng {

namespace {
constexpr int kChannels = 32;

int mixerVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(Output output) {
  // Only for this start: a later window's audio picks its driver as usual.
  if (output == Output::Nowhere)
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logf(LogLevel::Warn, "audio", "no sound device: %s", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  std::unique_ptr<MixerAudio> audio(new MixerAudio());
  audio->channelIds_.assign(size_t(Mix_AllocateChannels(kChannels)), 0);
  return audio;
}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  music_.reset();
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::string& name, bool loop) {
  Mix_HaltMusic();
  std::string why;
  // The music reads its stream as it plays, and closes it when freed.
  SDL_RWops* in = engine().assets().open(name, why);
  music_.reset(in ? Mix_LoadMUS_RW(in, 1) : nullptr);
  if (!music_) {
    engine().assets().reportMissing(name, "music", in ? Mix_GetError() : why);
    return;
  }
  Mix_VolumeMusic(mixerVolume(musicVolume_));
  Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void MixerAudio::stopMusic() {
  Mix_HaltMusic();
}

void MixerAudio::setMusicVolume(float v) {
  musicVolume_ = v;
  Mix_VolumeMusic(mixerVolume(v));
}

Mix_Chunk* MixerAudio::chunk(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.get();
  std::string why;
  SDL_RWops* in = engine().assets().open(name, why);
  Mix_Chunk* loaded = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
  if (!loaded) engine().assets().reportMissing(name, "sound", in ? Mix_GetError() : why);
  // A sound that failed stays null in the cache, so it is not read again on every play.
  return chunks_.emplace(name, loaded).first->second.get();
}

int MixerAudio::playEffect(const std::string& name, bool loop, float, float pan, float gain) {
  Mix_Chunk* c = chunk(name);
  if (!c) return 0;
  const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0 || size_t(channel) >= channelIds_.size()) return 0;
  Mix_Volume(channel, mixerVolume(effectsVolume_ * gain));
  // Pan -1 (left) … 1 (right) onto the mixer's two channel gains.
  const auto right = static_cast<Uint8>(std::lround((std::clamp(pan, -1.0f, 1.0f) + 1) * 127.5f));
  Mix_SetPanning(channel, static_cast<Uint8>(255 - right), right);
  const int id = nextId_++;
  channelIds_[size_t(channel)] = id;
  return id;
}

void MixerAudio::stopEffect(int id) {
  auto it = std::find(channelIds_.begin(), channelIds_.end(), id);
  if (id == 0 || it == channelIds_.end()) return;
  Mix_HaltChannel(static_cast<int>(it - channelIds_.begin()));
  *it = 0;
}

void MixerAudio::stopAllEffects() {
  Mix_HaltChannel(-1);
  std::fill(channelIds_.begin(), channelIds_.end(), 0);
}

void MixerAudio::setEffectsVolume(float v) {
  effectsVolume_ = v;
  Mix_Volume(-1, mixerVolume(v));
}

}  // namespace eng
