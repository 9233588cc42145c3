#pragma once
// The game in a window: SDL2 at 60 frames a second.
namespace app {
/// Takes window-only options (e.g. --screenshot FILE); returns false for an unknown one.
bool HandleWindowOption(int argc, char** argv, int& i);
/// Opens the window and runs until it is closed; without a display, says so and returns 1.
int RunWindow();
}  // namespace app
