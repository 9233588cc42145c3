#pragma once
// The one random generator of the game. Deterministic for a seed on every platform (its own
// generator and mappings, not the standard library's distributions), and scriptable by tests.
#include <cstdint>
#include <deque>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  /// Integer in [a, b); returns a when b <= a.
  int Range(int a, int b);
  /// Integer in [a, b], both ends included; a when b <= a.
  int RangeInclusive(int a, int b);
  /// Real in [a, b], both ends included.
  float Range(float a, float b);
  /// Real in [0, 1].
  float Value();
  /// Queues unit values in [0, 1] that the next draws use in place of the generator, in order.
  /// A draw maps its unit value u to a + floor(u * (b - a)) (clamped below b), or a + u * (b - a).
  void Script(std::initializer_list<double> units);
  void ClearScript() { script_.clear(); }

  /// The generator of the running world.
  static Random& Current();

 private:
  double NextUnit(bool inclusiveTop);
  uint64_t Next();
  uint64_t state_[2] = {1, 2};
  std::deque<double> script_;
};

}  // namespace engine
