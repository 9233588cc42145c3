/*
 * Moves a content rectangle within a viewport, by a normalized position or by a drag. Each
 * operation first measures both rectangles in the viewport's plane, works out an allowed shift
 * there, and applies it as a world move of the content. No scroll position is stored: it is read
 * back from where the content stands.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UI.h"

namespace engine {

const GameObject* ScrollRect::ViewportObject() const {
  if (RectTransform* v = viewport.get()) return &v->gameObject();
  return &gameObject();
}

bool ScrollRect::GetBounds(Bounds* out) const {
  RectTransform* c = content.get();
  if (!c) return false;
  const GameObject* vo = ViewportObject();
  out->view = RectTransform::RectOf(*vo);
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vec3& w : corners) {
    // Taking the corners through world space lets the content's own scale and rotation count; the
    // result is the box around them in the viewport's plane.
    Vec3 p = vo->transform().InverseTransformPoint(w);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  out->content = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

float ScrollRect::horizontalNormalizedPosition() const {
  Bounds b;
  if (!GetBounds(&b)) return 0;
  float hidden = b.content.width - b.view.width;
  if (hidden <= 0) return 0;
  // With a view from -200, 400 wide, and content from -500, 1000 wide, 600 units are hidden and
  // the position is 300 / 600 = 0.5.
  return std::clamp((b.view.x - b.content.x) / hidden, 0.f, 1.f);
}

float ScrollRect::verticalNormalizedPosition() const {
  Bounds b;
  if (!GetBounds(&b)) return 0;
  float hidden = b.content.height - b.view.height;
  if (hidden <= 0) return 0;
  return std::clamp((b.view.y - b.content.y) / hidden, 0.f, 1.f);
}

void ScrollRect::MoveContent(float dx, float dy) {
  RectTransform* c = content.get();
  if (!c || (dx == 0 && dy == 0)) return;
  const Transform& vt = ViewportObject()->transform();
  // Subtracting the transformed origin drops the viewport's position and leaves its scale and
  // rotation, turning a local shift into a world one.
  Vec3 d = vt.TransformPoint({dx, dy, 0}) - vt.TransformPoint({0, 0, 0});
  c->transform().SetPosition(c->transform().position() + d);
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
  Bounds b;
  if (!GetBounds(&b)) return;
  float hidden = b.content.width - b.view.width;
  if (hidden <= 0 || std::isnan(t)) return;
  t = std::clamp(t, 0.f, 1.f);
  // Solves the getter's formula for the content's left edge: view at -200, 600 hidden and t = 0.5
  // put it at -500.
  MoveContent((b.view.x - t * hidden) - b.content.x, 0);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
  Bounds b;
  if (!GetBounds(&b)) return;
  float hidden = b.content.height - b.view.height;
  if (hidden <= 0 || std::isnan(t)) return;
  t = std::clamp(t, 0.f, 1.f);
  MoveContent(0, (b.view.y - t * hidden) - b.content.y);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  const GameObject* vo = ViewportObject();
  auto* vrt = vo->GetComponent<RectTransform>();
  // Both pointer positions are mapped into the viewport's plane, so the content keeps up with the
  // pointer at any screen scale.
  Vec2 now, before;
  if (!vrt || !ScreenPointToLocalPointInRectangle(*vrt, e.position, &now) ||
      !ScreenPointToLocalPointInRectangle(*vrt, e.position - e.delta, &before))
    return;
  Bounds b;
  if (!GetBounds(&b)) return;
  // Move with the pointer, but never past the ends of the content.
  float dx = 0, dy = 0;
  if (horizontal) {
    float hidden = std::max(0.f, b.content.width - b.view.width);
    float minX = b.view.x - hidden, maxX = b.view.x;
    // The left edge may lie from view.x - hidden to view.x. When nothing is hidden both limits are
    // view.x, so a drag lines the content up with the viewport's left edge.
    dx = std::clamp(b.content.x + (now.x - before.x), minX, maxX) - b.content.x;
  }
  if (vertical) {
    float hidden = std::max(0.f, b.content.height - b.view.height);
    float minY = b.view.y - hidden, maxY = b.view.y;
    dy = std::clamp(b.content.y + (now.y - before.y), minY, maxY) - b.content.y;
  }
  MoveContent(dx, dy);
}

}  // namespace engine
