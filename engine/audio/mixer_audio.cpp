#include "engine/audio/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/mp3_frames.h"
#include "engine/engine.h"

namespace eng {

namespace {
constexpr int kChannels = 32;
constexpr int kFadeInMs = 15, kFadeOutMs = 20;

constexpr size_t kMaxSoundFileBytes = 32u << 20;

int mixerVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A sound's whole file, read once, or nullopt with why set. An MP3 must run whole: the decoder
// would play one cut short as far as it goes without a word.
std::optional<std::string> soundBytes(const std::string& name, std::string& why) {
  std::optional<std::string> bytes = engine().assets().read(name, kMaxSoundFileBytes, why);
  const bool mp3 = name.size() > 4 && SDL_strcasecmp(name.c_str() + name.size() - 4, ".mp3") == 0;
  if (bytes && mp3 && !mp3FramesRunWhole(*bytes, why)) return std::nullopt;
  return bytes;
}

SDL_RWops* reading(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

bool sounding(int channel) {
  return Mix_Playing(channel) && Mix_FadingChannel(channel) != MIX_FADING_OUT;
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
  audio->slots_.assign(size_t(Mix_AllocateChannels(kChannels)), {});
  return audio;
}

MixerAudio::~MixerAudio() {
  // Playback stops first, then the music and chunks are freed while the mixer is still open,
  // because SDL_mixer must not free them after Mix_CloseAudio.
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
  music_.reset();
  std::string why;
  musicBytes_ = soundBytes(name, why).value_or("");
  // The music streams from its bytes while it plays.
  if (!musicBytes_.empty()) music_.reset(Mix_LoadMUS_RW(reading(musicBytes_), 1));
  if (!music_) {
    engine().assets().reportMissing(name, "music", why.empty() ? Mix_GetError() : why);
    return;
  }
  Mix_VolumeMusic(mixerVolume(musicVolume_ * kMusicLevel));
  Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void MixerAudio::stopMusic() {
  Mix_HaltMusic();
}

void MixerAudio::setMusicVolume(float v) {
  musicVolume_ = v;
  Mix_VolumeMusic(mixerVolume(v * kMusicLevel));
}

Mix_Chunk* MixerAudio::chunk(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.get();
  std::string why;
  const std::optional<std::string> bytes = soundBytes(name, why);
  Mix_Chunk* loaded = bytes ? Mix_LoadWAV_RW(reading(*bytes), 1) : nullptr;
  if (!loaded) engine().assets().reportMissing(name, "sound", bytes ? Mix_GetError() : why);
  // A sound that failed stays null in the cache, so it is not read again on every play.
  return chunks_.emplace(name, loaded).first->second.get();
}

void MixerAudio::makeRoom() {
  int oldest = -1, count = 0;
  for (int ch = 0; ch < int(slots_.size()); ++ch) {
    if (!sounding(ch)) continue;
    ++count;
    if (!slots_[size_t(ch)].loop &&
        (oldest < 0 || slots_[size_t(ch)].id < slots_[size_t(oldest)].id))
      oldest = ch;
  }
  if (count >= kMostEffects && oldest >= 0) Mix_FadeOutChannel(oldest, kFadeOutMs);
}

int MixerAudio::playEffect(const std::string& name, bool loop, float, float pan, float gain) {
  Mix_Chunk* c = chunk(name);
  if (!c) return 0;
  makeRoom();
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0 || size_t(channel) >= slots_.size()) return 0;
  Mix_Volume(channel, mixerVolume(effectsVolume_ * gain * kEffectsLevel));
  // Pan -1 (left) … 1 (right): the far side fades, the near side stays at full level.
  const float p = std::clamp(pan, -1.0f, 1.0f);
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p))),
                 static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p))));
  // A loop fades in, since it may start anywhere in its sound; a single shot starts cleanly.
  if ((loop ? Mix_FadeInChannel(channel, c, -1, kFadeInMs) : Mix_PlayChannel(channel, c, 0)) < 0)
    return 0;
  const int id = nextId_++;
  slots_[size_t(channel)] = {id, loop};
  return id;
}

void MixerAudio::stopEffect(int id) {
  auto it = std::find_if(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.id == id; });
  if (id == 0 || it == slots_.end()) return;
  Mix_FadeOutChannel(static_cast<int>(it - slots_.begin()), kFadeOutMs);
  it->id = 0;
}

void MixerAudio::stopAllEffects() {
  Mix_FadeOutChannel(-1, kFadeOutMs);
  std::fill(slots_.begin(), slots_.end(), Slot{});
}

void MixerAudio::setEffectsVolume(float v) {
  effectsVolume_ = v;
  Mix_Volume(-1, mixerVolume(v * kEffectsLevel));
}

}  // namespace eng
