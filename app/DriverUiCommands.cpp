// Driver commands for the user interface, the keyboard, the language and the sound:
//   press NAME                  click a button by name or path; a script fault if it does not fire
//   press NAME expect REASON    the press must fail for REASON (hidden, covered, not-interactable,
//                               not-found, disabled, outside, not-clickable)
//   hold NAME [FRAMES]          pointer down on the button, FRAMES frames (default 0), pointer up
//   pointer down|drag|up X Y [ID]   a pointer at design pixels (1280 x 720, origin upper-left)
//   key down|up KEY             a key change, seen from the next frame (see KeyName for names)
//   type NAME "TEXT"            click an input field, replace its text by typing TEXT, press return
//   language vi|en              the language of the texts
//   dump ui                     shown buttons, toggles, input fields and texts, one per line
//   dump audio                  sounds started since the last dump, one per line
#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UI.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

float Number(const std::string& s) {
  float v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) throw ScriptError("not a number: '" + s + "'");
  return v;
}

int Whole(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) throw ScriptError("not an integer: '" + s + "'");
  return v;
}

engine::PressFailure ReasonFromWord(const std::string& w) {
  using engine::PressFailure;
  if (w == "hidden") return PressFailure::Hidden;
  if (w == "covered") return PressFailure::Covered;
  if (w == "not-interactable") return PressFailure::NotInteractable;
  if (w == "not-found") return PressFailure::NotFound;
  if (w == "disabled") return PressFailure::Disabled;
  if (w == "outside") return PressFailure::OutsideView;
  if (w == "not-clickable") return PressFailure::NotClickable;
  throw ScriptError("unknown press failure '" + w +
                    "' (hidden, covered, not-interactable, not-found, disabled, outside, not-clickable)");
}

// Design pixels (origin upper-left, y down) to the screen the UI routes on.
engine::Vec2 DesignToScreen(engine::UI& ui, float x, float y) {
  return ui.CanvasToScreen({x, engine::Canvas::kDesignHeight - y});
}

const bool registered = [] {
  RegisterCommand("press", [](DriverContext& c, const Args& a) {
    if (a.size() != 1 && !(a.size() == 3 && a[1] == "expect"))
      throw ScriptError("usage: press NAME [expect REASON]");
    engine::PressResult r = engine::UI::Press(c.world, a[0]);
    if (a.size() == 1) {
      if (!r.fired) throw ScriptError("press '" + a[0] + "' did not fire: " + r.message);
      return;
    }
    engine::PressFailure want = ReasonFromWord(a[2]);
    if (r.fired) throw ScriptError("press '" + a[0] + "' fired, expected it to fail (" + a[2] + ")");
    if (r.failure != want)
      throw ScriptError("press '" + a[0] + "' failed as " + engine::PressFailureName(r.failure) + ", not " +
                        a[2] + ": " + r.message);
  });
  RegisterCommand("hold", [](DriverContext& c, const Args& a) {
    if (a.empty() || a.size() > 2) throw ScriptError("usage: hold NAME [FRAMES]");
    int frames = a.size() == 2 ? Whole(a[1]) : 0;
    if (frames < 0) throw ScriptError("frames must not be negative");
    engine::PressResult r = engine::UI::PressDown(c.world, a[0]);
    if (!r.fired) {
      engine::UI::Release(c.world, a[0]);
      throw ScriptError("hold '" + a[0] + "' did not take the press: " + r.message);
    }
    c.Run(frames);
    engine::UI::Release(c.world, a[0]);
  });
  RegisterCommand("pointer", [](DriverContext& c, const Args& a) {
    if (a.size() != 3 && a.size() != 4) throw ScriptError("usage: pointer down|drag|up X Y [ID]");
    engine::UI& ui = c.world.Get<engine::UI>();
    engine::Vec2 at = DesignToScreen(ui, Number(a[1]), Number(a[2]));
    int id = a.size() == 4 ? Whole(a[3]) : 0;
    if (a[0] == "down")
      ui.PointerDown(at, id);
    else if (a[0] == "drag")
      ui.PointerDrag(at, id);
    else if (a[0] == "up")
      ui.PointerUp(at, id);
    else
      throw ScriptError("pointer: down, drag or up, not '" + a[0] + "'");
  });
  RegisterCommand("key", [](DriverContext& c, const Args& a) {
    if (a.size() != 2 || (a[0] != "down" && a[0] != "up")) throw ScriptError("usage: key down|up KEY");
    auto key = engine::KeyFromName(a[1]);
    if (!key) throw ScriptError("unknown key '" + a[1] + "'");
    c.world.Get<engine::InputSystem>().Inject(*key, a[0] == "down");
  });
  RegisterCommand("type", [](DriverContext& c, const Args& a) {
    if (a.size() != 2) throw ScriptError("usage: type NAME \"TEXT\"");
    engine::GameObject* target = engine::UI::FindByNameOrPath(c.world, a[0]);
    if (target && !target->GetComponent<engine::InputField>())
      throw ScriptError("type: '" + a[0] + "' is not an input field");
    engine::PressResult r = engine::UI::Press(c.world, a[0]);
    if (!r.fired) throw ScriptError("type: could not focus '" + a[0] + "': " + r.message);
    engine::UI& ui = c.world.Get<engine::UI>();
    engine::InputField* field = ui.focusedInput();
    if (!field) throw ScriptError("type: '" + a[0] + "' is not an input field");
    field->Clear();
    ui.TypeText(a[1]);
    ui.Submit();
  });
  RegisterCommand("language", [](DriverContext&, const Args& a) {
    if (a.size() != 1 || (a[0] != "vi" && a[0] != "en")) throw ScriptError("usage: language vi|en");
    engine::Localization::SetLanguage(a[0]);
  });
  RegisterCommand("dump ui", [](DriverContext& c, const Args&) { c.out << engine::UI::Dump(c.world); });
  RegisterCommand("dump audio", [](DriverContext& c, const Args&) {
    engine::NullAudioBackend* rec = c.world.Get<engine::Audio>().recording();
    if (!rec) return;
    for (const engine::VoiceStart& v : rec->played())
      c.out << "audio\t" << v.source << "\t" << v.clip << "\t"
            << (v.kind == engine::AudioKind::Music ? "music" : "effect") << "\t" << (v.loop ? "loop" : "once")
            << "\t" << v.volume << "\n";
    rec->Clear();
  });
  return true;
}();

}  // namespace

}  // namespace app
