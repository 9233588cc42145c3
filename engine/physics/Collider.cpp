/*
 * Turns collider settings into world-space shapes and hands lifecycle changes to Physics. Enabling
 * enters the collider; disabling or destroying takes it out, which clears physics_. Shape setters
 * only store a value and raise a version, and Physics calls ComputeShape when it next
 * synchronises.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"

namespace engine {

// ---------------- Collider ----------------

Collider::~Collider() {
  // Physics keeps raw pointers to live colliders, so one deleted without leaving first must be
  // dropped from its lists here.
  if (physics_) physics_->Forget(*this);
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
  // An unchanged value returns early, since raising the version would cause a needless shape
  // update.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetFriction(float friction) {
  friction_ = friction;
  // Fixtures already built take it at once; contacts touching them mix it anew.
  for (int i = 0; i < fixtureCount_; ++i) fixtures_[i]->SetFriction(friction);
  if (fixtureCount_ > 0 && body_)
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) e->contact->ResetFriction();
}

void Collider::ShapeChanged() {
  ++paramsVersion_;
  // Makes the next query synchronise even when this frame has already done so.
  if (physics_) physics_->structureChanged_ = true;
}

Rigidbody2D* Collider::attachedRigidbody() const { return attached_; }

bool Collider::inWorld() const { return serial_ != 0 && body_ && body_->IsEnabled(); }

ColliderShape Collider::worldShape() const { return ComputeShape(); }

bool Collider::OverlapPoint(Vec2 point) const {
  if (!inWorld()) return false;
  for (int i = 0; i < fixtureCount_; ++i)
    if (fixtures_[i]->TestPoint({point.x, point.y})) return true;
  return false;
}

void Collider::OnEnable() { world().Get<Physics>().Enter(*this); }

void Collider::OnDisable() {
  if (physics_) physics_->Leave(*this);
}

void Collider::OnDestroy() {
  // Leave clears physics_, so after an OnDisable this does nothing and no exit is told twice.
  if (physics_) physics_->Leave(*this);
}

// ---------------- shapes ----------------

namespace {

float MaxAbs(Vec3 s) { return std::max(std::fabs(s.x), std::fabs(s.y)); }

// Gives the fallback for a vector too short to normalise, such as a capsule axis on an object
// scaled to zero.
Vec2 UnitOr(Vec2 v, Vec2 fallback) {
  float m = v.Magnitude();
  return m > 1e-9f ? v / m : fallback;
}

}  // namespace

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset, bool trigger) : size_(size) {
  SetOffset(offset);
  SetIsTrigger(trigger);
}

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider2D::ComputeShape() const {
  const Transform& t = transform();
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  // The sign of a size is ignored: (-2, 1) gives half extents 1 and 0.5.
  float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
  Vec2 o = offset();
  const Vec2 local[4] = {
      {o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}};
  for (int i = 0; i < 4; ++i) s.corners[i] = t.TransformPoint(local[i]);
  s.center = t.TransformPoint(o);
  return s;
}

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset, bool trigger) : radius_(radius) {
  SetOffset(offset);
  SetIsTrigger(trigger);
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderShape CircleCollider2D::ComputeShape() const {
  const Transform& t = transform();
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.center = t.TransformPoint(offset());
  // A circle stays round under uneven scale by taking the larger one: radius 0.5 at scale (2, -3)
  // becomes 1.5.
  s.radius = std::fabs(radius_) * MaxAbs(t.lossyScale());
  s.a = s.b = s.center;
  return s;
}

CapsuleCollider2D::CapsuleCollider2D(Vec2 size, CapsuleDirection2D direction, Vec2 offset, bool trigger)
    : size_(size), direction_(direction) {
  SetOffset(offset);
  SetIsTrigger(trigger);
}

void CapsuleCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  ShapeChanged();
}

ColliderShape CapsuleCollider2D::ComputeShape() const {
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  Vec2 o = offset();
  s.center = t.TransformPoint(o);
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  Vec2 axisLocal = vertical ? Vec2{0, 1} : Vec2{1, 0};
  // Transforming a second point one unit along the axis brings in the rotation; normalising
  // removes the scale, which width and height apply themselves.
  Vec2 axis = UnitOr(Vec2(t.TransformPoint(o + axisLocal)) - s.center, axisLocal);
  float width = std::fabs(size_.x) * std::fabs(scale.x);
  float height = std::fabs(size_.y) * std::fabs(scale.y);
  float length = vertical ? height : width;
  float thickness = vertical ? width : height;
  s.radius = thickness * 0.5f;
  // The round ends take up one radius each. Size 0.5 by 1, vertical, gives radius 0.25 and half
  // 0.25, so the tip lies 0.5 from the centre. When the thickness exceeds the length, half is 0
  // and both ends meet in one circle.
  float half = std::max(0.f, length * 0.5f - s.radius);
  s.a = s.center + axis * half;
  s.b = s.center - axis * half;
  // The box between the round ends, for drawing.
  Vec2 n{-axis.y * s.radius, axis.x * s.radius};
  s.corners = {s.b - n, s.a - n, s.a + n, s.b + n};
  return s;
}

}  // namespace engine
