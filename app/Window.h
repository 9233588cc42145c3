#pragma once
// The game in a window: SDL2 at 60 frames a second.
#include <cstdint>
#include <string>

namespace app {
struct WindowOptions {
  /// Runs this driver script in the window (fixed frame time, each frame drawn) instead of playing.
  std::string script;
  float frameTime = 1.f / 60;
  uint64_t seed = 1;
  /// Saves the last drawn frame here when the window closes.
  std::string screenshot;
  std::string scene = "Menu";
  /// Draws the debug view (names, outlines, bones, states) from the start; F3 toggles it.
  bool debugView = false;
  /// The window's size; 0 keeps the remembered one (1280 x 720 at first).
  int width = 0, height = 0;
};
/// Opens the window and runs until it is closed; without a display, says so and returns 1.
int RunWindow(const WindowOptions& options);
}  // namespace app
