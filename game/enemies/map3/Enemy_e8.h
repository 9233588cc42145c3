#pragma once
// Enemy_e8, the map-3 charging brawler (pool tag "EnemyE8", table DE8). It walks at the hero; with
// the hero between 6.5 and 8 units away (both excluded) it winds up (`startRun`) and runs at twice
// its walking speed, and reaching the hero while running it strikes (`at_normal2` with the first
// hit box). In reach it swings `at_normal1` or `at_normal2` at even odds, each hit box live in the
// second half of its clip. While it runs the sight line is not cast, so a run keeps the sight it
// began with. Its flinch clip is "hit".
//
// Per life: enabling stands it in `idle` with its body box and blocking box on (the survival entry
// calls no EnemyAppear, and a death leaves the blocking box off and the death clip on track 0, in
// which it would never walk again).
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/enemies/map3/EnemyMap3.h"

namespace game {

class Enemy_e8 : public EnemyMap3 {
 public:
  std::string idle, walk, startRun, run, at_normal1, at_normal2, die1, die2;
  /// The body box the hero's blows meet.
  engine::Ref<engine::BoxCollider2D> boxEnemy;
  engine::Ref<TriggerAttackEnemy> damageAt_normal1, damageAt_normal2;
  /// The distance to the hero at the loop's last decision.
  float distanceAtk = 0;

  void SetData(int indexLevel) override;
  /// The campaign entry: stands, takes blows and blocks the hero.
  void EnemyAppear();
  using EnemyScript::Die;
  void Die() override;

  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Sequence DellayAttack();
  engine::Sequence DellayAttackRun();

  std::vector<std::string> ClipNames() const override;
  const std::string& IdleClip() const override { return idle; }

  ENGINE_METHODS(Enemy_e8, EnemyMap3, ENGINE_METHOD(EnemyAppear), ENGINE_METHOD(DellayAttack),
                 ENGINE_METHOD(DellayAttackRun))

 protected:
  const std::string& FullHitClip() const override { return walk; }

 private:
  void RaycastEnemy();
  void MoveEne();

  float timeAnim = 0;
};

}  // namespace game
