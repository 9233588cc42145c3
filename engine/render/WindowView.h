#pragma once
// The window: SDL2 draws the world as a clean placeholder view (no art): fighters as figures (see
// Figures.h) with their facing, attack poses and swing arcs, hurt flash and death fall; coins,
// stones, shots and effects as small shapes; the ground and the background strips; bars over the
// enemies and floating texts; then the UI as panels, buttons, bars and texts. The debug view (F3,
// or SetDebugView) adds every object's name, collider and trigger outlines, hit boxes, skeleton bones
// and the animator's state. Mouse and keys go to the UI routing and the keyboard input.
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
  /// Takes one SDL event; returns false when the window was asked to close. F3 toggles the debug
  /// view.
  bool HandleEvent(const SDL_Event& e, World& world);
  /// Draws the world and the UI and presents the frame.
  void Draw(World& world);
  /// Saves the last drawn frame as a PNG file.
  bool Screenshot(const std::string& path, std::string* error = nullptr);
  /// The debug drawing (names, outlines, bones, states) over the view; off by default.
  void SetDebugView(bool on);
  bool debugView() const;
  /// A notice drawn over the whole view in a band at its top (a store that cannot be written), or
  /// nothing when empty.
  void SetNotice(std::string text);
  int width() const;
  int height() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string error_;
};

}  // namespace engine
