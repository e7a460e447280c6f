// The game's one seedable 32-bit uniform generator, so a seeded run replays exactly.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint32_t seed = 1) : gen_(seed) {}
  void seed(uint32_t s) { gen_.seed(s); }
  uint32_t next() { return static_cast<uint32_t>(gen_()); }
  // r mod (b - a + 1) + a for a fresh draw r: the game's "random in a..b".
  int range(int a, int b) {
    return static_cast<int>(next() % static_cast<uint32_t>(b - a + 1)) + a;
  }
  // Uniform in [0, 1).
  float unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }

 private:
  std::mt19937 gen_;
};

}  // namespace eng
