#pragma once
// The hit box of a thrown knife, on the knife's object.
#include "engine/core/GameObject.h"

namespace game {

class MoveForward;

/// The hit box of a thrown knife: hurts the hero once as a ranged hit, and the knife goes on any
/// contact with the hero or a projectile stopper ("DisWeapon").
class KnifeTrigger : public engine::Behaviour {
 public:
  bool isAttacking = false;
  engine::Ref<MoveForward> moveForward;

  void OnCreate() override;
  void OnEnable() override { isAttacking = true; }
  void OnDisable() override { isAttacking = false; }
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
