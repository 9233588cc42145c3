#pragma once
// Enemy_e5, the map-3 pop-up thrower (pool tag "EnemyE5", table DE5): pops up near the camera's
// centre, never moves, keeps facing the hero, strikes within 1.8 units, throws one shot
// (BulletEnemyE5) when the hero is farther, and 6 s after its arrival plays its leaving clip and
// leaves the fight without dying. It does not sense by line casts and does not react to hits.
//
// Leaving frees its spawn slot and takes it out of the enemies still to be killed (survival: out of
// the enemies alive), with no reward and no kill. Per life: enabling clears the stay and the throw,
// puts back the blocking box and the body box and stands the skeleton in `idle`.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/enemies/map3/EnemyMap3.h"

namespace game {

class Enemy_e5 : public EnemyMap3 {
 public:
  /// The point the shot starts from.
  engine::Ref<engine::GameObject> targetBullet;
  std::string idle, appear, at_normal, at_bullet, disappear, die;
  /// The 6 s stay is over: no further attack starts.
  bool checkTimeAppear = false;
  /// The shot has been thrown: no further shot.
  bool checkAttackBullet = false;
  /// The body box the hero's blows meet.
  engine::Ref<engine::BoxCollider2D> boxEnemy;
  /// The melee blow's hit box; its damage is also the shot's.
  engine::Ref<TriggerAttackEnemy> damage;

  void SetData(int indexLevel) override;
  /// The pop-up: `appear`, then `idle`.
  void AppearUp();
  /// Throws the shot from `targetBullet` the way the enemy faces (nothing when the pool has none).
  void InssBullet();
  using EnemyScript::Die;
  void Die() override;

  void OnEnable() override;
  void OnUpdate() override;

  engine::Sequence DellayAttackNormal();
  engine::Sequence DellayDisappear();
  engine::Sequence BackIdle(float timer);

  std::vector<std::string> ClipNames() const override {
    return {idle, appear, at_normal, at_bullet, disappear, die};
  }
  const std::string& IdleClip() const override { return idle; }

  ENGINE_METHODS(Enemy_e5, EnemyMap3, ENGINE_METHOD(AppearUp), ENGINE_METHOD(InssBullet),
                 ENGINE_METHOD(DellayAttackNormal), ENGINE_METHOD(DellayDisappear), ENGINE_METHOD(BackIdle))

 private:
  void MoveEnemy();
  /// Leaving without a kill: the slot and the counters its spawn took come back.
  void Leave();

  float timeDellay = 0;
};

}  // namespace game
