/*
 * Routes one SDL event to the UI or the keyboard state of a world and tells whether it was used.
 * Pointer and text events reach the UI at once, while key changes are only queued in InputSystem
 * until its next frame.
 */
#include "engine/input/SdlEvents.h"

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"

namespace engine {

namespace {
// Fingers get pointer ids of their own, beside the mouse's 0.
int FingerPointer(SDL_FingerID id) { return 100 + static_cast<int>(id & 0xff); }
}  // namespace

bool FeedSdlEvent(World& world, const SDL_Event& e) {
  UI& ui = world.Get<UI>();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can report a touch a second time as a mouse event; the finger cases below already
      // deliver it, so that copy is dropped here.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        ui.PointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      else
        ui.PointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return false;
      ui.PointerDrag({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Finger positions arrive as fractions of the window: 0.5 on an 800 wide screen is 400.
      Vec2 at{e.tfinger.x * ui.screenWidth(), e.tfinger.y * ui.screenHeight()};
      int id = FingerPointer(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN)
        ui.PointerDown(at, id);
      else if (e.type == SDL_FINGERUP)
        ui.PointerUp(at, id);
      else
        ui.PointerDrag(at, id);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      // Editing comes before the repeat check, so a held Backspace keeps deleting, while repeats
      // stay out of the keyboard state. The key is still injected when a field has the focus.
      if (down && ui.focusedInput()) {
        if (e.key.keysym.sym == SDLK_BACKSPACE) ui.Backspace();
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) ui.Submit();
      }
      if (e.key.repeat) return true;
      KeyCode key = KeyFromSdl(e.key.keysym.sym);
      if (key != KeyCode::None) world.Get<InputSystem>().Inject(key, down);
      return true;
    }
    case SDL_TEXTINPUT:
      ui.TypeText(e.text.text);
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        ui.SetScreenSize(e.window.data1, e.window.data2);
        return true;
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        world.Get<InputSystem>().ReleaseAll();
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace engine
