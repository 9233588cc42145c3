// Key names for scripts and the mapping from SDL key codes.
#include <SDL_keycode.h>

#include <string>

#include "engine/input/Input.h"

namespace engine {

namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "keypad0", "keypad1", "keypad2", "keypad3", "keypad4", "keypad5", "keypad6", "keypad7", "keypad8", "keypad9",
    "keypadperiod", "period",
    "space", "return", "escape", "backspace", "tab",
    "left", "right", "up", "down",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
// clang-format on
static_assert(std::size(kNames) == static_cast<size_t>(KeyCode::Count), "a name for every key");

// Adds n to the enumerator's number, so the wanted keys must stand next to each other in KeyCode;
// n is not checked against the end of the run.
KeyCode Offset(KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); }

}  // namespace

std::string_view KeyName(KeyCode key) {
  size_t i = static_cast<size_t>(key);
  // KeyCode::Count, or a number beyond the table, reads as "none" instead of indexing past the
  // end.
  return i < std::size(kNames) ? kNames[i] : "none";
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
  std::string lower(name);
  // Folds ASCII letters only, independent of the locale: "KeyPad3" becomes "keypad3".
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // Begins at 1, so the text "none" gives nullopt just as an unknown name does.
  for (size_t i = 1; i < std::size(kNames); ++i)
    if (kNames[i] == lower) return static_cast<KeyCode>(i);
  return std::nullopt;
}

KeyCode KeyFromSdl(int32_t k) {
  // SDL's letter codes are the lowercase ASCII values: 'c' (99) minus 'a' (97) is 2, and two past
  // KeyCode::A is C.
  if (k >= SDLK_a && k <= SDLK_z) return Offset(KeyCode::A, k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return Offset(KeyCode::Alpha0, k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return Offset(KeyCode::F1, k - SDLK_F1);
  // SDL orders the keypad digits 1 to 9 and then 0, while KeyCode begins with Keypad0, so one
  // offset would shift them; each is mapped by itself.
  switch (k) {
    case SDLK_KP_0:
      return KeyCode::Keypad0;
    case SDLK_KP_1:
      return KeyCode::Keypad1;
    case SDLK_KP_2:
      return KeyCode::Keypad2;
    case SDLK_KP_3:
      return KeyCode::Keypad3;
    case SDLK_KP_4:
      return KeyCode::Keypad4;
    case SDLK_KP_5:
      return KeyCode::Keypad5;
    case SDLK_KP_6:
      return KeyCode::Keypad6;
    case SDLK_KP_7:
      return KeyCode::Keypad7;
    case SDLK_KP_8:
      return KeyCode::Keypad8;
    case SDLK_KP_9:
      return KeyCode::Keypad9;
    case SDLK_KP_PERIOD:
      return KeyCode::KeypadPeriod;
    case SDLK_PERIOD:
      return KeyCode::Period;
    case SDLK_SPACE:
      return KeyCode::Space;
    // Both Enter keys share one KeyCode, so key state cannot tell them apart.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    default:
      return KeyCode::None;
  }
}

}  // namespace engine
