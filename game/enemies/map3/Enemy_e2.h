#pragma once
// Enemy_e2, the map-3 shooter-leaper (pool tag "EnemyE2", table DE2). Sent by the wave director
// (`typeAppear` 1) it runs in to 6 units from the camera's centre on its side and opens with three
// shots (BulletEnemy15); summoned by Enemy_e1 (`typeAppear` 0) it waits half a second at the edge
// of the screen and leaps onto the hero. Then it fights: in reach it strikes (80 %) or leaps across
// the hero (20 %). It has no hit clip: a hit pushes it back for 0.1 s.
//
// Per life: enabling clears the opening and the knock-back; a summoned appearance frees no slot at
// its death (it took none). An entry that finds the hero already in reach opens where it stands.
#include <string>
#include <vector>

#include "game/enemies/map3/EnemyMap3.h"

namespace game {

class Enemy_e2 : public EnemyMap3 {
 public:
  /// 1: sent by the wave director, or settled (it moves only while non-zero); 0: summoned entry.
  int typeAppear = 0;
  /// 0 until the opening (three shots or the summoned leap) has ended, then 1.
  int begin = 0;
  /// The hero's transform, taken at the start of each leap.
  engine::Ref<engine::GameObject> targetHero;
  /// The muzzle point the shots start from.
  engine::Ref<engine::GameObject> targetBullet;
  std::string idle, run, at1, at2, at3, die;
  /// The melee hit box; its damage is also each shot's.
  engine::Ref<TriggerAttackEnemy> damage1;
  /// The leap's hit box.
  engine::Ref<TriggerAttackEnemy> damage2;

  void SetData(int indexLevel) override;
  using EnemyScript::Die;
  void Die() override;
  /// Fires one shot from `targetBullet` the way the enemy faces (nothing when the pool has none).
  void InssBullet();
  /// One frame of the knock-back.
  void CheckHit();

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Sequence DellayAtRecall();
  engine::Sequence DellayAtBegin();
  engine::Sequence DellayAttackNormal();

  std::vector<std::string> ClipNames() const override;
  const std::string& IdleClip() const override { return idle; }

  ENGINE_METHODS(Enemy_e2, EnemyMap3, ENGINE_METHOD(InssBullet), ENGINE_METHOD(DellayAtRecall),
                 ENGINE_METHOD(DellayAtBegin), ENGINE_METHOD(DellayAttackNormal))

 private:
  void RaycastEnemy();
  void MoveEne();
  void MoveJump();

  float timeJumpAt = 0.2f;
  float timeDellay = 0;
  float timeHit = 0;
  /// The opening has been started in this life.
  bool checkOpening = false;
};

}  // namespace game
