// A particle effect from a description file. It emits while the scene runs (ageing its
// particles with the engine's frame step, drawing from the engine's seeded generator so runs
// repeat) and can be stopped, restarted, scaled and set to remove itself once finished.
// Particles keep to the parent's coordinates: moving the parent carries them along, moving the
// effect itself leaves those already out where they were. A missing or unreadable file gives
// an empty effect that never emits.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_config.h"

namespace eng {

class ParticleSystem : public Node {
 public:
  static std::shared_ptr<ParticleSystem> create(const std::string& file);
  static std::shared_ptr<ParticleSystem> create(ParticleConfig config);
  ParticleSystem() = default;
  ~ParticleSystem() override;
  const char* kind() const override { return "Particles"; }

  const std::string& fileName() const { return file_; }
  bool loaded() const { return config_.has_value(); }
  // True while new particles come out.
  bool emitting() const { return emitting_; }
  int particleCount() const { return int(particles_.size()); }
  // Stops emission; the particles already out finish their life.
  void stop() { emitting_ = false; }
  // Starts again from nothing, as when it was made.
  void reset();
  bool autoRemove() const { return autoRemove_; }
  // When set, a finished effect (stopped and empty) takes itself out of its parent.
  void setAutoRemove(bool on) { autoRemove_ = on; }
  // Finished: not emitting and no particle left.
  bool finished() const { return !emitting_ && particles_.empty(); }

  // Ages every particle and emits new ones; the frame step calls it while the scene runs.
  void advance(float dt);

  void onEnter() override;
  void draw(Renderer& r, const Affine& toWorld) override;

 private:
  struct Particle {
    Vec2 pos, velocity;  // emitter units, from where the emitter stood at birth
    Vec2 birthPlace;     // the emitter's position in the parent then
    ColorF color, colorStep;
    float size, sizeStep, spin, spinStep, life;
    float radialAccel, tangentialAccel;
    float angle, angleStep, radius, radiusStep;  // radial mode
  };
  class Clock;

  void emitOne();
  void ensureClock();

  std::string file_;
  std::optional<ParticleConfig> config_;
  std::vector<Particle> particles_;
  bool emitting_ = false, autoRemove_ = false;
  float elapsed_ = 0, owed_ = 0;
  Clock* clock_ = nullptr;
};

}  // namespace eng
