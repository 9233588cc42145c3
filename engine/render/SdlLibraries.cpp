// The SDL libraries (video and input, text, sound) are loaded when the window first needs them, not
// when the program starts: a headless run, the tests and the driver never pay for loading them and
// the seventy-odd libraries they pull in. The functions of their interfaces that the platform layer
// calls are defined here and forward to the library, found by its run-time name on first use. A
// library that cannot be loaded makes the calls that start it fail with its loader's message (the
// window then reports that no display is available), never crash.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Library {
  explicit Library(const char* name) : soname(name) {}
  const char* soname;
  void* handle = nullptr;
  bool tried = false;
  std::string error;
};

Library g_sdl("libSDL2-2.0.so.0");
Library g_ttf("libSDL2_ttf-2.0.so.0");
Library g_mixer("libSDL2_mixer-2.0.so.0");

bool Load(Library& lib) {
  if (!lib.tried) {
    lib.tried = true;
    lib.handle = dlopen(lib.soname, RTLD_NOW | RTLD_GLOBAL);
    if (!lib.handle) {
      const char* why = dlerror();
      lib.error = std::string("cannot load ") + lib.soname + (why ? std::string(": ") + why : std::string());
    }
  }
  return lib.handle != nullptr;
}

/// The function `name` of the library, or nullptr when the library cannot be loaded.
void* Find(Library& lib, const char* name) {
  if (!Load(lib)) return nullptr;
  void* f = dlsym(lib.handle, name);
  if (!f) {
    std::fprintf(stderr, "brawler: %s has no function %s\n", lib.soname, name);
    std::abort();
  }
  return f;
}

/// The function, for a call that can only come after its library has started.
void* Need(Library& lib, const char* name) {
  if (void* f = Find(lib, name)) return f;
  std::fprintf(stderr, "brawler: %s was called without its library: %s\n", name, lib.error.c_str());
  std::abort();
}

}  // namespace

// Forwards a call to the library's own function of that name (resolved once).
#define ENGINE_FORWARD(lib, ret, name, params, args)                              \
  extern "C" ret name params {                                                    \
    static const auto fn = reinterpret_cast<decltype(&::name)>(Need(lib, #name)); \
    return fn args;                                                               \
  }

// ---- the calls that start a library: they report a library that cannot be loaded ----

extern "C" int SDL_Init(Uint32 flags) {
  static const auto fn = reinterpret_cast<decltype(&::SDL_Init)>(Find(g_sdl, "SDL_Init"));
  return fn ? fn(flags) : -1;
}

extern "C" const char* SDL_GetError(void) {
  if (!Load(g_sdl)) return g_sdl.error.c_str();
  static const auto fn = reinterpret_cast<decltype(&::SDL_GetError)>(Need(g_sdl, "SDL_GetError"));
  return fn();
}

extern "C" int TTF_Init(void) {
  static const auto fn = reinterpret_cast<decltype(&::TTF_Init)>(Find(g_ttf, "TTF_Init"));
  return fn ? fn() : -1;
}

extern "C" int TTF_WasInit(void) {
  if (!Load(g_ttf)) return 0;
  static const auto fn = reinterpret_cast<decltype(&::TTF_WasInit)>(Need(g_ttf, "TTF_WasInit"));
  return fn();
}

extern "C" int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunksize,
                                   const char* device, int allowed_changes) {
  static const auto fn =
      reinterpret_cast<decltype(&::Mix_OpenAudioDevice)>(Find(g_mixer, "Mix_OpenAudioDevice"));
  return fn ? fn(frequency, format, channels, chunksize, device, allowed_changes) : -1;
}

// ---- SDL: window, renderer, events, timer ----

ENGINE_FORWARD(g_sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))
ENGINE_FORWARD(g_sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
ENGINE_FORWARD(g_sdl, void, SDL_Quit, (void), ())
ENGINE_FORWARD(g_sdl, void, SDL_StartTextInput, (void), ())
ENGINE_FORWARD(g_sdl, int, SDL_PollEvent, (SDL_Event * event), (event))
ENGINE_FORWARD(g_sdl, Uint64, SDL_GetPerformanceCounter, (void), ())
ENGINE_FORWARD(g_sdl, Uint64, SDL_GetPerformanceFrequency, (void), ())
ENGINE_FORWARD(g_sdl, void, SDL_Delay, (Uint32 ms), (ms))
ENGINE_FORWARD(g_sdl, SDL_Window*, SDL_CreateWindow,
               (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
ENGINE_FORWARD(g_sdl, void, SDL_DestroyWindow, (SDL_Window * window), (window))
ENGINE_FORWARD(g_sdl, void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
ENGINE_FORWARD(g_sdl, SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
               (window, index, flags))
ENGINE_FORWARD(g_sdl, void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
ENGINE_FORWARD(g_sdl, int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h),
               (renderer, w, h))
ENGINE_FORWARD(g_sdl, int, SDL_SetRenderDrawColor,
               (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))
ENGINE_FORWARD(g_sdl, int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode mode),
               (renderer, mode))
ENGINE_FORWARD(g_sdl, void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
ENGINE_FORWARD(g_sdl, int, SDL_RenderFillRectF, (SDL_Renderer * renderer, const SDL_FRect* rect),
               (renderer, rect))
ENGINE_FORWARD(g_sdl, int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
               (renderer, rect))
ENGINE_FORWARD(g_sdl, int, SDL_RenderSetScale, (SDL_Renderer * renderer, float x, float y), (renderer, x, y))
ENGINE_FORWARD(g_sdl, int, SDL_RenderCopyF,
               (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst),
               (renderer, texture, src, dst))
ENGINE_FORWARD(g_sdl, int, SDL_RenderGeometry,
               (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                const int* indices, int indexCount),
               (renderer, texture, vertices, count, indices, indexCount))
ENGINE_FORWARD(g_sdl, int, SDL_RenderReadPixels,
               (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),
               (renderer, rect, format, pixels, pitch))
ENGINE_FORWARD(g_sdl, SDL_Texture*, SDL_CreateTextureFromSurface,
               (SDL_Renderer * renderer, SDL_Surface* surface), (renderer, surface))
ENGINE_FORWARD(g_sdl, void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
ENGINE_FORWARD(g_sdl, void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
ENGINE_FORWARD(g_sdl, SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode), (file, mode))
ENGINE_FORWARD(g_sdl, int, SDL_RWclose, (SDL_RWops * context), (context))

// ---- SDL_ttf: the window's texts ----

ENGINE_FORWARD(g_ttf, void, TTF_Quit, (void), ())
ENGINE_FORWARD(g_ttf, TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize))
ENGINE_FORWARD(g_ttf, void, TTF_CloseFont, (TTF_Font * font), (font))
ENGINE_FORWARD(g_ttf, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h),
               (font, text, w, h))
ENGINE_FORWARD(g_ttf, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font * font, const char* text, SDL_Color fg),
               (font, text, fg))

// ---- SDL_mixer: the window's sound ----

ENGINE_FORWARD(g_mixer, void, Mix_CloseAudio, (void), ())
ENGINE_FORWARD(g_mixer, int, Mix_AllocateChannels, (int numchans), (numchans))
ENGINE_FORWARD(g_mixer, Mix_Chunk*, Mix_QuickLoad_RAW, (Uint8 * mem, Uint32 len), (mem, len))
ENGINE_FORWARD(g_mixer, void, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
ENGINE_FORWARD(g_mixer, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops),
               (channel, chunk, loops))
ENGINE_FORWARD(g_mixer, int, Mix_Volume, (int channel, int volume), (channel, volume))
ENGINE_FORWARD(g_mixer, int, Mix_HaltChannel, (int channel), (channel))
