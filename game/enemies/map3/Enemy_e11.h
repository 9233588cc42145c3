#pragma once
// Enemy_e11, the map-3 boss's summoned minion (pool tag "EnemyE11", table DE11, whatever the game
// mode): runs at the hero at 5 units a second, stops in reach and repeats one attack. It holds no
// spawn slot and its death does not count towards the wave (its summoner marks it `checkSlowDie`).
// No opening, no entry kinds, no reaction to hits. Its hit box `damageAt_normal1` is live from a
// third of `attack_normal` to its end.
//
// What a summoner does: take an "EnemyE11" from the pool, set its DieEnemy's `checkSlowDie`, place
// it, SetData("Mode" + 1), show it, then EnemyAppear().
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/enemies/map3/EnemyMap3.h"

namespace game {

class Enemy_e11 : public EnemyMap3 {
 public:
  std::string idle, run, attack_normal, die;
  engine::Ref<TriggerAttackEnemy> damageAt_normal1;
  /// The body box the hero's blows meet, switched on by EnemyAppear.
  engine::Ref<engine::BoxCollider2D> boxEnemy;

  void SetData(int indexLevel) override;
  /// The summoner's call right after showing it: stands, takes blows and blocks the hero.
  void EnemyAppear();
  using EnemyScript::Die;
  void Die() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  engine::Sequence DellayAttack();

  std::vector<std::string> ClipNames() const override { return {idle, run, attack_normal, die}; }
  const std::string& IdleClip() const override { return idle; }

  ENGINE_METHODS(Enemy_e11, EnemyMap3, ENGINE_METHOD(EnemyAppear), ENGINE_METHOD(DellayAttack))

 private:
  void RaycastEnemy();
  void MoveEne();

  float timeAnim = 0;
};

}  // namespace game
