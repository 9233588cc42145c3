#pragma once
// The keyboard. Key changes are queued as they happen (SDL events in the window, the script in the
// headless driver) and taken in once a frame, at the start of the frame (the Input hook), so that
// "pressed this frame" and "released this frame" hold for exactly that one frame. A press and a
// release queued before the same frame both show in it (the key reads pressed and released, not
// held), so a quick tap is never lost.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace engine {

// clang-format off
enum class KeyCode : uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, Period,
  Space, Return, Escape, Backspace, Tab,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};
// clang-format on

/// The key's name in scripts: "a".."z", "0".."9", "keypad0".."keypad9", "keypadperiod", "period",
/// "space", "return", "escape", "backspace", "tab", "left", "right", "up", "down", "f1".."f12".
std::string_view KeyName(KeyCode key);
/// The key of a script name (case does not matter), or nothing.
std::optional<KeyCode> KeyFromName(std::string_view name);
/// The key of an SDL key code (SDL_Keycode), or KeyCode::None for keys the game does not use.
KeyCode KeyFromSdl(int32_t sdlKeycode);

/// The keyboard state of a world.
class InputSystem : public System {
 public:
  explicit InputSystem(World&) {}

  /// Queues a key change; it shows from the next frame's start.
  void Inject(KeyCode key, bool down);
  /// Queues the release of every held key (the window lost focus).
  void ReleaseAll();
  bool GetKey(KeyCode key) const { return held_[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return pressed_[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return released_[Index(key)]; }

  void Input() override;
  int Order() const override { return -100; }

 private:
  static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> pressed_{};
  std::array<bool, kKeys> released_{};
  std::array<bool, kKeys> queuedHeld_{};  // the state once the queue is taken in
  std::vector<std::pair<KeyCode, bool>> queue_;
};

/// The keyboard of the running world.
class Input {
 public:
  /// Held now.
  static bool GetKey(KeyCode key);
  /// Went down this frame.
  static bool GetKeyDown(KeyCode key);
  /// Went up this frame.
  static bool GetKeyUp(KeyCode key);
  /// "Horizontal": -1 left arrow or A, +1 right arrow or D, 0 both or neither. "Vertical": the same
  /// with down / S and up / W. Another name is a programming error (std::invalid_argument).
  static float GetAxis(std::string_view axis);
  static float GetAxisRaw(std::string_view axis) { return GetAxis(axis); }
  static void Inject(KeyCode key, bool down);
};

}  // namespace engine
