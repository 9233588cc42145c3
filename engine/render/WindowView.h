#pragma once
// The window: SDL2 draws every shown object as a simple shape with its name (renderers as coloured
// rectangles, colliders as outlines, triggers in their own colour and hit boxes bright while on,
// skeleton bones as lines, the animator's current state), then the UI with its texts. Mouse and keys
// go to the UI routing and the keyboard input. No art is needed to play.
#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class World;

class WindowView {
 public:
  WindowView();
  ~WindowView();
  /// Opens the window at the given size; false (with the reason in error()) when it cannot.
  bool Open(int width, int height);
  const std::string& error() const { return error_; }
  /// Takes one SDL event; returns false when the window was asked to close.
  bool HandleEvent(const SDL_Event& e, World& world);
  /// Draws the world and the UI and presents the frame.
  void Draw(World& world);
  /// Saves the last drawn frame as a PNG file.
  bool Screenshot(const std::string& path, std::string* error = nullptr);
  int width() const;
  int height() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string error_;
};

}  // namespace engine
