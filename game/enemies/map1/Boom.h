#pragma once
// The map-1 thrower's bomb, kept in the battle maths' ring of six. Each time it is shown it is
// launched once on a lob that ends where the hero stood at that moment (it does not follow the hero
// afterwards); on touching the ground, or the hero, it bursts: the ring's explosion at its place with
// its damage, and the bomb goes back to its ring, once per throw.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class Boom : public engine::Behaviour {
 public:
  /// The launch: arch 0.5 between the short and the long flight.
  static constexpr float kArch = 0.5f;
  engine::Ref<engine::Rigidbody2D> rb;
  /// Damage of its explosion; set by the ring.
  float dmg = 0;
  /// Its spin; optional.
  engine::Ref<engine::Animator> anim;
  /// Where the launch aimed (the hero's position at the throw).
  engine::Vec2 target;

  void OnCreate() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// The burst: the explosion at its place, then back to the ring.
  void DelayEx();

 private:
  bool burst_ = false;
};

}  // namespace game
