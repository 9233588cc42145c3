/*
 * Wraps one Box2D body that is created on first need. EnsureBody builds it from the stored
 * settings and the transform, then registers it with Physics; the setters go through it, while the
 * getters fall back to the transform or to zero when there is no body. Box2D recomputes mass when
 * the type or the rotation lock changes, so those setters finish with ApplyMass to put the chosen
 * mass back.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <stdexcept>

#include "engine/physics/Physics.h"

namespace engine {

namespace {

b2BodyType ToBox2D(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (physics_) physics_->RemoveBody(*this);
}

b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  Physics& physics = world().Get<Physics>();
  // Box2D can't create bodies while its world is stepping, so this throws before any state has
  // changed.
  if (physics.b2_->IsLocked()) throw std::logic_error("a rigid body was created during the physics step");
  const Transform& t = transform();
  Vec3 p = t.position();
  b2BodyDef def;
  def.type = ToBox2D(type_);
  def.position = {p.x, p.y};
  def.angle = t.rotation() * Mathf::Deg2Rad;
  def.enabled = false;  // simulated from its first enable on
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation();
  // Leads from the Box2D body back to this component; whoever reads it must cast to Rigidbody2D
  // exactly.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics.b2_->CreateBody(&def);
  physics_ = &physics;
  // The body starts where the transform is, so the pair is recorded as already in step.
  syncedVersion_ = t.version();
  syncedPosition_ = {p.x, p.y};
  syncedAngle_ = def.angle;
  ApplyMass();
  physics.AddBody(*this);
  return body_;
}

b2Body* Rigidbody2D::body() { return EnsureBody(); }

void Rigidbody2D::ApplyMass() {
  // Box2D gives mass only to dynamic bodies. For the other types mass_ just waits until
  // SetBodyType makes the body dynamic.
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Box2D derives mass and inertia from the solid fixtures (density 1); keep their centre and
  // the shape of the inertia, scaled to the mass this body was given.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  float centerSq = b2Dot(md.center, md.center);
  // Box2D reports inertia about the body origin, so the offset term is removed before scaling and
  // added back after. With fixture mass 4, I 6 and centerSq 1, the central inertia is 2; for mass_
  // 2 it scales to 1 and md.I becomes 3. Without solid fixtures it stays 0.
  float inertiaAtCenter = md.I - md.mass * centerSq;
  float scaled = md.mass > 0 && inertiaAtCenter > 0 ? inertiaAtCenter * (mass_ / md.mass) : 0;
  md.mass = mass_;
  md.I = scaled > 0 ? scaled + mass_ * centerSq : 0;
  body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == type_ && body_) return;
  type_ = type;
  // A body created here already has the new type, because type_ was set first.
  EnsureBody();
  physics_->BodyTypeChanged(*this);
  body_->SetType(ToBox2D(type));
  ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return {};
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) { EnsureBody()->SetLinearVelocity({v.x, v.y}); }

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : 0.f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  // A rotation lock stops torques but not a spin set directly, hence the forced zero.
  EnsureBody()->SetAngularVelocity(freezeRotation() ? 0.f : degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  EnsureBody()->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negation so that NaN is rejected too.
  if (!(mass > 0) || !std::isfinite(mass))
    throw std::invalid_argument("Rigidbody2D mass must be positive, got " + std::to_string(mass));
  mass_ = mass;
  EnsureBody();
  ApplyMass();
}

void Rigidbody2D::SetConstraints(int flags) {
  constraints_ = flags & kFreezeAll;
  EnsureBody()->SetFixedRotation(freezeRotation());
  ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // Leaves the position flags alone: 3 becomes 7 when freezing, and 7 goes back to 3.
  SetConstraints(freeze ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation));
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  b2Body* b = EnsureBody();
  if (mode == ForceMode2D::Impulse) {
    b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    b->ApplyForceToCenter({force.x, force.y}, true);
  }
}

void Rigidbody2D::Sleep() { EnsureBody()->SetAwake(false); }

void Rigidbody2D::WakeUp() { EnsureBody()->SetAwake(true); }

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform().rotation();
}

void Rigidbody2D::OnCreate() { EnsureBody(); }

void Rigidbody2D::OnEnable() {
  EnsureBody();
  physics_->BodyEnabled(*this, true);
}

void Rigidbody2D::OnDisable() {
  // Doesn't call EnsureBody, so disabling never creates a body.
  if (physics_ && body_) physics_->BodyEnabled(*this, false);
}

void Rigidbody2D::OnDestroy() {
  if (physics_) physics_->RemoveBody(*this);
}

}  // namespace engine
