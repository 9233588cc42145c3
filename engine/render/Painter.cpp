/*
 * Turns shapes and texts into SDL draw calls. Curved and rounded shapes are built as point lists
 * that end in Polygon, which sends a triangle fan; Sector builds its own strip because a ring is
 * not convex, and Rect fills directly. Polygon and Sector refill the same two scratch vectors.
 * Texts pass through two caches, one of fonts by size and one of finished textures by size, colour
 * and string. Attach has to come first, NextFrame before a frame's drawing, and Release while the
 * renderer still exists.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const char* kFontPaths[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"};

// Clamping first makes an overbright channel such as 1.05 give 255 instead of wrapping round;
// adding 0.5 rounds to nearest, so 0.5 becomes 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }

// Corner count for a curve, growing with its size in pixels: radius 0 gives 12, radius 20 gives
// 22, and from about 64 up it stays at 48.
int Segments(float radius) { return std::clamp(static_cast<int>(radius * 0.6f) + 10, 12, 48); }
}  // namespace

SDL_Color Rgba::Sdl() const { return {Byte(r), Byte(g), Byte(b), Byte(a)}; }

Painter::~Painter() { Release(); }

void Painter::Release() {
  // Textures and fonts go before TTF_Quit, and the maps are emptied so that a second call, as from
  // the destructor, finds none of them to free twice.
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
  texts_.clear();
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
  if (TTF_WasInit()) TTF_Quit();
}

void Painter::Attach(SDL_Renderer* renderer) {
  renderer_ = renderer;
  if (TTF_Init() != 0) return;
  // The first file that opens wins, so the list's order is the order of preference. If none opens,
  // fontPath_ stays empty, Font returns null and texts draw nothing.
  for (const char* p : kFontPaths)
    if (SDL_RWops* f = SDL_RWFromFile(p, "rb")) {
      SDL_RWclose(f);
      fontPath_ = p;
      break;
    }
}

void Painter::NextFrame() {
  ++frame_;
  Trim();
}

void Painter::Polygon(const std::vector<Vec2>& pts, Rgba color) {
  if (pts.size() < 3 || color.a <= 0) return;
  SDL_Color c = color.Sdl();
  vertices_.clear();
  indices_.clear();
  for (const Vec2& p : pts) vertices_.push_back({{p.x, p.y}, c, {0, 0}});
  // The triangles share corner 0: five points give (0,1,2), (0,2,3), (0,3,4). The fan also fits an
  // outline that is not convex if point 0 sees the whole of it, which Star and Pie rely on.
  for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Painter::Polygon(const std::vector<Vec2>& pts, const std::vector<Rgba>& colors) {
  if (pts.size() < 3 || colors.size() != pts.size()) return;
  vertices_.clear();
  indices_.clear();
  for (size_t i = 0; i < pts.size(); ++i) vertices_.push_back({{pts[i].x, pts[i].y}, colors[i].Sdl(), {0, 0}});
  for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Painter::Ellipse(Vec2 c, float rx, float ry, Rgba color) {
  if (rx <= 0 || ry <= 0) return;
  int n = Segments(std::max(rx, ry));
  std::vector<Vec2> pts;
  pts.reserve(n);
  for (int i = 0; i < n; ++i) {
    float a = 2 * Mathf::PI * i / n;
    pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  Polygon(pts, color);
}

void Painter::Circle(Vec2 c, float r, Rgba color) { Ellipse(c, r, r, color); }

void Painter::Star(Vec2 c, float r, Rgba color) {
  // A fan from the centre: each wedge between two neighbouring corners is convex.
  std::vector<Vec2> pts{c};
  // Eleven rim points, the last repeating the first to close the fan. Even ones lie at r and odd
  // ones at 0.45 r, and starting at a quarter turn puts a tip on top.
  for (int i = 0; i <= 10; ++i) {
    float a = Mathf::PI / 2 + Mathf::PI * i / 5;
    float rad = i % 2 ? r * 0.45f : r;
    pts.push_back({c.x + rad * std::cos(a), c.y - rad * std::sin(a)});
  }
  Polygon(pts, color);
}

void Painter::CircleOutline(Vec2 c, float r, float width, Rgba color) {
  Sector(c, std::max(0.f, r - width / 2), r + width / 2, 0, 2 * Mathf::PI, color);
}

void Painter::Line(Vec2 a, Vec2 b, float width, Rgba color, bool roundEnds) {
  Vec2 d = b - a;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  float h = width / 2;
  // A shorter line has no dependable direction and could divide by zero; with round ends the two
  // circles still leave a dot.
  if (len > 0.01f) {
    Vec2 n{-d.y / len * h, d.x / len * h};
    Polygon({a + n, b + n, b - n, a - n}, color);
  }
  if (roundEnds) {
    Circle(a, h, color);
    Circle(b, h, color);
  }
}

void Painter::Rect(float x, float y, float w, float h, Rgba color) {
  if (color.a <= 0 || w <= 0 || h <= 0) return;
  SDL_Color c = color.Sdl();
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{x, y, w, h};
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::Gradient(float x, float y, float w, float h, Rgba top, Rgba bottom) {
  if (w <= 0 || h <= 0) return;
  int bands = std::clamp(static_cast<int>(h / 12), 1, 32);
  // A height of 100 gives 8 bands of 12.5 pixels, each drawn 14 high; the overlap covers the gaps
  // that flooring each start could open.
  float bh = h / bands;
  for (int i = 0; i < bands; ++i)
    Rect(x, std::floor(y + i * bh), w, std::ceil(bh) + 1, top.Mix(bottom, (i + 0.5f) / bands));
}

void Painter::RoundRect(float x, float y, float w, float h, float radius, Rgba color) {
  radius = std::min({radius, w / 2, h / 2});
  if (radius < 1.5f) return Rect(x, y, w, h, color);
  std::vector<Vec2> pts;
  const int n = 5;
  Vec2 centres[4] = {{x + w - radius, y + radius}, {x + radius, y + radius}, {x + radius, y + h - radius},
                     {x + w - radius, y + h - radius}};
  // Corner c sweeps the quarter turn that starts at c * 90 degrees, so the centres must keep their
  // order (top right, top left, bottom left, bottom right) for the outline to stay convex.
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= n; ++i) {
      float a = (c * 90.f + 90.f * i / n) * Mathf::Deg2Rad;
      pts.push_back({centres[c].x + radius * std::cos(a), centres[c].y - radius * std::sin(a)});
    }
  Polygon(pts, color);
}

void Painter::RectOutline(float x, float y, float w, float h, float width, Rgba color) {
  Rect(x, y, w, width, color);
  Rect(x, y + h - width, w, width, color);
  // The side strips fit between the top and bottom ones, so a translucent colour is not blended
  // twice in the corners.
  Rect(x, y + width, width, h - 2 * width, color);
  Rect(x + w - width, y + width, width, h - 2 * width, color);
}

void Painter::RoundRectOutline(float x, float y, float w, float h, float radius, float width, Rgba color) {
  radius = std::min({radius, w / 2, h / 2});
  if (radius < 1.5f) return RectOutline(x, y, w, h, width, color);
  Rect(x + radius, y, w - 2 * radius, width, color);
  Rect(x + radius, y + h - width, w - 2 * radius, width, color);
  Rect(x, y + radius, width, h - 2 * radius, color);
  Rect(x + w - width, y + radius, width, h - 2 * radius, color);
  float r0 = radius - width, r1 = radius;
  // Corners: y down, so the sector angles are mirrored.
  Sector({x + w - radius, y + radius}, r0, r1, 0, Mathf::PI / 2, color);
  Sector({x + radius, y + radius}, r0, r1, Mathf::PI / 2, Mathf::PI, color);
  Sector({x + radius, y + h - radius}, r0, r1, Mathf::PI, 1.5f * Mathf::PI, color);
  Sector({x + w - radius, y + h - radius}, r0, r1, 1.5f * Mathf::PI, 2 * Mathf::PI, color);
}

void Painter::Sector(Vec2 c, float r0, float r1, float a0, float a1, Rgba color) {
  if (r1 <= r0 || color.a <= 0) return;
  // The arc's share of a full circle's steps, plus two: a quarter turn at r1 = 20 takes 22 / 4,
  // cut to 5, and so 7 steps.
  int n = std::max(2, static_cast<int>(Segments(r1) * std::fabs(a1 - a0) / (2 * Mathf::PI)) + 2);
  SDL_Color col = color.Sdl();
  vertices_.clear();
  indices_.clear();
  for (int i = 0; i <= n; ++i) {
    float a = a0 + (a1 - a0) * i / n;
    float ca = std::cos(a), sa = -std::sin(a);  // y down
    vertices_.push_back({{c.x + r0 * ca, c.y + r0 * sa}, col, {0, 0}});
    vertices_.push_back({{c.x + r1 * ca, c.y + r1 * sa}, col, {0, 0}});
  }
  for (int i = 0; i < n; ++i) {
    // Vertices alternate inner and outer, so step i starts at 2i, and its quad k, k+1, k+3, k+2 is
    // cut into two triangles.
    int k = 2 * i;
    indices_.insert(indices_.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Painter::Pie(Vec2 c, float radius, float fraction, Rgba color) {
  fraction = std::clamp(fraction, 0.f, 1.f);
  if (fraction <= 0) return;
  // Clockwise from the top: from 90 degrees down to 90 - 360 * fraction.
  float a0 = Mathf::PI / 2 - 2 * Mathf::PI * fraction, a1 = Mathf::PI / 2;
  // A fraction of 0.25 gives 12 steps between angle 0 and the top. Starting the fan at the centre
  // keeps it correct past half a turn, where the outline stops being convex.
  int n = std::max(3, static_cast<int>(48 * fraction));
  std::vector<Vec2> pts{c};
  for (int i = 0; i <= n; ++i) {
    float a = a0 + (a1 - a0) * i / n;
    pts.push_back({c.x + radius * std::cos(a), c.y - radius * std::sin(a)});
  }
  Polygon(pts, color);
}

TTF_Font* Painter::Font(int size) {
  size = std::clamp(size, 6, 120);
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = fontPath_.empty() ? nullptr : TTF_OpenFont(fontPath_.c_str(), size);
  // A failed open is stored as null too, so the file is not tried again for every text of every
  // frame.
  fonts_[size] = f;
  return f;
}

const Painter::CachedText* Painter::Cached(const std::string& s, int size, SDL_Color c) {
  TTF_Font* f = Font(size);
  if (!f) return nullptr;
  // The colour is part of the key because it is baked into the texture; a fading text therefore
  // makes a new entry for each alpha step. The string comes last, so separators inside it cannot
  // confuse two keys.
  std::string key = std::to_string(size) + "|" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                    std::to_string(c.b) + "," + std::to_string(c.a) + "|" + s;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), c);
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
    CachedText ct{tex, surf->w, surf->h, frame_};
    SDL_FreeSurface(surf);
    if (!tex) return nullptr;
    it = texts_.emplace(key, ct).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

int Painter::Text(const std::string& s, float x, float y, int size, Rgba color, bool centered, bool shadow) {
  if (s.empty() || color.a <= 0) return 0;
  const CachedText* t = Cached(s, size, color.Sdl());
  if (!t) return 0;
  float dx = centered ? -t->w / 2.f : 0, dy = centered ? -t->h / 2.f : 0;
  if (shadow) {
    // Adding the shadow's entry leaves `t` valid, because inserting into a std::map does not move
    // its other nodes.
    const CachedText* sh = Cached(s, size, Rgba{0.02f, 0.03f, 0.06f, 0.85f * color.a}.Sdl());
    float o = std::max(1.f, size / 14.f);
    if (sh) {
      SDL_FRect d{x + dx + o, y + dy + o, float(sh->w), float(sh->h)};
      SDL_RenderCopyF(renderer_, sh->texture, nullptr, &d);
    }
  }
  SDL_FRect dst{x + dx, y + dy, float(t->w), float(t->h)};
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
  return t->w;
}

int Painter::TextWidth(const std::string& s, int size) {
  TTF_Font* f = Font(size);
  int w = 0, h = 0;
  if (f && !s.empty()) TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return w;
}

void Painter::Trim() {
  // Small caches are left alone. From 768 entries on, those unused for more than 120 frames are
  // destroyed, so the size can still stay above the limit while the texts are in use.
  if (texts_.size() < 768) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > 120) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
