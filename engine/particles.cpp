/*
 * Simulates a particle effect and draws it as one batch of textured triangles. A clock action run
 * on the node hands its time step to advance(), which emits what is due, moves and ages the
 * particles, then drops the dead; draw() only reads the result. Without a config_ both return at
 * once. Random values come from the engine's shared generator, so adding or reordering draws
 * changes the later values of a seeded run.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/engine.h"
#include "engine/renderer.h"

namespace eng {

namespace {
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// Uniform in [-1, 1) from the engine's generator.
float signedUnit() {
  return engine().random().unit() * 2 - 1;
}
// Value 90 with variance 10 gives from 80 to just under 100.
float pick(const Spread& s) {
  return s.value + s.variance * signedUnit();
}
float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
ColorF pick(const ColorF& c, const ColorF& var) {
  // Braced initialisers are evaluated left to right, which fixes the order of the four draws.
  return {clamp01(c.r + var.r * signedUnit()), clamp01(c.g + var.g * signedUnit()),
          clamp01(c.b + var.b * signedUnit()), clamp01(c.a + var.a * signedUnit())};
}
}  // namespace

// Steps the effect with the frame; it belongs to the node like any action, so it stops when
// the node is cleaned up and is started again when the node enters a running scene.
class ParticleSystem::Clock final : public Action {
 public:
  explicit Clock(ParticleSystem* owner) : owner_(owner) {}
  ~Clock() override {
    if (owner_) owner_->clock_ = nullptr;
  }
  bool advance(float& dt) override {
    if (owner_) owner_->advance(dt);
    return false;
  }
  float duration() const override { return std::numeric_limits<float>::infinity(); }
  void forget() { owner_ = nullptr; }

 private:
  ParticleSystem* owner_;
};

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
  auto config = ParticleConfig::load(file);
  auto p = config ? create(std::move(*config)) : std::make_shared<ParticleSystem>();
  p->file_ = file;
  return p;
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(ParticleConfig config) {
  auto p = std::make_shared<ParticleSystem>();
  p->config_ = std::move(config);
  // Must come after the config is stored, since reset() decides from maxParticles whether to emit
  // at all.
  p->reset();
  return p;
}

ParticleSystem::~ParticleSystem() {
  if (clock_) clock_->forget();
}

void ParticleSystem::reset() {
  particles_.clear();
  elapsed_ = owed_ = 0;
  emitting_ = config_ && config_->maxParticles > 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  ensureClock();
}

void ParticleSystem::ensureClock() {
  if (clock_ && !clock_->cancelled()) return;
  auto clock = std::make_unique<Clock>(this);
  clock_ = clock.get();
  run(std::move(clock));
}

void ParticleSystem::emitOne() {
  const ParticleConfig& c = *config_;
  Particle p{};
  p.birthPlace = position();
  p.pos = {c.sourcePosition.x + c.sourceVariance.x * signedUnit(),
           c.sourcePosition.y + c.sourceVariance.y * signedUnit()};
  p.life = std::max(0.0f, pick(c.life));
  // Only the divisor is floored, to avoid dividing by zero; p.life may stay 0, and advance() then
  // drops the particle in the step that made it.
  const float life = std::max(p.life, 1e-4f);
  p.color = pick(c.startColor, c.startColorVariance);
  const ColorF end = pick(c.finishColor, c.finishColorVariance);
  p.colorStep = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                 (end.a - p.color.a) / life};
  p.size = std::max(0.0f, pick(c.startSize));
  // The −1 is matched exactly and takes no draw, so the size step is 0 whatever the finish
  // variance.
  const float endSize = c.finishSize.value == -1 ? p.size : std::max(0.0f, pick(c.finishSize));
  p.sizeStep = (endSize - p.size) / life;
  p.spin = pick(c.startSpin);
  p.spinStep = (pick(c.finishSpin) - p.spin) / life;
  const float direction = pick(c.angle) * kRadians;
  if (c.mode == ParticleConfig::Mode::Gravity) {
    const float speed = pick(c.speed);
    p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
    p.radialAccel = pick(c.radialAccel);
    p.tangentialAccel = pick(c.tangentialAccel);
  } else {
    p.angle = direction;
    p.radius = pick(c.startRadius);
    p.radiusStep = (pick(c.finishRadius) - p.radius) / life;
    p.angleStep = pick(c.spinPerSecond) * kRadians;
  }
  particles_.push_back(p);
}

void ParticleSystem::advance(float dt) {
  if (!config_) return;
  const ParticleConfig& c = *config_;
  if (emitting_) {
    elapsed_ += dt;
    // The fraction carries over: at 100 a second, a step of 0.016 s owes 1.6, so one particle
    // comes out and 0.6 waits.
    owed_ += c.emissionRate * dt;
    while (owed_ >= 1 && int(particles_.size()) < c.maxParticles) emitOne(), owed_ -= 1;
    // While full, at most one particle of debt is kept, so freed places are not filled by a burst.
    if (int(particles_.size()) >= c.maxParticles) owed_ = std::min(owed_, 1.0f);
    if (c.duration >= 0 && elapsed_ >= c.duration) emitting_ = false;
  }
  for (Particle& p : particles_) {
    p.life -= dt;
    if (c.mode == ParticleConfig::Mode::Gravity) {
      const float len = p.pos.length();
      // At the birth place itself there is no outward direction, so only gravity accelerates the
      // particle there.
      const Vec2 out = len > 1e-6f ? p.pos * (1 / len) : Vec2{};
      const Vec2 radial = out * p.radialAccel;
      const Vec2 tangential = Vec2{-out.y, out.x} * p.tangentialAccel;
      p.velocity += (radial + tangential + c.gravity) * dt;
      p.pos += p.velocity * dt;
    } else {
      p.angle += p.angleStep * dt;
      p.radius += p.radiusStep * dt;
      p.pos = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
    }
    p.color = {p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt,
               p.color.b + p.colorStep.b * dt, p.color.a + p.colorStep.a * dt};
    // A particle's last step can overshoot its finish values; size is held at 0 here, colour is
    // clamped in draw().
    p.size = std::max(0.0f, p.size + p.sizeStep * dt);
    p.spin += p.spinStep * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
  // Stays last: the parent may hold the last reference, so no member may be touched afterwards.
  if (autoRemove_ && finished() && parent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& r, const Affine& toWorld) {
  if (!config_ || !config_->texture || particles_.empty()) return;
  const Affine parentToWorld = toWorld * nodeToParent().inverse();
  const Affine turnAndScale = Affine::rotation(rotation()) * Affine::scaling(scaleX(), scaleY());
  std::vector<Vertex> quads;
  quads.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    // Applied right to left: spin about the particle's centre, offset from the emitter, the node's
    // present turn and scale, birth place, parent. Turning or scaling the node therefore also
    // shifts particles already out.
    const Affine m = parentToWorld * Affine::translation(p.birthPlace) * turnAndScale *
                     Affine::translation(p.pos) * Affine::rotation(p.spin);
    const float h = p.size / 2;
    const float a = clamp01(p.color.a) * (opacity() / 255.0f);
    // Colour is multiplied by alpha for premultiplied blending: full red at alpha 0.5 and opacity
    // 255 gives 128 in both red and alpha.
    auto channel = [a](float v) { return uint8_t(std::lround(clamp01(v) * a * 255)); };
    const Color4 col{channel(p.color.r), channel(p.color.g), channel(p.color.b),
                     uint8_t(std::lround(a * 255))};
    const Vertex bl{m.apply(Vec2{-h, -h}), {0, 1}, col}, br{m.apply(Vec2{h, -h}), {1, 1}, col},
        tr{m.apply(Vec2{h, h}), {1, 0}, col}, tl{m.apply(Vec2{-h, h}), {0, 0}, col};
    quads.insert(quads.end(), {bl, br, tr, bl, tr, tl});
  }
  r.drawTriangles(TextureRef::of(config_->texture), quads, config_->blend);
}

}  // namespace eng
