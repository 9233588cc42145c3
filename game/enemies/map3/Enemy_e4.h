#pragma once
// Enemy_e4, the map-3 charging pop-up (pool tag "EnemyE4", table DE4). It enters in one of two ways,
// chosen by the wave director right after showing it: popping up out of the ground near the camera's
// centre with a short strike (AppearUp, `typeAppear` 0), or standing at a side spawn point and at
// once winding up and charging across the screen (EnemyAppear, `typeAppear` 1). In the fight it swings
// a two-part blow in reach, and from more than 6 units away it winds up and charges across the screen
// with its gore box, until the edge of the view or until the hero's body meets its charge box
// ("HulkE4", three levels below the root), which ends the charge (DisHulk).
//
// Per life: enabling puts back the blocking box, switches the body box off until the entry's 0.1 s
// and stands the skeleton in `idle`. A walk-in that finds the hero in reach before its charge moves
// ends its walk-in and fights.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/enemies/map3/EnemyMap3.h"

namespace game {

class Enemy_e4 : public EnemyMap3 {
 public:
  /// 1 while a walk-in entry has not ended its first charge, else 0.
  int typeAppear = 0;
  /// The body box the hero's blows meet; the enemy only ever switches it on.
  engine::Ref<engine::BoxCollider2D> boxEnemy;
  std::string idle, walk, appear, start_runAt, run_at, stop_runAt, at_normal, die;
  engine::Ref<TriggerAttackEnemy> boxAt_1_1, boxAt_1_2, boxAt_appear, box_gore;

  void SetData(int indexLevel) override;
  /// The pop-up entry.
  void AppearUp();
  /// The walk-in entry: stands in idle.
  void EnemyAppear();
  /// Ends a charge: the hero's body met the charge box.
  void DisHulk();
  using EnemyScript::Die;
  void Die() override;

  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Sequence DellayBoxAppear();
  engine::Sequence DellayAttackNormal();
  engine::Sequence BackIdle(float timer);
  engine::Sequence DellayAtBegin(float time);
  engine::Sequence DellayBackIdle(float time);

  std::vector<std::string> ClipNames() const override;
  const std::string& IdleClip() const override { return idle; }

  ENGINE_METHODS(Enemy_e4, EnemyMap3, ENGINE_METHOD(AppearUp), ENGINE_METHOD(EnemyAppear),
                 ENGINE_METHOD(DisHulk), ENGINE_METHOD(DellayBoxAppear), ENGINE_METHOD(DellayAttackNormal),
                 ENGINE_METHOD(BackIdle), ENGINE_METHOD(DellayAtBegin), ENGINE_METHOD(DellayBackIdle))

 protected:
  const std::string& FullHitClip() const override { return walk; }

 private:
  void RaycastEnemy();
  void MoveEne();
  /// The charge ends where it runs (only while `run_at` plays).
  void ChargeEnd();
  void Brake();

  float timeDellay = 0;
};

}  // namespace game
