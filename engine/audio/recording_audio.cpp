/*
 * Logs each effect request as an entry that stays in the list after the effect is stopped, so the
 * history can be read in order until it is cleared.
 */
#include "engine/audio/recording_audio.h"

namespace eng {

int RecordingAudio::playEffect(const std::string& name, bool loop, float pitch, float pan,
                               float gain) {
  const int id = nextId_++;
  // Without a clock every entry gets time 0.
  effects_.push_back({clock_ ? *clock_ : 0.0, name, loop, pitch, pan, gain, id});
  return id;
}

void RecordingAudio::stopEffect(int id) {
  for (auto& e : effects_)
    if (e.id == id) e.stopped = true;
}

void RecordingAudio::stopAllEffects() {
  for (auto& e : effects_) e.stopped = true;
}

std::vector<std::string> RecordingAudio::effectNames() const {
  std::vector<std::string> names;
  for (const auto& e : effects_) names.push_back(e.name);
  return names;
}

}  // namespace eng
