#pragma once
// Enemy_e10, the map-3 boss (pool tag "EnemyE10", table DE10). It runs at the hero and, only while
// the hero is in reach, decides every 0.3 to 0.6 s: a swing with three pulses of its box (51 %), a
// teleport to one of the screen edges followed by three toxic balls (BulletEnemyE10, distances 12, 16
// and 26) or by a swing that lays a toxic pool (ToxicbeachEne10) (25 %), or in campaign fights, at
// most once every 10 s, the summoning of four minions Enemy_e11 (24 %). The first time it enters the
// arena the map-3 boss dialogue opens and the fight waits for it. Hits only push it back; its kill
// counts towards the boss-kill mission ("M_SL10"). Balls, pools and minions outlive it.
//
// The screen-edge points are taken on the design width of the camera's view (1 280 pixels), so they
// do not change with the window. The minions take no spawn slot and their deaths neither lower the
// enemies left nor end the stage. `isTutorial` and the summoning cooldown carry over from one life to
// the next.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/enemies/map3/EnemyMap3.h"

namespace game {

class Enemy_e10 : public EnemyMap3 {
 public:
  /// The muzzle of the toxic balls, the point where a pool is laid, where the minions appear.
  engine::Ref<engine::GameObject> gunTip, gunToxic, pointRecall;
  std::string idle, run, attack_normal, at_shoot1, at_shoot2, at_recall, invisible, appear, die;
  engine::Ref<TriggerAttackEnemy> damageAt_normal;
  /// The pool swing's box; its damage is also the pool's.
  engine::Ref<TriggerAttackEnemy> damageAt_shoot2;
  /// Damage of each toxic ball.
  float damageAt_Shoot1 = 0;
  /// The body box the hero's blows meet; off while vanished.
  engine::Ref<engine::BoxCollider2D> boxEnemy;
  /// It has entered the arena (set once, kept for good).
  bool isTutorial = false;
  /// The summoning cooldown left, in seconds.
  float timeDellayRecall = 0;

  void SetData(int indexLevel) override;
  /// The campaign entry: stands, takes blows and blocks the hero.
  void EnemyAppear();
  using EnemyScript::Die;
  void Die() override;
  /// Fires one toxic ball of reach `distance` from `gunTip` (nothing when the pool has none).
  void InssBullet(float distance);
  /// Lays one toxic pool at `gunToxic` (nothing when the pool has none).
  void Toxicbeach();
  /// Summons one minion at `pointRecall` (nothing when the pool has none).
  void InssEnemy11();
  /// The arena and dialogue check.
  void Check_Tutorial();
  /// The screen-edge x on the right (or the left) of the camera.
  static float EdgePoint(bool right);

  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Sequence DellayAttack();

  std::vector<std::string> ClipNames() const override;
  const std::string& IdleClip() const override { return idle; }

  ENGINE_METHODS(Enemy_e10, EnemyMap3, ENGINE_METHOD(EnemyAppear), ENGINE_METHOD(InssBullet),
                 ENGINE_METHOD(Toxicbeach), ENGINE_METHOD(InssEnemy11), ENGINE_METHOD(Check_Tutorial),
                 ENGINE_METHOD(DellayAttack))

 private:
  void RaycastEnemy();
  void MoveEne();
  void CommonEnding();

  float timeAnim = 0;
};

}  // namespace game
