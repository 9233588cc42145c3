/*
 * Works out UI rectangles from anchors, pivot and size delta, and converts points between the
 * world and the canvas. No rectangle is stored: each one is computed from its parent's, climbing
 * until a root canvas or a parent that is not UI ends the chain. The Transform holds only the
 * pivot's place, so anchored positions are derived from it and written back to it. Changes of
 * size, anchors or pivot raise one shared counter.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

Rect Rect::Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Spans 0..10 and 20..30 give x0 = 20 and x1 = 10; without this test the width would be -10.
  // Rectangles that only touch pass on and get zero width or height below.
  if (x1 < x0 || y1 < y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
// The canvas's own origin is its centre, so its rectangle runs from -640 to 640 and from -360 to
// 360.
constexpr Rect kCanvasRect{-Canvas::kDesignWidth / 2, -Canvas::kDesignHeight / 2, Canvas::kDesignWidth,
                           Canvas::kDesignHeight};
}

Rect RectTransform::RectOf(const GameObject& obj) {
  if (const Canvas* c = obj.GetComponent<Canvas>(); c && c->isRootCanvas()) return kCanvasRect;
  if (const RectTransform* rt = obj.GetComponent<RectTransform>()) return rt->rect();
  return {-50, -50, 100, 100};
}

Rect RectTransform::ParentRectOf(const GameObject& obj) {
  const GameObject* p = obj.parent();
  if (!p) return {};
  if (const Canvas* c = p->GetComponent<Canvas>(); c && c->isRootCanvas()) return kCanvasRect;
  if (const RectTransform* rt = p->GetComponent<RectTransform>()) return rt->rect();
  return {};
}

Rect RectTransform::rect() const {
  if (const Canvas* c = GetComponent<Canvas>(); c && c->isRootCanvas()) return kCanvasRect;
  Rect parent = ParentRectOf(gameObject());
  // With a parent 400 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 400 *
  // 0.5 + 20 = 220; a pivot of 0.5 then puts the left edge at -110.
  float w = parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vec2 RectTransform::AnchorReference() const {
  Rect parent = ParentRectOf(gameObject());
  // The pivot picks the point between the two anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4
  // of the parent's width.
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {parent.x + parent.width * a.x, parent.y + parent.height * a.y};
}

Vec2 RectTransform::anchoredPosition() const {
  Vec3 p = transform().localPosition();
  Vec2 ref = AnchorReference();
  return {p.x - ref.x, p.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  Vec2 ref = AnchorReference();
  Vec3 p = transform().localPosition();
  transform().SetLocalPosition({ref.x + v.x, ref.y + v.y, p.z});
}

void RectTransform::SetSizeDelta(Vec2 s) {
  // An equal size must not raise the counter, or layouts would see a change where there is none.
  if (sizeDelta_ == s) return;
  sizeDelta_ = s;
  ++changes_;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Read before the anchors change, because the reference point depends on them; writing it back
  // afterwards moves the Transform instead of the anchored position.
  Vec2 ap = anchoredPosition();
  if (!(anchorMin_ == min && anchorMax_ == max)) ++changes_;
  anchorMin_ = min;
  anchorMax_ = max;
  SetAnchoredPosition(ap);
}

void RectTransform::SetPivot(Vec2 p) {
  // With separate anchors the reference point depends on the pivot too, so the same read, change
  // and write back order applies.
  Vec2 ap = anchoredPosition();
  if (!(pivot_ == p)) ++changes_;
  pivot_ = p;
  SetAnchoredPosition(ap);
}

void RectTransform::SetSize(Vec2 size) {
  Rect parent = ParentRectOf(gameObject());
  // The inverse of the size formula in rect(): the part the anchors stretch is taken off, and the
  // rest becomes the delta.
  SetSizeDelta({size.x - parent.width * (anchorMax_.x - anchorMin_.x),
                size.y - parent.height * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.x, r.y, 0});
  out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
  out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

// ---------------- Canvas ----------------

bool Canvas::isRootCanvas() const {
  for (const GameObject* o = gameObject().parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::RootOf(const GameObject& obj) {
  Canvas* found = nullptr;
  // The walk does not stop at the first canvas, so the last one found, the outermost, wins.
  for (const GameObject* o = &obj; o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

Vec2 Canvas::WorldToCanvas(Vec3 world) const {
  // Moves the origin from the canvas's centre to its lower-left corner: local (0, 0) becomes (640,
  // 360).
  Vec3 local = transform().InverseTransformPoint(world);
  return {local.x + kDesignWidth / 2, local.y + kDesignHeight / 2};
}

Vec3 Canvas::CanvasToWorld(Vec2 canvas) const {
  return transform().TransformPoint({canvas.x - kDesignWidth / 2, canvas.y - kDesignHeight / 2, 0});
}

}  // namespace engine
