/*
 * Plays the game in a desktop window, from display check to shutdown. RunWindow opens the view,
 * starts the game in a world that draws through it, then ticks that world either from a script at
 * a fixed step or in real time. Both ways handle pending window events before each tick, and
 * closing the window ends the ticking through one shared flag. The script commands registered at
 * start-up reach the open window through a file-level pointer.
 */
#include "app/Window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Render.h"
#include "engine/render/WindowView.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace app {

namespace {

// Null until RunWindow has opened its window. On null, the screenshot command fails while view
// debug does nothing.
engine::WindowView* g_view = nullptr;

// The window remembers its size in the data folder.
void LoadSize(int* w, int* h) {
  auto text = engine::DataFolder::Global().ReadFile("window.json");
  if (!text) return;
  // A damaged file, or sizes that are not whole numbers of a sane size, leave the default size.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  // With exceptions turned off, a failed parse gives a discarded value, which is not an object
  // either.
  if (!j.is_object()) return;
  auto size = [&](const char* name, int lo) -> int {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return 0;
    // Read as 64 bits so the range check comes before the narrowing: 4294968576 is refused here,
    // though cut to 32 bits it would pass as 1280.
    int64_t v = it->get<int64_t>();
    return v >= lo && v <= 16384 ? static_cast<int>(v) : 0;
  };
  int width = size("width", 320), height = size("height", 180);
  // 0 marks an unusable size, and one is enough to drop both: width 300 with height 720 keeps the
  // caller's pair.
  if (width && height) {
    *w = width;
    *h = height;
  }
}
void SaveSize(int w, int h) {
  engine::DataFolder::Global().WriteFile("window.json", nlohmann::json{{"width", w}, {"height", h}}.dump());
}

// Takes the lowest free number, so gaps are refilled: with 1 and 3 present it returns
// screenshot-2.png.
std::string ScreenshotName() {
  for (int i = 1;; ++i) {
    std::string name = "screenshot-" + std::to_string(i) + ".png";
    if (!engine::DataFolder::Global().Exists(name)) return name;
  }
}

// The initialiser runs for its side effect, registering the commands during static initialisation.
const bool registered = [] {
  RegisterCommand("screenshot", [](DriverContext& c, const std::vector<std::string>& a) {
    if (a.size() != 1) throw ScriptError("usage: screenshot FILE");
    if (!g_view) throw ScriptError("screenshot needs a window (run without --headless, e.g. under Xvfb)");
    std::string error;
    if (!g_view->Screenshot(a[0], &error)) throw ScriptError("screenshot failed: " + error);
  });
  RegisterCommand("view", [](DriverContext& c, const std::vector<std::string>& a) {
    if (a.size() != 2 || a[0] != "debug" || (a[1] != "on" && a[1] != "off"))
      throw ScriptError("usage: view debug on|off");
    if (g_view) g_view->SetDebugView(a[1] == "on");
  });
  return true;
}();

}  // namespace

int RunWindow(const WindowOptions& o) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  if (!(x11 && *x11) && !(wayland && *wayland) && !(forced && *forced)) {
    std::fprintf(stderr, "brawler: no display available; try --headless --script FILE\n");
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "brawler: no display available (%s); try --headless --script FILE\n", SDL_GetError());
    return 1;
  }
  int w = 1280, h = 720;
  LoadSize(&w, &h);
  // The options override the saved size only as a pair; a width alone is ignored.
  if (o.width > 0 && o.height > 0) w = o.width, h = o.height;
  engine::WindowView view;
  if (!view.Open(w, h)) {
    std::fprintf(stderr, "brawler: cannot open a window (%s)\n", view.error().c_str());
    SDL_Quit();
    return 1;
  }
  g_view = &view;
  view.SetDebugView(o.debugView);
  SDL_StartTextInput();
  // Declared after view and so destroyed before it, since the draw hook below keeps a reference to
  // view.
  engine::World world(o.seed);
  engine::Device::Global().SetScreenSize(view.width(), view.height());
  world.Get<engine::RenderSystem>().drawHook = [&](engine::World& wd) { view.Draw(wd); };
  world.Get<engine::Audio>().SetBackend(engine::MakeMixerBackend());
  try {
    StartGame(world, o.scene);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brawler: start-up failed: %s\n", e.what());
    SDL_Quit();
    return 1;
  }

  bool running = true;
  // A store that cannot be written is never silent: the notice stays while its writes fail.
  auto notice = [&] {
    std::string error = engine::Prefs::Global().write_error();
    view.SetNotice(error.empty() ? std::string()
                                 : "Progress cannot be saved (" + error + "); trying again");
  };
  auto pump = [&] {
    notice();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12) {
        std::string path = engine::DataFolder::Global().PathOf(ScreenshotName());
        std::string error;
        if (view.Screenshot(path, &error)) std::fprintf(stderr, "screenshot saved to %s\n", path.c_str());
        else std::fprintf(stderr, "screenshot failed: %s\n", error.c_str());
      }
      if (!view.HandleEvent(e, world)) running = false;
    }
  };

  int rc = 0;
  if (!o.script.empty()) {
    std::ifstream file(o.script);
    if (!file) {
      std::fprintf(stderr, "brawler: cannot open script %s\n", o.script.c_str());
      rc = 2;
    } else {
      DriverContext ctx{world, std::cout, o.frameTime, nullptr};
      ctx.seed = o.seed;
      // Once the window is closed this returns without ticking, so the script's remaining waits
      // pass at once.
      ctx.frames = [&](int n) {
        for (int i = 0; i < n && running; ++i) {
          pump();
          world.Tick(o.frameTime);
        }
      };
      rc = RunScript(ctx, file, o.script);
    }
  } else {
    Uint64 last = SDL_GetPerformanceCounter();
    while (running) {
      pump();
      Uint64 now = SDL_GetPerformanceCounter();
      float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
      // The same sample ends one frame and begins the next, so time spent in SDL_Delay counts
      // towards the next dt.
      last = now;
      world.Tick(dt);
      // Pace to the target frame rate when vsync does not.
      float budget = 1.f / std::max(1, engine::Time::targetFrameRate());
      // At a target of 60 the budget is about 16.7 ms; a tick of 10 ms leaves 6.7, truncated to a
      // 6 ms delay.
      float spent = static_cast<float>(SDL_GetPerformanceCounter() - now) / SDL_GetPerformanceFrequency();
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
  }
  if (!o.screenshot.empty()) {
    std::string error;
    if (!view.Screenshot(o.screenshot, &error)) std::fprintf(stderr, "screenshot failed: %s\n", error.c_str());
  }
  SaveSize(view.width(), view.height());
  // QuitGame stands first so that it runs whatever rc is; its failure turns only a 0 into 1,
  // keeping a script's own code.
  if (!QuitGame(world) && rc == 0) rc = 1;
  g_view = nullptr;
  SDL_Quit();
  return rc;
}

}  // namespace app
