/*
 * Turns two 64-bit words of state into unit values and maps those onto ranges. Scripted values are
 * consumed before the generator is touched, so its state does not advance while any are queued.
 */
#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {
// Advances x in place, so the two calls in Seed yield different words and the state can never be
// all zero, where xorshift would stick.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
  script_.clear();
}

uint64_t Random::Next() {  // xorshift128+
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

double Random::NextUnit(bool inclusiveTop) {
  if (!script_.empty()) {
    double u = std::clamp(script_.front(), 0.0, 1.0);
    script_.pop_front();
    return u;
  }
  uint64_t bits = Next() >> 11;  // 53 bits
  // Dividing by 2^53 - 1 lets the top value reach exactly 1; dividing by 2^53 keeps it below.
  return inclusiveTop ? static_cast<double>(bits) / static_cast<double>((1ull << 53) - 1)
                      : static_cast<double>(bits) / static_cast<double>(1ull << 53);
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  double u = NextUnit(false);
  int64_t span = static_cast<int64_t>(b) - a;
  int64_t v = static_cast<int64_t>(u * static_cast<double>(span));
  // A scripted 1.0 lands on the span itself: Range(0, 3) computes 3 and returns 2.
  if (v >= span) v = span - 1;
  return static_cast<int>(a + v);
}

int Random::RangeInclusive(int a, int b) {
  if (b <= a) return a;
  return Range(a, b + 1);
}

float Random::Range(float a, float b) {
  double u = NextUnit(true);
  return static_cast<float>(a + u * (static_cast<double>(b) - a));
}

float Random::Value() { return Range(0.f, 1.f); }

void Random::Script(std::initializer_list<double> units) {
  for (double u : units) script_.push_back(u);
}

Random& Random::Current() { return World::Current().random(); }

}  // namespace engine
