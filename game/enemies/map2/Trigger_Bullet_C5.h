#pragma once
// The hit box of every tail bullet (fired by EnemyC4, EnemyC7, EnemyC5 and EnemyC9), on the second
// child of the bullet object. Showing or hiding it arms it. A contact with the hero while armed
// hides the bullet, disarms the box, bursts and hurts the hero once with `dmg` (the hero may reflect
// it onto `heathEnemy` when one is set; `isTuXa` marks it ranged); a projectile stopper
// ("DisWeapon") hides it without a burst; the ground hides it with a burst. The ring that fires a
// bullet writes its shooter's damage into `dmg` at every use.
#include "engine/core/GameObject.h"

namespace game {

class HeathEnemy;

class Trigger_Bullet_C5 : public engine::Behaviour {
 public:
  engine::Ref<HeathEnemy> heathEnemy;
  bool isAttacking = false;
  float dmg = 0;
  bool isTuXa = false;

  void OnEnable() override { isAttacking = true; }
  void OnDisable() override { isAttacking = true; }
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void HideBullet();
  void Burst();
};

}  // namespace game
