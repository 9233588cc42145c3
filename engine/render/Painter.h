#pragma once
// The window's drawing primitives over an SDL renderer, in window pixels (y down): filled
// polygons, circles, thick lines with round ends, rounded rectangles, ring sectors and cached
// texts. Used by the window view only.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
  Rgba Scaled(float k) const { return {r * k, g * k, b * k, a}; }
  Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Mixed toward `o` by t (0 keeps this colour).
  Rgba Mix(const Rgba& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  SDL_Color Sdl() const;
};

class Painter {
 public:
  ~Painter();
  /// Frees the cached texts and the fonts; call before the renderer goes.
  void Release();
  /// Takes the renderer (not owned) and finds the font.
  void Attach(SDL_Renderer* renderer);
  SDL_Renderer* renderer() const { return renderer_; }
  /// Marks a new frame for the text cache.
  void NextFrame();

  void Polygon(const std::vector<Vec2>& convex, Rgba color);
  /// A polygon with one colour per vertex.
  void Polygon(const std::vector<Vec2>& convex, const std::vector<Rgba>& colors);
  void Circle(Vec2 center, float radius, Rgba color);
  /// A five-pointed star, point up.
  void Star(Vec2 center, float radius, Rgba color);
  void Ellipse(Vec2 center, float rx, float ry, Rgba color);
  void CircleOutline(Vec2 center, float radius, float width, Rgba color);
  void Line(Vec2 a, Vec2 b, float width, Rgba color, bool roundEnds = true);
  void Rect(float x, float y, float w, float h, Rgba color);
  /// A rectangle shaded from `top` to `bottom` in horizontal bands (cheap on every renderer).
  void Gradient(float x, float y, float w, float h, Rgba top, Rgba bottom);
  void RoundRect(float x, float y, float w, float h, float radius, Rgba color);
  void RectOutline(float x, float y, float w, float h, float width, Rgba color);
  void RoundRectOutline(float x, float y, float w, float h, float radius, float width, Rgba color);
  /// A ring sector between radii r0 and r1 from angle a0 to a1 (radians, counter-clockwise as seen,
  /// y up), filled.
  void Sector(Vec2 center, float r0, float r1, float a0, float a1, Rgba color);
  /// A pie of `fraction` of a full turn, clockwise from the top, as the cooldown overlays fill.
  void Pie(Vec2 center, float radius, float fraction, Rgba color);

  /// Text at (x, y), its top-left corner or, centred, its centre; `shadow` draws a dark offset copy
  /// under it. Returns the drawn width.
  int Text(const std::string& s, float x, float y, int size, Rgba color, bool centered = false,
           bool shadow = false);
  int TextWidth(const std::string& s, int size);

 private:
  struct CachedText {
    SDL_Texture* texture;
    int w, h;
    uint64_t lastUsed;
  };
  TTF_Font* Font(int size);
  const CachedText* Cached(const std::string& s, int size, SDL_Color c);
  void Trim();

  SDL_Renderer* renderer_ = nullptr;
  std::string fontPath_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::string, CachedText> texts_;
  uint64_t frame_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
