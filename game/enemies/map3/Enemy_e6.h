#pragma once
// Enemy_e6, the map-3 rocket trooper (pool tag "EnemyE6", table DE6). It enters popping up near the
// camera's centre with a strike (AppearUp, `typeAppear` 0 until the strike ends) or standing at a
// side spawn point (EnemyAppear, `typeAppear` 1), walks at the hero with no minimum distance, and
// fights: a melee blow when the hero is in reach and it has turned to it, and with the hero between
// 6.5 and 8 units away (both excluded) either a volley of three rockets (BulletEnemyE6) or a leap
// that carries it to where it lands, at even odds. Its flinch clip is "Hit".
//
// The leap: `targetJump` follows the skeleton's bone "target" (the leap clip carries it forward);
// the leap's hit box rides on it, and at the end of the leap the enemy stands where it is.
//
// Per life: enabling clears the dead and turned flags and a landing still due, and starts the loop.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/enemies/map3/EnemyMap3.h"

namespace game {

class Enemy_e6 : public EnemyMap3 {
 public:
  /// 0 while the pop-up entry runs, 1 once the enemy is ready to fight.
  int typeAppear = 0;
  /// The muzzle the rockets start from.
  engine::Ref<engine::GameObject> gunTip;
  /// The landing point of a leap (moved by the leap clip through the bone "target").
  engine::Ref<engine::GameObject> targetJump;
  std::string appear, idle, walk, attack_normal, attack_fly, startAt_bullet, at_bullet, die;
  /// The body box the hero's blows meet; off during the pop-up.
  engine::Ref<engine::BoxCollider2D> boxEnemy;
  /// The melee blow's hit box; its damage is also each rocket's.
  engine::Ref<TriggerAttackEnemy> damageAt_normal;
  engine::Ref<TriggerAttackEnemy> damageAt_fly, damageAt_appear;
  /// The distance to the hero at the loop's last decision (0 after a leap).
  float distanceAtk = 0;
  /// The landing point taken at the end of a leap.
  engine::Vec3 tarcrr;
  /// A leap has ended and the enemy is still to be moved to `tarcrr`.
  bool checkPosition = false;

  void SetData(int indexLevel) override;
  /// The pop-up entry.
  void AppearUp();
  /// The walk-in entry.
  void EnemyAppear();
  /// Fires one rocket from `gunTip` the way the skeleton faces (nothing when the pool has none).
  void InssRocket();
  using EnemyScript::Die;
  void Die() override;

  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Sequence DellayAttack();
  engine::Sequence AttackAppear(float timer);

  std::vector<std::string> ClipNames() const override;
  const std::string& IdleClip() const override { return idle; }

  ENGINE_METHODS(Enemy_e6, EnemyMap3, ENGINE_METHOD(AppearUp), ENGINE_METHOD(EnemyAppear),
                 ENGINE_METHOD(InssRocket), ENGINE_METHOD(DellayAttack), ENGINE_METHOD(AttackAppear))

 protected:
  const std::string& FullHitClip() const override { return walk; }

 private:
  void RaycastEnemy();
  void MoveEne();
  /// The clip is one during which the enemy neither looks nor walks.
  bool Busy() const;
  void FollowTarget();

  float timeAnim = 0;
};

}  // namespace game
