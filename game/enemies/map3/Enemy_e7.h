#pragma once
// Enemy_e7, the map-3 vanishing stalker (pool tag "EnemyE7", table DE7). It walks at the hero and
// strikes in reach. With the hero between 6.5 and 8 units away (both excluded) it vanishes: it plays
// `invisible` (its picture goes at the clip's end and the name stays on track 0), drops its body box
// and its blocking box, and creeps on toward the hero, untouchable; as soon as the hero is within its
// reach it turns to it and reappears with a strike whose box is live for the whole `appearAttack`.
// While it is vanished every pass of its attack loop ends at once. Its flinch clip is "hit".
//
// Per life: enabling stands it in `idle` with its body box and blocking box on and its picture
// back, so that one killed while vanished (a finisher, a reflection) does not start its next life
// untouchable where the entry calls no EnemyAppear (survival).
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/enemies/map3/EnemyMap3.h"

namespace game {

class Enemy_e7 : public EnemyMap3 {
 public:
  std::string idle, walk, invisible, appearAttack, attack_normal, die1, die2;
  /// The body box the hero's blows meet; off while the enemy is vanished.
  engine::Ref<engine::BoxCollider2D> boxEnemy;
  engine::Ref<TriggerAttackEnemy> damageAt_normal, damageAt_appear;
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
  engine::Sequence DellayAttackInvisible();

  /// Vanished: the vanishing clip is the one on track 0 (playing or held).
  bool Vanished() const { return IsClip(invisible); }

  std::vector<std::string> ClipNames() const override;
  const std::string& IdleClip() const override { return idle; }

  ENGINE_METHODS(Enemy_e7, EnemyMap3, ENGINE_METHOD(EnemyAppear), ENGINE_METHOD(DellayAttack),
                 ENGINE_METHOD(DellayAttackInvisible))

 protected:
  const std::string& FullHitClip() const override { return walk; }

 private:
  void RaycastEnemy();
  void MoveEne();
  /// The picture is off once the vanishing clip has played out, and back on otherwise.
  void ShowPicture();

  float timeAnim = 0;
};

}  // namespace game
