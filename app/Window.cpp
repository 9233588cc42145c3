#include "app/Window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "app/App.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

namespace app {

bool HandleWindowOption(int, char**, int&) { return false; }

namespace {
void DrawObjects(SDL_Renderer* r, const engine::GameObject& o, float scale, float ox, float oy) {
  if (!o.activeInHierarchy()) return;
  auto p = o.transform().position();
  SDL_Rect rect{static_cast<int>(ox + p.x * scale) - 8, static_cast<int>(oy - p.y * scale) - 8, 16, 16};
  SDL_RenderDrawRect(r, &rect);
  for (auto& c : o.children()) DrawObjects(r, *c, scale, ox, oy);
}
}  // namespace

int RunWindow() {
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
  SDL_Window* win = SDL_CreateWindow("Brawler", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                     SDL_WINDOW_RESIZABLE);
  if (!win) {
    std::fprintf(stderr, "brawler: cannot open a window (%s)\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  engine::World world;
  StartGame(world);
  bool running = true;
  Uint64 last = SDL_GetPerformanceCounter();
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.NotifyFocus(false);
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.NotifyFocus(true);
    }
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
    last = now;
    world.Tick(dt);
    SDL_SetRenderDrawColor(ren, 20, 24, 32, 255);
    SDL_RenderClear(ren);
    SDL_SetRenderDrawColor(ren, 200, 200, 200, 255);
    for (auto& r : world.roots()) DrawObjects(ren, *r, 40.f, 640.f, 360.f);
    SDL_RenderPresent(ren);
    SDL_Delay(1);
  }
  QuitGame(world);
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}

}  // namespace app
