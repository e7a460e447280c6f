// Any bytes as a particle description: the reader refuses them or gives a description whose
// emitter can run and draw for a second without undefined behaviour.
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/particles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Engine::reset();  // nothing of one input reaches the next
  eng::engine().log().setEcho(false);
  auto config = eng::ParticleConfig::parse({reinterpret_cast<const char*>(data), size}, "f.plist");
  if (!config) return 0;
  if (config->maxParticles < 0 || config->maxParticles > 10000) __builtin_trap();
  auto effect = eng::ParticleSystem::create(std::move(*config));
  for (int frame = 0; frame < 60; ++frame) effect->advance(1.0f / 60);
  effect->draw(eng::engine().renderer(), eng::Affine{});
  return 0;
}
