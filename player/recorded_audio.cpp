/*
 * Passes each sound request to a record first and then, if there is one, to a device. An effect
 * can have an id in each, and deviceIds_ ties them together so that a later stop reaches both.
 */
#include "player/recorded_audio.h"

#include "engine/engine.h"

namespace player {

RecordedAudio::RecordedAudio(const double* clock, std::unique_ptr<eng::Audio> device)
    : record_(clock), device_(std::move(device)) {}

bool RecordedAudio::available(const std::string& name) {
  auto& assets = eng::engine().assets();
  if (assets.exists(name)) return true;
  assets.reportMissing(name, "sound");
  return false;
}

void RecordedAudio::playMusic(const std::string& name, bool loop) {
  record_.playMusic(name, loop);
  // available is asked first, so a missing sound is reported even when there is no device.
  if (available(name) && device_) device_->playMusic(name, loop);
}

void RecordedAudio::stopMusic() {
  record_.stopMusic();
  if (device_) device_->stopMusic();
}

void RecordedAudio::setMusicVolume(float v) {
  record_.setMusicVolume(v);
  if (device_) device_->setMusicVolume(v);
}

int RecordedAudio::playEffect(const std::string& name, bool loop, float pitch, float pan,
                              float gain) {
  // The caller gets the record's id, with or without a device; a device id of 0 is not kept.
  const int id = record_.playEffect(name, loop, pitch, pan, gain);
  if (available(name) && device_) {
    if (const int deviceId = device_->playEffect(name, loop, pitch, pan, gain))
      deviceIds_[id] = deviceId;
  }
  return id;
}

void RecordedAudio::stopEffect(int id) {
  record_.stopEffect(id);
  // An entry exists only if a device played the effect, so device_ needs no null test.
  if (auto it = deviceIds_.find(id); it != deviceIds_.end()) {
    device_->stopEffect(it->second);
    deviceIds_.erase(it);
  }
}

void RecordedAudio::stopAllEffects() {
  record_.stopAllEffects();
  deviceIds_.clear();
  if (device_) device_->stopAllEffects();
}

void RecordedAudio::setEffectsVolume(float v) {
  record_.setEffectsVolume(v);
  if (device_) device_->setEffectsVolume(v);
}

}  // namespace player
