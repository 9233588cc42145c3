#pragma once
// Colliders: box, circle and capsule shapes on any object of a hierarchy, solid or trigger.
//
// A collider takes part in contacts and queries while it is enabled on a shown object. It attaches
// to the nearest Rigidbody2D on its object or an ancestor; without one it gets a static body of its
// own that follows its object's transform. Its shape follows its object's transform (position,
// rotation and scale) relative to that body.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics;
class Rigidbody2D;

/// A collider's shape in world units, as it is simulated now; for drawing, dumps and tests.
struct ColliderShape {
  enum class Kind { Box, Circle, Capsule };
  Kind kind = Kind::Box;
  /// Box: the four corners, in the order of the local corners (-,-), (+,-), (+,+), (-,+).
  std::array<Vec2, 4> corners{};
  /// Circle: the centre. Capsule: the centre of the whole capsule.
  Vec2 center;
  /// Circle and capsule: the radius of the round parts.
  float radius = 0;
  /// Capsule: the ends of its core segment (equal when the capsule is a circle).
  Vec2 a, b;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

/// The base of every collider; the game names it Collider2D as well.
class Collider : public Behaviour {
 public:
  ~Collider() override;

  /// Centre of the shape in the object's local space.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  /// A trigger reports overlaps (enter, stay, exit) and is never pushed; a solid collider collides.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  /// Friction against other solid colliders (0.4 unless set; 0 slides freely).
  float friction() const { return friction_; }
  void SetFriction(float friction);

  /// The rigid body this collider moves with, or nullptr for a collider with a static body of its own.
  Rigidbody2D* attachedRigidbody() const;
  /// True while it takes part in contacts and queries: enabled, shown, and on a simulated body.
  bool inWorld() const;
  /// The shape in world space, computed from the transforms now (also for a collider out of the world).
  ColliderShape worldShape() const;
  /// Whether the point is inside the simulated shape (false out of the world).
  bool OverlapPoint(Vec2 point) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider() { chain_.reserve(16); }  // room for its ancestors, made with the object
  /// Computes the world shape from the object's transform and the collider's own parameters.
  virtual ColliderShape ComputeShape() const = 0;
  /// Tells the physics that a parameter of the shape changed.
  void ShapeChanged();

 private:
  friend class Physics;
  friend class Rigidbody2D;

  Vec2 offset_;
  bool isTrigger_ = false;

  // Kept by Physics.
  Physics* physics_ = nullptr;
  Rigidbody2D* attached_ = nullptr;  // the body's component, or nullptr with ownBody_
  b2Body* body_ = nullptr;           // the Box2D body the fixtures are on
  b2Body* ownBody_ = nullptr;        // a static body of its own when no rigid body is found
  std::array<b2Fixture*, 3> fixtures_{};
  int fixtureCount_ = 0;
  float friction_ = 0.4f;
  uint64_t serial_ = 0;  // activation number; 0 while out of the world; pair identity
  uint64_t paramsVersion_ = 1;
  uint64_t builtParams_ = 0;
  uint64_t builtRelVersion_ = 0;
  Vec3 builtScale_;
  uint64_t ownSynced_ = 0;                // transform version the own body was placed at
  uint64_t shapeSynced_ = 0;              // transform version its shapes were last checked at
  std::vector<const GameObject*> chain_;  // object and ancestors at the last attachment
  uint64_t attachGeneration_ = 0;
  int filterLayer_ = 0;
  uint64_t filterGeneration_ = 0;
  bool filterTrigger_ = false;
};
using Collider2D = Collider;

class BoxCollider2D : public Collider {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size, Vec2 offset = {}, bool trigger = false);
  /// Width and height in the object's local units.
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  ColliderShape ComputeShape() const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius, Vec2 offset = {}, bool trigger = false);
  /// Radius in the object's local units (scaled by the larger of the object's two scales).
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  ColliderShape ComputeShape() const override;

 private:
  float radius_ = 0.5f;
};

/// Two half circles joined by a box: `size` is the whole width and height; along `direction` the
/// ends are round. A capsule whose length does not exceed its width is a circle.
class CapsuleCollider2D : public Collider {
 public:
  CapsuleCollider2D() = default;
  explicit CapsuleCollider2D(Vec2 size, CapsuleDirection2D direction = CapsuleDirection2D::Vertical,
                             Vec2 offset = {}, bool trigger = false);
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

 protected:
  ColliderShape ComputeShape() const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

/// A solid contact that began this physics step, as one side sees it.
struct Collision {
  /// The other side's collider.
  Collider* collider = nullptr;
  /// This side's collider.
  Collider* otherCollider = nullptr;
  /// The other side's rigid body, or nullptr for a static collider.
  Rigidbody2D* rigidbody = nullptr;
  /// Contact points in world space (Box2D gives one or two).
  std::array<Vec2, 2> points{};
  int pointCount = 0;
  /// Unit normal pointing from the other collider toward this side.
  Vec2 normal;
  /// This side's velocity minus the other side's, at first touch.
  Vec2 relativeVelocity;

  /// The other collider's object (its tag, layer, components).
  GameObject& gameObject() const { return collider->gameObject(); }
  Transform& transform() const { return collider->transform(); }
};

}  // namespace engine
