#pragma once
// A rigid body: moves its object (and the colliders attached to it) under the physics.
//
// The Box2D body lives from the component's creation to its destruction and is simulated while
// the component is enabled on a shown object. Writing the object's transform teleports the body
// (its velocity is kept); after each physics step the body's position and rotation are written
// back to the transform.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Physics;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Bit flags of Rigidbody2D::constraints().
enum RigidbodyConstraints2D : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezePosition = 3,
  kFreezeRotation = 4,
  kFreezeAll = 7,
};

enum class ForceMode2D {
  /// A force in newtons, applied over the next physics step.
  Force,
  /// An impulse: the velocity changes at once by impulse / mass.
  Impulse,
};

class Rigidbody2D : public Behaviour {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(RigidbodyType2D type) : type_(type) {}
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  /// Switches the kind of body in place, keeping its colliders and contacts' identity. As in Box2D,
  /// a body made static stops; a kinematic one keeps its velocity and ignores gravity and forces.
  void SetBodyType(RigidbodyType2D type);

  /// Linear velocity in units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  /// Angular velocity in degrees per second (counter-clockwise).
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Multiplies the world's gravity for this body.
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Mass in kilograms (1 unless set); rotational inertia follows the solid colliders' shapes.
  float mass() const { return mass_; }
  void SetMass(float mass);
  /// RigidbodyConstraints2D flags.
  int constraints() const { return constraints_; }
  void SetConstraints(int flags);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) != 0; }
  void SetFreezeRotation(bool freeze);

  /// Adds a force or an impulse at the centre of mass (dynamic bodies only; others ignore it).
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  /// Puts the body to sleep (its velocity becomes 0) until something wakes it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }

  /// The body's position and rotation (degrees) as the physics holds them.
  Vec2 position() const;
  float rotation() const;

  /// The Box2D body (for benches and tests); created on first use.
  b2Body* body();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics;
  friend class Collider;
  b2Body* EnsureBody();
  void ApplyMass();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  int constraints_ = kConstraintsNone;

  // Kept by Physics.
  Physics* physics_ = nullptr;
  b2Body* body_ = nullptr;
  uint64_t syncedVersion_ = 0;  // the transform version the body was last placed at or written to
  Vec2 syncedPosition_;
  float syncedAngle_ = 0;  // radians
  Vec2 frozenPosition_;    // the position held by frozen axes during a step
};

}  // namespace engine
