/*
 * Turns queued key changes into held, pressed and released states for one frame, and answers key
 * and axis reads from them. Changes wait in queue_ in arrival order until Input() replays them
 * over held_. The static readers go to the InputSystem of whichever world is current.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

namespace engine {

void InputSystem::Inject(KeyCode key, bool down) {
  if (key == KeyCode::None || key == KeyCode::Count) return;
  queue_.emplace_back(key, down);
  queuedHeld_[Index(key)] = down;
}

void InputSystem::ReleaseAll() {
  // Skips KeyCode::None at index 0. Reading queuedHeld_ rather than held_ also releases a key
  // whose press is still queued.
  for (size_t i = 1; i < kKeys; ++i)
    if (queuedHeld_[i]) Inject(static_cast<KeyCode>(i), false);
}

void InputSystem::Input() {
  pressed_.fill(false);
  released_.fill(false);
  for (auto [key, down] : queue_) {
    size_t i = Index(key);
    // Changes that repeat the held state are dropped: down, down, up on a free key gives one press
    // and one release.
    if (down && !held_[i]) {
      held_[i] = true;
      pressed_[i] = true;
    } else if (!down && held_[i]) {
      held_[i] = false;
      released_[i] = true;
    }
  }
  queue_.clear();
}

namespace {
InputSystem& Keyboard() { return World::Current().Get<InputSystem>(); }
}  // namespace

bool Input::GetKey(KeyCode key) { return Keyboard().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Keyboard().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Keyboard().GetKeyUp(key); }
void Input::Inject(KeyCode key, bool down) { Keyboard().Inject(key, down); }

float Input::GetAxis(std::string_view axis) {
  auto pair = [](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
    InputSystem& k = Keyboard();
    float v = 0;
    if (k.GetKey(neg1) || k.GetKey(neg2)) v -= 1;
    if (k.GetKey(pos1) || k.GetKey(pos2)) v += 1;
    return v;
  };
  if (axis == "Horizontal") return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  if (axis == "Vertical") return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  throw std::invalid_argument("no input axis named '" + std::string(axis) + "'");
}

}  // namespace engine
