/*
 * Paints the window each frame and turns SDL events into key, pointer and text input. Draw sets
 * the scale, camera frame and clock, then paints from back to front: backdrop, world, debug marks,
 * UI, notice. The world pass first walks the object tree into a list of items and figure sketches,
 * sorts the list, and then draws it, because facing, shadows and bar positions depend on facts the
 * walk gathers. What must last between frames is kept per object and aged by a frame counter. Open
 * has to succeed before Draw or Screenshot.
 */
#include "engine/render/WindowView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Figures.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewFrame.h"
#include "engine/storage/Png.h"
#include "engine/ui/UI.h"

namespace engine {

namespace {

Rgba Of(const RenderColor& c) { return {c.r, c.g, c.b, c.a}; }
Rgba Of(const Color& c) { return {c.r, c.g, c.b, c.a}; }

const Rgba kInk{0.05f, 0.06f, 0.09f, 1};
const Rgba kWhite{1, 1, 1, 1};

// Counter-clockwise where y points up. In window pixels, where y points down, the same call turns
// the other way as seen, which is why offsets added to window points are rotated by -angle.
Vec2 Rotate(Vec2 v, float a) {
  float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Len(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

/// A point `length` from `from` toward `to` (or `to` itself when nearer).
Vec2 Reach(Vec2 from, Vec2 to, float length) {
  Vec2 d = to - from;
  float l = Len(d);
  // From (0, 0) toward (3, 4) with length 2.5 the factor is 0.5, giving (1.5, 2). The zero test
  // keeps coinciding points from dividing by zero.
  return l <= length || l <= 0 ? to : from + d * (length / l);
}

/// The joint between two ends of a limb of total length `length`, bent toward `side`.
Vec2 Bend(Vec2 a, Vec2 b, float length, float side) {
  Vec2 m = (a + b) * 0.5f;
  Vec2 d = b - a;
  float l = Len(d);
  float half = length / 2;
  // Both halves of the limb are equal, so the joint sits above the midpoint at the height of a
  // right triangle: length 10 with ends 6 apart gives sqrt(25 - 9) = 4. A limb stretched to its
  // length or beyond stays straight.
  float out = l < length ? std::sqrt(std::max(0.f, half * half - l * l / 4)) : 0;
  if (l <= 0) return m;
  Vec2 n{-d.y / l, d.x / l};
  return m + n * (out * side);
}

/// The weapon the hero's state names (its clips carry the family).
enum class Weapon { None, Sword, Mace, Stick, Hammer };
// Matches a piece of the name anywhere in the state, with a small or capital first letter. The
// tests run in order, so a state containing two of them takes the earlier one.
Weapon WeaponOf(const std::string& state) {
  if (state.find("kiem") != std::string::npos || state.find("Kiem") != std::string::npos) return Weapon::Sword;
  if (state.find("chuy") != std::string::npos || state.find("Chuy") != std::string::npos) return Weapon::Mace;
  if (state.find("gay") != std::string::npos || state.find("Gay") != std::string::npos) return Weapon::Stick;
  if (state.find("hammer") != std::string::npos || state.find("Hammer") != std::string::npos) return Weapon::Hammer;
  return Weapon::None;
}

}  // namespace

// Holds the SDL handles, the settings of the current frame, the lists refilled by every world pass
// and the memories that survive from one frame to the next.
struct WindowView::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  Painter paint;
  ViewFrame frame;
  float fit = 1;  // window pixels per design pixel
  bool debug = false;
  std::string notice;
  float now = 0;
  int viewWidth = 1280;
  // Counts calls of Draw. The memories store it as `seen`, and the difference tells whether an
  // object was also drawn in the frame before.
  uint64_t drawn = 0;

  // What a figure's animation needs from earlier frames: stride is the total distance walked,
  // moving the seconds it still counts as running, and deadSince the time of death, with -1
  // meaning alive.
  struct FigureMemory {
    uint64_t seen = 0;
    float lastX = 0;
    float stride = 0;
    float deadSince = -1;
    float moving = 0;
  };
  // `since` is when the present wording appeared, from which its rise and fade are timed.
  struct TextMemory {
    uint64_t seen = 0;
    float since = 0;
    std::string text;
  };
  // The object's address serves purely as a key and is not followed through these maps, so an
  // entry may outlive its object until the cleanup in DrawWorld.
  std::unordered_map<const GameObject*, FigureMemory> figures;
  std::unordered_map<const GameObject*, TextMemory> floating;

  // One thing to draw in the world, sorted by drawing layer and order.
  struct Item {
    enum class Kind { Figure, Renderer, Text } kind;
    int rank, order, seq;
    const GameObject* obj;
    const Renderer* renderer = nullptr;
    const Text* text = nullptr;
    // The default lies so far down that DrawBar's lift comes out negative and the bar stays where
    // its renderer is.
    float liftTo = -1e9f;  // a bar inside a figure sits above the figure's drawn head
    float minWidth = 0;    // and is at least as wide as the figure
    const FigureLook* owner = nullptr;  // the figure it belongs to
  };
  std::vector<Item> items;
  std::vector<FigureSketch> sketches;
  std::vector<Rect> bars;  // the bars drawn this frame, in window pixels
  // Objects already represented by a figure, so that Collect does not add their plain rectangle as
  // well.
  std::unordered_set<const GameObject*> bodies;
  Vec2 heroFeet;
  bool heroKnown = false;
  // Highest top edge among the objects tagged Ground, in world units. The huge negative value
  // means none was found, and DrawFigure then leaves the shadow out.
  float groundTop = -1e9f;

  // This body runs before the members are destroyed, so the painter's own destructor, which calls
  // Release again, comes after the renderer is gone and must find its caches empty.
  ~Impl() {
    paint.Release();  // its textures belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }

  Vec2 W(Vec2 world) const { return frame.WorldToWindow(world); }
  // For lengths: scaled but neither shifted nor flipped, unlike a point passed through W.
  float Px(float worldLength) const { return worldLength * frame.scale; }

  // ---------------- collecting ----------------

  void Collect(const GameObject& o, float figureTop, float figureWidth, const FigureLook* owner, int& seq) {
    // An inactive object ends the walk for its whole subtree.
    if (!o.activeInHierarchy()) return;
    if (const FigureLook* look = FigureLooks::Find(o.tag)) {
      FigureSketch s = SketchFigure(o, *look);
      const Renderer* body = s.body->GetComponent<Renderer>();
      int rank = body ? Renderer::SortingLayerRank(body->sortingLayerName) : 1;
      // A figure ranks at least 2, the "Player" layer, even if its body is on a lower one. Within
      // a rank the hero's order of 1 puts it over the other figures, whose order is 0.
      items.push_back({Item::Kind::Figure, std::max(rank, 2), look->hero ? 1 : 0, seq++, &o});
      // Overwriting the parameters hands the figure's top, width and look down to the children,
      // which is how a health bar deeper in the tree learns whose it is.
      figureTop = s.feet.y + s.height;
      figureWidth = s.width;
      owner = look;
      if (look->hero) heroFeet = s.feet, heroKnown = true;
      // Recorded before the renderer test below and before the children are walked, so the body is
      // skipped whether it is this object or one beneath it.
      bodies.insert(s.body);
      // The sketch is moved from here, so everything read from it has to come earlier.
      sketches.push_back(std::move(s));
    }
    if (const Renderer* r = o.GetComponent<Renderer>(); r && r->isActiveAndEnabled()) {
      if (!bodies.count(&o)) {
        Item it{Item::Kind::Renderer, Renderer::SortingLayerRank(r->sortingLayerName), r->sortingOrder, seq++, &o, r};
        if (o.GetComponent<UIImage>()) it.rank = 3, it.liftTo = figureTop, it.minWidth = figureWidth * 1.3f, it.owner = owner;
        if (o.CompareTag("Ground")) {
          Vec2 mn, mx;
          r->Bounds(&mn, &mx);
          groundTop = std::max(groundTop, mx.y);
        }
        items.push_back(it);
      }
    }
    // Text under a canvas is left to DrawUi. Rank 4 places free text above the named layers, which
    // end at 3.
    if (const Text* t = o.GetComponent<Text>(); t && t->isActiveAndEnabled() && !Canvas::RootOf(o))
      items.push_back({Item::Kind::Text, 4, 0, seq++, &o, nullptr, t});
    for (size_t i = 0; i < o.children().size(); ++i) Collect(*o.children()[i], figureTop, figureWidth, owner, seq);
  }

  // ---------------- the world ----------------

  void DrawBackdrop(int w, int h) {
    // Sky: darker at the top.
    paint.Gradient(0, 0, float(w), float(h), {0.07f, 0.08f, 0.13f, 1}, {0.16f, 0.18f, 0.25f, 1});
  }

  void DrawGround(const Renderer& r, int w, int h) {
    Vec2 mn, mx;
    r.Bounds(&mn, &mx);
    // The window's y points down, so the top-left pixel comes from the smallest x and the largest
    // y, and the bottom-right one from the opposite corner.
    Vec2 a = W({mn.x, mx.y}), b = W({mx.x, mn.y});
    float top = a.y;
    // Clipped to the window, so a very wide floor costs no more than the visible part.
    float left = std::max(0.f, a.x), right = std::min(float(w), b.x);
    Rgba c = Of(r.color);
    // The floor runs to the bottom of the window: the pad and the buttons stand on it.
    paint.Gradient(left, top, right - left, float(h) - top, c.Scaled(1.05f), c.Scaled(0.45f));
    paint.Rect(left, top - 2, right - left, 4, c.Mix(kWhite, 0.35f));
    // Marks every two units so a walk reads as movement.
    float x0 = std::floor(frame.WindowToWorld({left, 0}).x / 2) * 2;
    // Marks sit on even world positions, so they move with the floor and not with the window. A
    // left edge at 3.7 starts them at floor(1.85) * 2 = 2, and marks left of the visible edge are
    // then skipped.
    for (float x = x0; W({x, 0}).x < right; x += 2) {
      Vec2 p = W({x, mx.y});
      if (p.x < left) continue;
      paint.Line({p.x, top + 6}, {p.x - Px(0.5f), top + Px(0.9f)}, std::max(1.f, Px(0.05f)),
                 c.Scaled(0.75f).WithAlpha(0.6f), false);
    }
  }

  void DrawStrip(const Renderer& r) {
    Vec2 mn, mx;
    r.Bounds(&mn, &mx);
    Vec2 a = W({mn.x, mx.y}), b = W({mx.x, mn.y});
    Rgba c = Of(r.color);
    // Only the visible stretch is drawn, but the wave below uses the true width and window
    // position, so clipping does not change the hills' shape.
    float x0 = std::max(a.x, 0.f), x1 = std::min(b.x, float(viewWidth));
    if (x1 <= x0) return;
    paint.Gradient(x0, a.y, x1 - x0, b.y - a.y, c.Scaled(0.7f), c.Scaled(1.25f));
    // Hills along the lower part, in columns, moved by the strip's scroll so walking shows.
    float width = b.x - a.x, height = b.y - a.y;
    if (width <= 0 || height <= 0) return;
    float base = a.y + height * 0.62f;
    // A texture offset of 1 shifts the hills by the strip's full width.
    float shift = r.textureOffset.x * width;
    float period = height * 0.9f;
    Rgba hillC = c.Scaled(1.45f).WithAlpha(0.5f);
    const float step = 3;
    for (float x = x0; x < x1; x += step) {
      float u = (x + shift) / period * 2 * Mathf::PI;
      // Two sines whose rates differ by 2.3 keep the hills from repeating at every period. Both
      // are scaled by the strip's height, so the outline keeps its proportions at any window size.
      float y = base - height * (0.05f + 0.04f * std::sin(u) + 0.02f * std::sin(2.3f * u + 1));
      paint.Rect(x, y, step, b.y - y, hillC);
    }
  }

  void DrawShape(const Item& it, ShapeKind kind) {
    const Renderer& r = *it.renderer;
    Vec2 mn, mx;
    r.Bounds(&mn, &mx);
    Vec2 c = W({(mn.x + mx.x) / 2, (mn.y + mx.y) / 2});
    // Half sizes in pixels. The cases below raise them to small minimums, so tiny or far-off
    // things remain visible.
    float rw = Px(mx.x - mn.x) / 2, rh = Px(mx.y - mn.y) / 2;
    Rgba col = Of(r.color);
    switch (kind) {
      case ShapeKind::Hidden:
        return;
      case ShapeKind::Shadow:
        paint.Ellipse(c, rw, std::max(2.f, rh), {0, 0, 0, 0.35f});
        return;
      case ShapeKind::Coin: {
        float rad = std::max(4.f, std::min(rw, rh));
        // A turning coin: its width follows the time.
        float turn = 0.35f + 0.65f * std::fabs(std::cos(now * 5 + c.x * 0.01f));
        // The dark ellipse is 1.5 pixels larger and drawn first, so what remains visible of it
        // forms the outline. `turn` runs from 0.35 to 1, so the coin never thins to nothing, and
        // the position in its phase keeps neighbours out of step.
        paint.Ellipse(c, rad * turn + 1.5f, rad + 1.5f, kInk);
        paint.Ellipse(c, rad * turn, rad, {1, 0.78f, 0.15f, 1});
        paint.Ellipse(c, rad * turn * 0.6f, rad * 0.6f, {1, 0.92f, 0.45f, 1});
        return;
      }
      case ShapeKind::Stone: {
        float rad = std::max(5.f, std::min(rw, rh)) * 1.1f;
        // A diamond three quarters as wide as it is high: first the dark rim, then the colour,
        // then a pale triangle as a lit facet near the top.
        paint.Polygon({{c.x, c.y - rad - 2}, {c.x + rad * 0.75f + 2, c.y}, {c.x, c.y + rad + 2}, {c.x - rad * 0.75f - 2, c.y}},
                      kInk);
        paint.Polygon({{c.x, c.y - rad}, {c.x + rad * 0.75f, c.y}, {c.x, c.y + rad}, {c.x - rad * 0.75f, c.y}}, col);
        paint.Polygon({{c.x, c.y - rad}, {c.x + rad * 0.35f, c.y - rad * 0.2f}, {c.x - rad * 0.2f, c.y - rad * 0.1f}},
                      col.Mix(kWhite, 0.6f));
        return;
      }
      case ShapeKind::Projectile: {
        // Half the thickness is held to 0.6 of the half width so the body looks elongated, though
        // never below 3 pixels.
        float len = std::max(rw, 6.f), th = std::max(3.f, std::min(rh, rw * 0.6f));
        paint.Line({c.x - len * 1.8f, c.y}, {c.x, c.y}, th * 0.8f, col.WithAlpha(0.3f));
        paint.Ellipse(c, len + 1.5f, th + 1.5f, kInk);
        paint.Ellipse(c, len, th, col.Mix(kWhite, 0.2f));
        paint.Ellipse(c, len * 0.5f, th * 0.5f, kWhite.WithAlpha(0.9f));
        return;
      }
      case ShapeKind::Effect: {
        float rad = std::max(6.f, std::max(rw, rh));
        // Swings the size between 0.7 and 1; the ring and the outer ends of the spokes share it,
        // so they beat together.
        float pulse = 0.85f + 0.15f * std::sin(now * 30);
        paint.CircleOutline(c, rad * pulse, std::max(2.f, rad * 0.18f), col.WithAlpha(0.85f));
        for (int i = 0; i < 8; ++i) {
          // Eight spokes an eighth of a turn apart, the whole set turning at 3 radians per second.
          float a = i * Mathf::PI / 4 + now * 3;
          Vec2 d{std::cos(a), std::sin(a)};
          paint.Line(c + d * (rad * 0.35f), c + d * (rad * 0.8f * pulse), std::max(2.f, rad * 0.12f),
                     col.Mix(kWhite, 0.5f).WithAlpha(0.8f));
        }
        return;
      }
      case ShapeKind::Marker: {
        // A bobbing arrow that points down at what it marks.
        float rad = std::max(6.f, std::max(rw, rh));
        // Bobs by a quarter of the radius each way; both triangles are built from this point, so
        // the rim moves with the fill.
        Vec2 m{c.x, c.y + std::sin(now * 6) * rad * 0.25f};
        paint.Polygon({{m.x - rad - 2, m.y - rad * 0.6f - 2}, {m.x + rad + 2, m.y - rad * 0.6f - 2}, {m.x, m.y + rad * 0.9f + 2}},
                      kInk);
        paint.Polygon({{m.x - rad, m.y - rad * 0.6f}, {m.x + rad, m.y - rad * 0.6f}, {m.x, m.y + rad * 0.9f}}, col);
        return;
      }
      case ShapeKind::Plain:
        // The one case that leaves the switch; the others have returned by now, so the rounded
        // rectangle below is for plain shapes.
        break;
    }
    Vec2 a = W({mn.x, mx.y});
    float w = Px(mx.x - mn.x), h = Px(mx.y - mn.y);
    paint.RoundRect(a.x, a.y, w, h, std::min(w, h) * 0.2f, col.WithAlpha(col.a * 0.9f));
  }

  /// A renderer whose object has a filled image: a bar with its track (the enemies' health bars).
  void DrawBar(const Item& it) {
    const Renderer& r = *it.renderer;
    const UIImage* image = it.obj->GetComponent<UIImage>();
    Vec2 mn, mx;
    r.Bounds(&mn, &mx);
    // Raises the bar until its lower edge is 0.3 units above the head: with the head at 3 and the
    // edge at 2.5 the lift is 0.8. A bar already higher is not pulled down.
    float lift = it.liftTo + 0.3f - mn.y;
    if (lift > 0) mn.y += lift, mx.y += lift;
    if (mx.x - mn.x < it.minWidth) {
      // Half the missing width goes to each side, so the bar stays centred.
      float grow = (it.minWidth - (mx.x - mn.x)) / 2;
      mn.x -= grow, mx.x += grow;
    }
    Vec2 a = W({mn.x, mx.y});
    float w = std::max(40.f * fit, Px(mx.x - mn.x)), h = std::max(7.f * fit, Px(mx.y - mn.y));
    // Fighters that stand together keep one bar each: a bar that would cover another goes above it.
    for (bool moved = true; moved;) {
      // Every move restarts the search, since the new place may cover a bar checked earlier. The
      // bar lands 4 pixels clear while the test asks for 3, and it only ever moves up, so the loop
      // ends.
      moved = false;
      for (const Rect& b : bars)
        if (a.x < b.x + b.width && b.x < a.x + w && a.y < b.y + b.height + 3 && b.y < a.y + h + 3) {
          a.y = b.y - h - 4;
          moved = true;
        }
    }
    // Stored after it has settled. Bars drawn earlier therefore keep their place and later ones
    // give way.
    bars.push_back({a.x, a.y, w, h});
    // Without an image of the filled type the bar counts as full.
    float f = image && image->type == UIImage::Type::Filled ? image->fillAmount() : 1;
    // Above 0.5 is green, above 0.25 amber and the rest red; exactly 0.5 is already amber.
    Rgba fill = f > 0.5f ? Rgba{0.35f, 0.85f, 0.3f, 1} : f > 0.25f ? Rgba{0.95f, 0.75f, 0.2f, 1} : Rgba{0.95f, 0.25f, 0.2f, 1};
    paint.Rect(a.x - 2, a.y - 2, w + 4, h + 4, kInk.WithAlpha(0.9f));
    paint.Rect(a.x, a.y, w, h, {0.25f, 0.08f, 0.08f, 1});
    paint.Rect(a.x, a.y, w * f, h, fill);
    paint.Rect(a.x, a.y, w * f, h * 0.35f, fill.Mix(kWhite, 0.35f));
    // A chip of the fighter's colour says whose bar it is.
    if (it.owner) {
      paint.Rect(a.x - h - 5, a.y - 2, h + 4, h + 4, kInk.WithAlpha(0.9f));
      paint.Rect(a.x - h - 3, a.y, h, h, Of(it.owner->color));
    }
  }

  void DrawWorldText(const Item& it) {
    TextMemory& m = floating[it.obj];
    std::string s = it.text->PlainText();
    // The clock restarts when the wording changes or the object was missing for at least a frame,
    // so an object reused for another number rises from the start again.
    if (m.seen + 1 < drawn || m.text != s) m.since = now;
    m.seen = drawn;
    m.text = s;
    float age = std::max(0.f, now - m.since);
    Vec3 p = it.obj->transform().position();
    // Floats up and fades, as the numbers of a hit do.
    Vec2 at = W({p.x, p.y + 0.9f * std::min(age, 0.8f) / 0.8f});
    // Opaque up to 0.45 seconds, half faded at 0.65, and held at 0.2 from 0.77 on. The text does
    // not vanish by itself; it goes when its object does.
    float alpha = 1 - std::clamp((age - 0.45f) / 0.4f, 0.f, 0.8f);
    int size = std::max(10, static_cast<int>(it.text->fontSize * fit * 0.9f));
    Rgba c = Of(it.text->color);
    c.a *= alpha;
    size_t start = 0;
    int line = 0;
    // The test includes the end of the string, so a text without line breaks, or one ending in a
    // break, still gets its last piece. Empty pieces draw nothing but keep their line's height.
    while (start <= s.size()) {
      size_t nl = s.find('\n', start);
      std::string part = s.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      // A thick dark rim keeps the number readable over any figure.
      for (int k = 0; k < 4; ++k) {
        // The low bit of k picks left or right and the high bit up or down, giving the four
        // diagonal offsets.
        float dx = (k % 2 ? 1.f : -1.f) * std::max(1.5f, size / 14.f), dy = (k / 2 ? 1.f : -1.f) * std::max(1.5f, size / 14.f);
        paint.Text(part, at.x + dx, at.y + dy + line * size * 1.1f, size, kInk.WithAlpha(0.9f * c.a), true);
      }
      paint.Text(part, at.x, at.y + line * size * 1.1f, size, c, true);
      if (nl == std::string::npos) break;
      start = nl + 1;
      ++line;
    }
  }

  // ---------------- figures ----------------

  void DrawFigure(const FigureSketch& f) {
    if (!f.shown) return;
    FigureMemory& m = figures[f.root];
    // After a gap the stored position is stale, so the step counts as 0; otherwise a figure that
    // reappears elsewhere would add the whole jump to its stride.
    bool fresh = m.seen + 1 < drawn;
    float dx = fresh ? 0 : f.feet.x - m.lastX;
    m.seen = drawn;
    m.lastX = f.feet.x;
    m.stride += std::fabs(dx);
    // A step of more than 0.004 units keeps the figure running for another 0.2 seconds, so frames
    // without movement in the middle of a walk do not flicker back to idle.
    m.moving = std::fabs(dx) > 0.004f ? 0.2f : std::max(0.f, m.moving - Time::deltaTime());
    int facing = f.facing;
    // A figure other than the hero that is not marked as mirrored turns toward the hero; at equal
    // x it faces right.
    if (!f.mirrored && !f.look->hero && heroKnown) facing = heroFeet.x >= f.feet.x ? 1 : -1;
    Pose pose = f.pose;
    // Movement replaces the idle pose alone, so an attack, jump or hurt pose still shows while the
    // figure travels.
    if (pose == Pose::Idle && m.moving > 0) pose = Pose::Run;
    if (pose == Pose::Dead) {
      // Also restarts after a gap, so a figure that reappears dead plays its fall from the
      // beginning.
      if (m.deadSince < 0 || fresh) m.deadSince = now;
    } else {
      m.deadSince = -1;
    }
    const float H = f.height;
    const float fx = static_cast<float>(facing);

    // Joints in figure space: x forward, y up, in heights.
    Vec2 hip{0, 0.50f}, chest{0.02f, 0.76f}, head{0.03f, 0.9f}, handF{0.17f, 0.57f}, handB{-0.1f, 0.58f},
        footF{0.1f, 0}, footB{-0.1f, 0};
    if (f.joints.present) {
      const FigureJoints& j = f.joints;
      hip = j.hip, chest = j.chest, handF = j.handFront, handB = j.handBack, footF = j.footFront, footB = j.footBack;
      // The head is capped at 0.91 of the height so that its circle does not rise far above the
      // figure's top, which the bars are placed by.
      head = {j.head.x, std::min(j.head.y, 0.91f)};
    }
    float lean = 0;
    float t = now;
    switch (pose) {
      case Pose::Idle: {
        float b = 0.01f * std::sin(t * 4);
        chest.y += b, head.y += b, handF.y += b * 1.5f, handB.y += b * 1.5f;
        break;
      }
      case Pose::Run: {
        // The phase follows distance walked and not time, so the feet keep pace with the ground. A
        // figure 2 units high makes one full cycle in 1.7 units; the floor of 0.3 protects very
        // small figures from a division by nearly nothing.
        float p = m.stride / std::max(0.3f, 0.85f * H) * 2 * Mathf::PI;
        // The feet are half a cycle apart. A foot lifts while its cosine term is positive, which
        // is when it swings forward, and stays on the ground while it moves back.
        footF = {0.18f * std::sin(p), 0.07f * std::max(0.f, std::cos(p))};
        footB = {-0.18f * std::sin(p), 0.07f * std::max(0.f, -std::cos(p))};
        handF.x -= 0.1f * std::sin(p), handB.x += 0.1f * std::sin(p);
        hip.y += 0.015f * std::fabs(std::cos(p));
        lean = 0.06f;
        break;
      }
      case Pose::Jump:
        footF = {0.14f, 0.2f}, footB = {-0.06f, 0.12f};
        handF = {0.2f, 0.86f}, handB = {-0.14f, 0.82f};
        break;
      case Pose::Hurt:
      case Pose::Dead:
        lean = -0.08f;
        handF = {0.16f, 0.72f}, handB = {0.02f, 0.76f};
        footF = {0.14f, 0}, footB = {-0.08f, 0};
        break;
      case Pose::Attack:
        // Arms and legs of an attack are set further down, once the lean has been applied.
        break;
    }
    // The head shifts half as much again as the chest, so the body tilts from the hips instead of
    // sliding sideways.
    chest.x += lean, head.x += lean * 1.5f;

    // The strike: toward the live hit box, else a wind-up and a thrust through the clip.
    bool kick = false;
    Vec2 target;
    if (pose == Pose::Attack) {
      if (f.hitLive) {
        Vec2 c{(f.hitMin.x + f.hitMax.x) / 2, (f.hitMin.y + f.hitMax.y) / 2};
        // Brings the box's centre from world units into figure space: relative to the feet,
        // forward positive whichever way the figure faces, and in heights.
        target = {(c.x - f.feet.x) * fx / H, (c.y - f.feet.y) / H};
      } else {
        // With no live box, the first 0.4 of the clip draws back and the rest thrusts out at chest
        // height.
        float out = f.phase < 0.4f ? -0.05f : 0.5f;
        target = {out, 0.64f};
      }
      // Keeps the strike in front of the body: the wind-up's -0.05, or a box centred behind the
      // figure, becomes 0.15.
      target.x = std::max(target.x, 0.15f);
      // A target below 0.42 of the height is struck with the foot. The fallback target at 0.64 is
      // thus always a blow of the hand.
      kick = target.y < 0.42f;
      if (kick) {
        footF = Reach(hip, target, 0.55f);
        footB = {-0.14f, 0};
        chest.x -= 0.06f, head.x -= 0.08f;
        handF = {0.12f, 0.7f}, handB = {-0.16f, 0.66f};
      } else {
        chest.x += 0.05f, head.x += 0.06f;
        // The reach of 0.5, like the 0.55 of a kick, is a little less than the limb length given
        // to Bend below, so a stretched limb keeps a slight bend.
        handF = Reach(chest, target, 0.5f);
        handB = {chest.x - 0.06f, 0.62f};
        footF = {0.17f, 0}, footB = {-0.15f, 0};
      }
    }

    // Death: falls backward over a third of a second, then fades with its sequence.
    float fall = 0, alpha = 1;
    if (m.deadSince >= 0) {
      float dt = now - m.deadSince;
      float k = std::clamp(dt / 0.35f, 0.f, 1.f);
      // Fast at first and slowing toward the ground: halfway through the time, the fall is already
      // at 0.75.
      fall = 1 - (1 - k) * (1 - k);
      // Fading starts when the fall ends and stops at 0.3 after another 0.9 seconds, so the body
      // stays faintly visible.
      alpha = 1 - 0.7f * std::clamp((dt - 0.35f) / 0.9f, 0.f, 1.f);
    }
    // Facing right, the positive quarter turn carries the head to the left, which is backward; the
    // sign of fx mirrors this for the other side.
    float angle = fall * Mathf::PI / 2 * fx;
    auto toWin = [&](Vec2 fig) {
      // Mirrors and scales first, then rotates about the feet, the origin of figure space. Turning
      // before mirroring would make a figure that faces left fall the wrong way.
      Vec2 wv = Rotate({fig.x * fx * H, fig.y * H}, angle);
      return W(f.feet + wv);
    };

    // Colours: the look's, lighter head, darker far limbs; the hurt flash turns them pale.
    Rgba base = Of(f.look->color);
    if (f.status.flashing) base = base.Mix({1, 0.97f, 0.9f, 1}, 0.8f);
    Rgba nearC = base, farC = base.Scaled(0.62f), headC = base.Mix(kWhite, 0.25f);
    Rgba ink = kInk;
    // One place applies the fade to every body colour; whatever is drawn in another colour has to
    // take alpha itself.
    for (Rgba* c : {&nearC, &farC, &headC, &ink}) c->a *= alpha;
    float px = Px(H);
    float limb = std::max(3.f, px * 0.085f);
    // The torso follows the figure's width but stays between 0.14 and 0.3 of its height, so odd
    // proportions still give a readable body.
    float torso = std::clamp(Px(f.width) * 0.42f, px * 0.14f, px * 0.3f);
    float headR = std::max(4.f, px * 0.1f);
    float rim = std::max(1.5f, px * 0.018f);

    // Shadow on the ground, smaller as the figure rises.
    if (groundTop > -1e8f && fall < 1) {
      // At 2.5 units above the ground the shadow has half its width; from 3.5 up it stays at 0.3.
      // It is dropped once the figure lies flat.
      float above = std::max(0.f, f.feet.y - groundTop);
      float k = std::clamp(1 - above / 5, 0.3f, 1.f);
      paint.Ellipse(W({f.feet.x, groundTop}), Px(f.width) * 0.65f * k, std::max(2.f, px * 0.04f * k),
                    {0, 0, 0, 0.35f * alpha});
    }

    Vec2 wHip = toWin(hip), wChest = toWin(chest), wHead = toWin(head);
    Vec2 wHandF = toWin(handF), wHandB = toWin(handB), wFootF = toWin(footF), wFootB = toWin(footB);
    float armLen = Px(0.52f * H), legLen = Px(0.56f * H);
    float bendSide = fx * (angle != 0 ? 1.f : 1.f);
    Vec2 wElbowF = Bend(wChest, wHandF, armLen, bendSide), wElbowB = Bend(wChest, wHandB, armLen, bendSide);
    // The opposite sign to the elbows: knees bend toward the facing and elbows away from it. Since
    // the sign contains fx, this holds for both directions.
    Vec2 wKneeF = Bend(wHip, wFootF, legLen, -bendSide), wKneeB = Bend(wHip, wFootB, legLen, -bendSide);

    // The swing arc of a live hit box, under the figure.
    if (f.hitLive && alpha > 0.5f) DrawSwing(f, wChest, facing);

    // Both outlines go down before both fills; finishing one half at a time would leave a dark
    // seam across the joint.
    auto limbPair = [&](Vec2 a, Vec2 j, Vec2 b, Rgba c) {
      paint.Line(a, j, limb + 2 * rim, ink);
      paint.Line(j, b, limb + 2 * rim, ink);
      paint.Line(a, j, limb, c);
      paint.Line(j, b, limb, c);
    };
    // Far limbs, torso, near limbs, head.
    limbPair(wHip, wKneeB, wFootB, farC);
    limbPair(wChest, wElbowB, wHandB, farC);
    paint.Line(wHip, wChest, torso + 2 * rim, ink);
    paint.Line(wHip, wChest, torso, nearC);
    limbPair(wHip, wKneeF, wFootF, nearC);
    // Feet: a short sole toward the facing.
    for (Vec2 ft : {wFootB, wFootF}) {
      // Rotated with the body, so the soles turn along with a falling figure.
      Vec2 toe = ft + Rotate({fx * limb * 1.3f, 0}, -angle);
      paint.Line(ft, toe, limb * 0.9f, ink);
    }
    Weapon weapon = f.look->hero ? WeaponOf(f.state) : Weapon::None;
    // Drawn before the near arm so that the fist covers the grip. The last argument is 0 during a
    // kick, which stands the weapon upright, and 1 otherwise, which lays it along the forearm.
    if (weapon != Weapon::None) DrawWeapon(weapon, wElbowF, wHandF, px, alpha, kick ? 0 : 1);
    limbPair(wChest, wElbowF, wHandF, nearC);
    paint.Circle(wHandF, limb * 0.75f + rim, ink);
    paint.Circle(wHandF, limb * 0.75f, nearC.Mix(kWhite, 0.15f));
    paint.Circle(wHead, headR + rim, ink);
    paint.Circle(wHead, headR, headC);
    // The eye and the brow show where the figure looks.
    Vec2 eye = wHead + Rotate({fx * headR * 0.45f, 0}, -angle) + Rotate({0, -headR * 0.12f}, -angle);
    paint.Circle(eye, std::max(1.5f, headR * 0.22f), Rgba{1, 1, 1, alpha});
    // The pupil sits slightly forward within the white, so the look follows the facing.
    paint.Circle(eye + Rotate({fx * headR * 0.08f, 0}, -angle), std::max(1.f, headR * 0.11f), ink);
    DrawMarks(f, wHead, headR, fx, angle, alpha, ink);
  }

  void DrawWeapon(Weapon weapon, Vec2 elbow, Vec2 hand, float px, float alpha, float out) {
    Vec2 d = hand - elbow;
    float l = Len(d);
    // When elbow and hand coincide there is no direction to take, so the weapon points right
    // rather than dividing by zero.
    Vec2 dir = l > 0 ? d / l : Vec2{1, 0};
    // The weapon points up and forward from the fist in a guard, along the arm in a strike.
    Vec2 up{0, -1};
    Vec2 along = (dir * out + up * (1 - out) * 0.8f);
    // Mixing two directions gives a vector of another length; it is brought back to 1 so that the
    // sizes below remain true fractions of the figure's height.
    float al = Len(along);
    if (al > 0) along = along / al;
    Rgba steel{0.85f, 0.88f, 0.95f, alpha}, wood{0.6f, 0.42f, 0.22f, alpha}, ink = kInk.WithAlpha(alpha);
    float th = std::max(2.f, px * 0.035f);
    switch (weapon) {
      case Weapon::Sword: {
        Vec2 tip = hand + along * (px * 0.55f);
        paint.Line(hand, tip, th + 2, ink);
        paint.Line(hand, tip, th, steel);
        Vec2 n{-along.y, along.x};
        // The guard crosses the blade at a right angle, a little way out from the fist.
        paint.Line(hand + along * (px * 0.05f) + n * (px * 0.07f), hand + along * (px * 0.05f) - n * (px * 0.07f), th, wood);
        break;
      }
      case Weapon::Mace: {
        Vec2 tip = hand + along * (px * 0.32f);
        paint.Line(hand, tip, th + 2, ink);
        paint.Line(hand, tip, th, wood);
        paint.Circle(tip, px * 0.075f + 1.5f, ink);
        paint.Circle(tip, px * 0.075f, steel.Scaled(0.8f));
        break;
      }
      case Weapon::Stick: {
        // The fist holds the stick a third of the way along: 0.3 heights behind it and 0.6 in
        // front.
        Vec2 a = hand - along * (px * 0.3f), b = hand + along * (px * 0.6f);
        paint.Line(a, b, th + 2, ink);
        paint.Line(a, b, th, wood);
        break;
      }
      case Weapon::Hammer: {
        Vec2 tip = hand + along * (px * 0.42f);
        paint.Line(hand, tip, th + 2, ink);
        paint.Line(hand, tip, th, wood);
        Vec2 n{-along.y, along.x};
        float s = px * 0.09f;
        // The head is a rectangle centred on the handle's end, 2 s across the handle and 1.2 s
        // along it.
        paint.Polygon({tip + n * s + along * (s * 0.6f), tip - n * s + along * (s * 0.6f), tip - n * s - along * (s * 0.6f),
                       tip + n * s - along * (s * 0.6f)},
                      steel.Scaled(0.7f));
        break;
      }
      case Weapon::None:
        break;
    }
  }

  void DrawMarks(const FigureSketch& f, Vec2 head, float r, float fx, float angle, float alpha, Rgba ink) {
    if (f.look->hero) {
      // A headband whose tails fly behind.
      Rgba band{0.3f, 0.95f, 1, alpha};
      // Offsets on the head are in head radii with y down, and are turned by -angle so that the
      // marks stay attached while the figure falls.
      Vec2 back = head + Rotate({-fx * r * 0.9f, -r * 0.35f}, -angle);
      Vec2 tail1 = back + Rotate({-fx * r * 1.1f, r * 0.1f + 0.15f * r * std::sin(now * 9)}, -angle);
      Vec2 tail2 = back + Rotate({-fx * r * 0.9f, r * 0.55f}, -angle);
      paint.Line(head + Rotate({fx * r * 0.9f, -r * 0.35f}, -angle), back, std::max(2.f, r * 0.3f), band, false);
      paint.Line(back, tail1, std::max(2.f, r * 0.25f), band);
      paint.Line(back, tail2, std::max(2.f, r * 0.2f), band);
      return;
    }
    if (f.look->rank == 1) {
      // Horns.
      for (float side : {-1.f, 1.f}) {
        // A horn is one triangle: two points on the head's upper edge and a tip further out and
        // up, mirrored by `side`.
        Vec2 b1 = head + Rotate({side * r * 0.75f, -r * 0.5f}, -angle);
        Vec2 b2 = head + Rotate({side * r * 0.25f, -r * 0.95f}, -angle);
        Vec2 tip = head + Rotate({side * r * 1.05f, -r * 1.75f}, -angle);
        paint.Polygon({b1, tip, b2}, Rgba{0.95f, 0.9f, 0.75f, alpha});
      }
    } else if (f.look->rank == 2) {
      // A crown.
      Rgba gold{1, 0.8f, 0.15f, alpha};
      Vec2 l = head + Rotate({-r * 0.8f, -r * 0.7f}, -angle), rr = head + Rotate({r * 0.8f, -r * 0.7f}, -angle);
      std::vector<Vec2> crown{l, rr};
      for (int i = 4; i >= 0; --i) {
        float x = -r * 0.8f + r * 0.4f * i;
        crown.push_back(head + Rotate({x, -r * (i % 2 ? 1.25f : 1.7f)}, -angle));
      }
      // Drawn as triangles from the band (the outline is not convex).
      for (int i = 0; i < 4; ++i) {
        // Four pieces side by side. Edge heights alternate between 1.7 and 1.25 radii, which gives
        // three points with two dips, and each piece is convex as Polygon needs.
        float x0 = -r * 0.8f + r * 0.4f * i, x1 = x0 + r * 0.4f;
        Vec2 p0 = head + Rotate({x0, -r * 0.7f}, -angle), p1 = head + Rotate({x1, -r * 0.7f}, -angle);
        Vec2 q0 = head + Rotate({x0, -r * (i % 2 ? 1.25f : 1.7f)}, -angle);
        Vec2 q1 = head + Rotate({x1, -r * ((i + 1) % 2 ? 1.25f : 1.7f)}, -angle);
        paint.Polygon({p0, p1, q1, q0}, gold);
      }
      paint.Line(l, rr, std::max(2.f, r * 0.2f), gold.Scaled(0.8f), false);
      (void)ink;
    }
  }

  void DrawSwing(const FigureSketch& f, Vec2 shoulder, int facing) {
    // A crescent through the far side of the live hit box, as a blow sweeps it.
    float fx = static_cast<float>(facing);
    // Near and far are taken along the facing, so the arc is built from the side of the box away
    // from the body.
    float nearX = facing > 0 ? f.hitMin.x : f.hitMax.x, farX = facing > 0 ? f.hitMax.x : f.hitMin.x;
    float midX = nearX + (farX - nearX) * 0.6f;
    Vec2 pts[3] = {W({farX, f.hitMax.y}), W({farX, f.hitMin.y}), W({midX, (f.hitMin.y + f.hitMax.y) / 2})};
    float fwd = facing > 0 ? 0 : Mathf::PI;
    float lo = 1e9f, hi = -1e9f, far = 0;
    for (Vec2 c : pts) {
      Vec2 d = c - shoulder;
      float a = std::atan2(-d.y, d.x);  // y up
      // Wraps the difference into half a turn either way. Facing left, an angle of -3.1 less pi is
      // about -6.24 and becomes 0.04; unwrapped, the arc would stretch round nearly the whole
      // circle.
      float rel = std::remainder(a - fwd, 2 * Mathf::PI);
      lo = std::min(lo, rel), hi = std::max(hi, rel);
      far = std::max(far, Len(d));
    }
    // A box that lies far off would draw a giant arc, so the radius stops at 1.4 times the
    // figure's height.
    far = std::min(far, Px(f.height) * 1.4f);
    (void)fx;
    Rgba c = f.look->hero ? Rgba{1, 0.95f, 0.65f, 0.28f} : Rgba{1, 0.45f, 0.2f, 0.3f};
    paint.Sector(shoulder, far * 0.55f, far, fwd + lo - 0.1f, fwd + hi + 0.1f, c);
    // The outer tenth is painted again, more strongly, as the bright edge of the sweep.
    paint.Sector(shoulder, far * 0.9f, far, fwd + lo - 0.1f, fwd + hi + 0.1f, c.WithAlpha(0.75f));
  }

  void DrawWorld(World& world, int w, int h) {
    // The lists start empty for each frame while keeping their storage. Their pointers refer to
    // objects met in this walk and must not be used in a later frame.
    items.clear();
    sketches.clear();
    bodies.clear();
    bars.clear();
    heroKnown = false;
    groundTop = -1e9f;
    int seq = 0;
    for (size_t i = 0; i < world.roots().size(); ++i) Collect(*world.roots()[i], -1e9f, 0, nullptr, seq);
    // Layer first, then order, then the walk's sequence number. That number differs for every
    // item, so ties fall the same way each frame and do not flicker.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.rank != b.rank) return a.rank < b.rank;
      if (a.order != b.order) return a.order < b.order;
      return a.seq < b.seq;
    });
    for (const Item& it : items) {
      switch (it.kind) {
        case Item::Kind::Figure:
          // An item names its figure by object because the sketches vector may move its contents
          // while the walk still adds to it.
          for (const FigureSketch& s : sketches)
            if (s.root == it.obj) DrawFigure(s);
          break;
        case Item::Kind::Renderer:
          // The order of these tests matters: a bar or a ground object is recognised before its
          // sorting order is looked at, and what is left with an order of -10 or less is a
          // background strip.
          if (it.obj->GetComponent<UIImage>()) DrawBar(it);
          else if (it.obj->CompareTag("Ground")) DrawGround(*it.renderer, w, h);
          else if (it.renderer->sortingOrder <= -10) DrawStrip(*it.renderer);
          else DrawShape(it, FigureLooks::ShapeOf(*it.obj));
          break;
        case Item::Kind::Text:
          DrawWorldText(it);
          break;
      }
    }
    // Forget what was not seen this frame.
    for (auto it = figures.begin(); it != figures.end();) it = it->second.seen + 2 < drawn ? figures.erase(it) : std::next(it);
    // An entry last seen in frame 10 goes in frame 13, as 10 + 2 < 13. One that returns in frame
    // 12 is still there, but the drawing code treats it as a fresh start.
    for (auto it = floating.begin(); it != floating.end();) it = it->second.seen + 2 < drawn ? floating.erase(it) : std::next(it);
  }

  // ---------------- the debug view ----------------

  void DebugOutline(const ColliderShape& s, Rgba c) {
    switch (s.kind) {
      case ColliderShape::Kind::Box:
        // The modulo joins the last corner back to the first.
        for (int i = 0; i < 4; ++i) paint.Line(W(s.corners[i]), W(s.corners[(i + 1) % 4]), 1.5f, c, false);
        break;
      case ColliderShape::Kind::Circle:
        paint.CircleOutline(W(s.center), Px(s.radius), 1.5f, c);
        break;
      case ColliderShape::Kind::Capsule:
        paint.CircleOutline(W(s.a), Px(s.radius), 1.5f, c);
        paint.CircleOutline(W(s.b), Px(s.radius), 1.5f, c);
        break;
    }
  }

  void DrawDebug(const GameObject& o) {
    if (!o.activeInHierarchy()) return;
    bool labelled = false;
    Vec2 p = W(o.transform().position());
    if (auto* r = o.GetComponent<Renderer>(); r && r->isActiveAndEnabled()) {
      Vec2 mn, mx;
      r->Bounds(&mn, &mx);
      Vec2 a = W({mn.x, mx.y}), b = W({mx.x, mn.y});
      paint.RectOutline(a.x, a.y, b.x - a.x, b.y - a.y, 1, {0.8f, 0.8f, 0.8f, 0.5f});
      if (!r->sprite.empty()) paint.Text(r->sprite, a.x + 2, a.y + 2, 10, {0.9f, 0.9f, 0.9f, 0.8f});
    }
    for (Collider* c : o.GetComponents<Collider>()) {
      if (!c->isActiveAndEnabled()) continue;
      bool hitBox = c->isTrigger() && o.layer == 0;
      // Green marks a solid collider, red a trigger on layer 0 and yellow a trigger on another
      // layer.
      Rgba col = !c->isTrigger() ? Rgba{0.3f, 0.86f, 0.47f, 1} : hitBox ? Rgba{1, 0.24f, 0.24f, 1} : Rgba{0.94f, 0.78f, 0.16f, 1};
      DebugOutline(c->worldShape(), col);
      labelled = true;
    }
    if (auto* sk = o.GetComponent<SkeletonAnimation>(); sk && sk->isActiveAndEnabled()) {
      const auto& bones = sk->bones();
      // Each bone is joined to its parent by index; a negative index marks a root, which has no
      // line of its own.
      for (const Bone& b : bones)
        if (b.parent() >= 0)
          paint.Line(W(sk->BoneWorldPosition(bones[b.parent()])), W(sk->BoneWorldPosition(b)), 2, {0.47f, 0.67f, 1, 1});
      if (TrackEntry* t = sk->GetCurrent(0)) paint.Text(t->animationName(), p.x, p.y + 14, 11, {0.6f, 0.75f, 1, 1}, true, true);
      labelled = true;
    }
    if (auto* an = o.GetComponent<Animator>(); an && an->isActiveAndEnabled()) {
      paint.Text(an->GetCurrentStateName(), p.x, p.y + 26, 11, {1, 0.86f, 0.47f, 1}, true, true);
      labelled = true;
    }
    // Objects with nothing to show stay unnamed, so the view is not covered with the labels of
    // empty parents.
    if (labelled || o.GetComponent<Renderer>()) paint.Text(o.name, p.x, p.y, 12, {0.92f, 0.92f, 0.92f, 1}, true, true);
    for (size_t i = 0; i < o.children().size(); ++i) DrawDebug(*o.children()[i]);
  }

  // ---------------- the UI ----------------

  void DrawUi(World& world) {
    UI& ui = world.Get<UI>();
    for (const UIElementView& e : ui.Elements()) {
      if (e.clipped) {
        SDL_Rect clip{int(e.clip.x), int(e.clip.y), int(e.clip.width), int(e.clip.height)};
        // The clip applies to everything drawn until it is lifted again at the end of this
        // element, so no step in between may skip that part.
        SDL_RenderSetClipRect(renderer, &clip);
      }
      const Rect& r = e.bounds;
      float s = e.pixelScale;
      bool control = e.button || e.toggle || e.inputField;
      if (e.image) {
        Rgba c = Of(e.image->color);
        // The fill type is tested before anything else, so a filled image is drawn as a gauge even
        // when it sits on a button.
        if (e.image->type == UIImage::Type::Filled) {
          DrawFilled(*e.image, r, c, s);
        } else if (control) {
          // Only a button can look disabled here; toggles and input fields are drawn as active.
          bool on = e.button ? e.button->interactable() : true;
          float rad = std::min(r.width, r.height) * 0.16f;
          Rgba face = on ? c : c.Scaled(0.6f).WithAlpha(c.a * 0.8f);
          paint.RoundRect(r.x + 1, r.y + 3 * s, r.width, r.height, rad, {0, 0, 0, 0.45f * c.a});
          // Four layers make the face: a shadow set lower, the face itself at no less than 0.85
          // opacity, a pale sheen on the upper part, and the rim.
          paint.RoundRect(r.x, r.y, r.width, r.height, rad, face.WithAlpha(std::max(face.a, 0.85f)));
          paint.RoundRect(r.x + 2 * s, r.y + 2 * s, r.width - 4 * s, r.height * 0.45f, rad * 0.8f,
                          kWhite.WithAlpha(on ? 0.08f : 0.03f));
          paint.RoundRectOutline(r.x, r.y, r.width, r.height, rad, std::max(1.f, 1.5f * s),
                                 on ? Rgba{0.75f, 0.82f, 0.95f, 0.9f} : Rgba{0.45f, 0.47f, 0.52f, 0.7f});
        } else if (e.image->spriteName() == "ui_panel") {
          // A panel or a group frame: rounded, with a faint rim.
          float rad = std::min({r.width, r.height, 400.f}) * 0.06f;
          // The corner radius is 0.06 of the shorter side, counted up to 400 pixels, so it never
          // exceeds 24.
          paint.RoundRect(r.x, r.y, r.width, r.height, rad, c);
          paint.RoundRectOutline(r.x, r.y, r.width, r.height, rad, std::max(1.f, 1.5f * s), kWhite.WithAlpha(0.12f * c.a));
        } else if (e.image->spriteName() == "ui_star" || e.image->spriteName() == "ui_stars") {
          // Stars: one in the rectangle, or a row of them across it.
          int count = e.image->spriteName() == "ui_star" ? 1 : std::max(1, int(std::lround(r.width / (r.height * 1.5f))));
          // The count comes from the shape: 300 by 60 gives 300 / 90, rounded to 3 stars in cells
          // of 100, with a radius of 30 set by the height.
          float cell = r.width / count, rad = std::min(cell, r.height) / 2;
          for (int k = 0; k < count; ++k) {
            Vec2 mid{r.x + cell * (k + 0.5f), r.y + r.height / 2};
            paint.Star(mid, rad + 1.5f * s, kInk.WithAlpha(c.a));
            paint.Star(mid, rad, c);
          }
        } else if (e.image->spriteName().substr(0, 8) == "ui_round") {
          // A round piece (the pad and its knob).
          Vec2 mid{r.x + r.width / 2, r.y + r.height / 2};
          paint.Ellipse(mid, r.width / 2, r.height / 2, c);
          paint.Sector(mid, std::min(r.width, r.height) / 2 - 2 * s, std::min(r.width, r.height) / 2, 0,
                       2 * Mathf::PI, kWhite.WithAlpha(std::min(1.f, c.a * 2)));
        } else {
          paint.Rect(r.x, r.y, r.width, r.height, c);
        }
        if (debug && !e.image->spriteName().empty() && r.width > 30 && r.height > 14 && !e.text)
          paint.Text(std::string(e.image->spriteName()), r.x + 3, r.y + 2, std::max(8, int(9 * s)), {0.1f, 0.1f, 0.1f, 0.7f});
      } else if (control) {
        paint.RoundRectOutline(r.x, r.y, r.width, r.height, 6 * s, std::max(1.f, 1.5f * s), {0.75f, 0.82f, 0.95f, 0.9f});
      }
      if (e.slider) {
        float t = e.slider->maxValue() > e.slider->minValue()
                      ? (e.slider->value() - e.slider->minValue()) / (e.slider->maxValue() - e.slider->minValue())
                      : 0;
        paint.Rect(r.x, r.y + r.height * 0.35f, r.width, r.height * 0.3f, {0, 0, 0, 0.5f});
        // A slider whose limits are equal shows as empty instead of dividing by zero, and a value
        // outside its limits is held to the track.
        paint.Rect(r.x, r.y + r.height * 0.35f, r.width * std::clamp(t, 0.f, 1.f), r.height * 0.3f, {0.35f, 0.78f, 1, 1});
      }
      if (e.text) DrawUiText(*e.text, r, s);
      if (e.inputField) {
        paint.Rect(r.x, r.y, r.width, r.height, {0, 0, 0, 0.35f});
        paint.Text(e.inputField->text(), r.x + 6 * s, r.y + r.height / 2 - 9 * s, std::max(8, int(16 * s)), kWhite);
      }
      if (e.clipped) SDL_RenderSetClipRect(renderer, nullptr);
    }
  }

  void DrawFilled(const UIImage& image, const Rect& r, Rgba c, float s) {
    float f = image.fillAmount();
    switch (image.fillMethod) {
      case UIImage::FillMethod::Horizontal:
      case UIImage::FillMethod::Vertical: {
        // The bar's track, then its fill.
        paint.Rect(r.x - s, r.y - s, r.width + 2 * s, r.height + 2 * s, {0, 0, 0, 0.55f * c.a});
        paint.Rect(r.x, r.y, r.width, r.height, c.Scaled(0.25f).WithAlpha(0.6f * c.a));
        if (image.fillMethod == UIImage::FillMethod::Horizontal) {
          float w = r.width * f;
          // Origin 1 anchors the fill at the right edge: 200 wide and a quarter full, it covers
          // the last 50 pixels. Other values fill from the left.
          float x = image.fillOrigin == 1 ? r.x + r.width - w : r.x;
          paint.Rect(x, r.y, w, r.height, c);
          paint.Rect(x, r.y, w, r.height * 0.35f, c.Mix(kWhite, 0.3f));
        } else {
          float h = r.height * f;
          // Anchored at the bottom, so the bar grows upward.
          paint.Rect(r.x, r.y + r.height - h, r.width, h, c);
        }
        break;
      }
      default:
        // The remaining fill methods are shown as a pie, as large as the rectangle's shorter side
        // allows.
        paint.Pie({r.x + r.width / 2, r.y + r.height / 2}, std::min(r.width, r.height) / 2, f, c);
        break;
    }
  }

  void DrawUiText(const Text& text, const Rect& r, float s) {
    std::string str = text.PlainText();
    int size = std::max(8, int(text.fontSize * s));
    Rgba c = Of(text.color);
    size_t start = 0;
    int lines = 1 + static_cast<int>(std::count(str.begin(), str.end(), '\n'));
    // Centres the block of lines on the rectangle. Three lines of size 20 are 23 pixels apart, so
    // the first sits 2 * 20 * 0.575 = 23 above the middle and the last 23 below it.
    float y0 = r.y + r.height / 2 - (lines - 1) * size * 0.575f;
    int line = 0;
    while (start <= str.size()) {
      size_t nl = str.find('\n', start);
      std::string part = str.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      // Small text goes without a shadow, which at those sizes would blur the letters.
      paint.Text(part, r.x + r.width / 2, y0 + line * size * 1.15f, size, c, true, size >= 14);
      if (nl == std::string::npos) break;
      start = nl + 1;
      ++line;
    }
  }
};

WindowView::WindowView() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because destroying the unique_ptr needs the full type.
WindowView::~WindowView() = default;

// On failure error_ keeps SDL's message, and whatever was already created stays in impl_ and is
// destroyed along with it.
bool WindowView::Open(int width, int height) {
  impl_->window = SDL_CreateWindow("Brawler", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE);
  if (!impl_->window) {
    error_ = SDL_GetError();
    return false;
  }
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to drawing in software where no accelerated renderer is available.
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    error_ = SDL_GetError();
    return false;
  }
  // Without blending SDL would write fills with their alpha ignored, and the shadows, fades and
  // sheens would come out opaque.
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  impl_->paint.Attach(impl_->renderer);
  return true;
}

void WindowView::SetDebugView(bool on) { impl_->debug = on; }
bool WindowView::debugView() const { return impl_->debug; }

// Sizes are in window units (what mouse events use); on a high-DPI screen the renderer is scaled.
int WindowView::width() const {
  int w = 0, h = 0;
  // Before a window exists the size is reported as 0.
  if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
  return w;
}
int WindowView::height() const {
  int w = 0, h = 0;
  if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
  return h;
}

// Returns false for the quit event alone, which is the caller's sign to stop; unknown events are
// ignored and return true.
bool WindowView::HandleEvent(const SDL_Event& e, World& world) {
  UI& ui = world.Get<UI>();
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats sent while a key is held are dropped, so one press injects one key-down, and a
      // held backspace removes just one character.
      if (!e.key.repeat) {
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3) impl_->debug = !impl_->debug;
        KeyCode k = KeyFromSdl(e.key.keysym.sym);
        if (k != KeyCode::None) Input::Inject(k, e.type == SDL_KEYDOWN);
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) ui.Backspace();
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_RETURN) ui.Submit();
      }
      break;
    case SDL_TEXTINPUT:
      // Typed characters come from SDL's text events and not from key codes, so the keyboard
      // layout and accents are respected.
      ui.TypeText(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) ui.PointerDown({float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      // Motion matters to the UI only during a press, as a drag.
      if (ui.IsPointerDown()) ui.PointerDrag({float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) ui.PointerUp({float(e.button.x), float(e.button.y)});
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        world.Get<InputSystem>().ReleaseAll();  // keys let go while away must not stay held
        world.NotifyFocus(false);
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.NotifyFocus(true);
      break;
    default:
      break;
  }
  return true;
}

void WindowView::Draw(World& world) {
  Impl& m = *impl_;
  // Raised before any drawing, since the memories compare their `seen` with the number of the
  // frame in progress.
  ++m.drawn;
  // Runs before the first text of the frame, because it may destroy cached textures.
  m.paint.NextFrame();
  m.now = Time::time();
  int w = width(), h = height();
  int ow = w, oh = h;
  SDL_GetRendererOutputSize(m.renderer, &ow, &oh);
  // Lets the rest of the code work in window units: a window 1280 wide with an output of 2560 gets
  // a scale of 2. A minimised window may report 0, hence the test.
  if (w > 0 && h > 0) SDL_RenderSetScale(m.renderer, float(ow) / w, float(oh) / h);
  // The UI needs the present size before DrawUi asks for its elements.
  world.Get<UI>().SetScreenSize(w, h);
  m.fit = std::min(w / Camera::kDesignWidth, h / Camera::kDesignHeight);
  Camera* cam = Camera::main();
  m.frame = ViewFrame::Of(cam, w, h);
  m.viewWidth = w;

  m.DrawBackdrop(w, h);
  m.DrawWorld(world, w, h);
  if (m.debug)
    for (size_t i = 0; i < world.roots().size(); ++i) m.DrawDebug(*world.roots()[i]);
  m.DrawUi(world);
  if (m.debug) m.paint.Text("debug view (F3)", 8, h - 20.f, 12, {1, 0.86f, 0.47f, 1}, false, true);
  // Painted last so that the notice covers the game and the UI alike.
  if (!m.notice.empty()) {
    m.paint.Rect(0, 0, float(w), 30, {0.55f, 0.08f, 0.08f, 0.92f});
    m.paint.Text(m.notice, w / 2.f, 15, 14, {1, 1, 1, 1}, true, true);
  }
  SDL_RenderPresent(m.renderer);
}

void WindowView::SetNotice(std::string text) { impl_->notice = std::move(text); }

bool WindowView::Screenshot(const std::string& path, std::string* error) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  Image img;
  img.width = w;
  img.height = h;
  // Four bytes per pixel; widening w first makes the product a size_t and keeps a large image from
  // overflowing an int.
  img.rgba.resize(size_t(w) * h * 4);
  // On a little-endian machine this format lies in memory as red, green, blue, alpha, the order
  // the image's buffer is named for. Rows are packed, so the pitch is w * 4.
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), w * 4) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  return WritePng(path, img, error);
}

}  // namespace engine
