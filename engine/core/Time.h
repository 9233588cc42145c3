#pragma once
// The game's clocks. Scaled time drives game logic, fixed steps, delayed calls and timed waits;
// unscaled (real) time drives real-time waits and UI. The time scale is a base value plus holds:
// while any hold is open the scale is 0 (pause, revive offer, tutorials and dialogues hold it),
// otherwise it is the base, which every other write sets.
#include <cstdint>
#include <map>
#include <string>

namespace engine {

class Time {
 public:
  /// Frame time in seconds: scaled outside fixed steps, the fixed step inside them.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  /// Scaled seconds since start (fixed time inside fixed steps).
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float timeScale();
  /// Sets the base scale (0.2 slow motion, 1 normal, the finisher's 0).
  static void SetTimeScale(float scale);
  /// Opens a named hold that keeps the scale at 0 until released; holds nest by name count.
  static void Hold(const std::string& name);
  static void Release(const std::string& name);
  static void ReleaseAll();
  static bool IsHeld(const std::string& name);
  static uint64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

/// The clock state of one world; Time's static calls read the running world's.
struct TimeState {
  float baseScale = 1;
  std::map<std::string, int> holds;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float maxDeltaTime = 1.f / 3.f;
  int maxFixedStepsPerFrame = 8;
  double time = 0;
  double fixedTime = 0;
  double unscaledTime = 0;
  double accumulator = 0;
  bool inFixedStep = false;
  uint64_t frameCount = 0;
  int targetFrameRate = 60;
  float scale() const { return holds.empty() ? baseScale : 0.f; }
};

}  // namespace engine
