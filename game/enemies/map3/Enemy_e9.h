#pragma once
// Enemy_e9, the map-3 mini-boss (pool tag "EnemyE9", table DE9). It walks at the hero at 3 units a
// second and, once it has entered the arena (the first time the map-3 mini-boss dialogue opens and
// the fight waits for it), decides every 0.6 to 0.9 s: a triple swing in reach (its box armed three
// times, so it can hurt three times), or with its one skill cooldown of 5 s (counted from a skill's
// start) one of three skills that all begin by vanishing: the dash (it reappears at the screen edge
// it faced, runs back at five times its speed and strikes within 4 units of the hero), the ambush (it
// reappears 2 units beside the hero and strikes) and the rocket volley (it reappears a little
// farther out and fires four rockets, BulletEnemyE6). Hits only push it back.
//
// The screen-edge points are taken on the design width of the camera's view (1 280 pixels), so they
// do not change with the window. A dash that cannot come within 4 units of the hero (the hero out
// of sight, or in reach farther than that) strikes where it is after kDashTimeout, so the dash always
// ends. `isTutorial` and `timeSkill` carry over from one life to the next: a reused mini-boss
// decides at once, its cooldown where it was.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/enemies/map3/EnemyMap3.h"

namespace game {

class Enemy_e9 : public EnemyMap3 {
 public:
  /// The longest dash: the whole view and back at 15 units a second.
  static constexpr float kDashTimeout = 2.5f;

  /// A swing or a skill is under way: the reach reaction leaves the clip alone.
  bool backIdle = false;
  engine::Ref<engine::GameObject> gunLeft, gunRight;
  std::string idle, walk, attack_normal, invisible, appear, attack_appear, start_dash, dash, attack_dash,
      start_shoot, shoot_left, shoot_right, die;
  engine::Ref<TriggerAttackEnemy> damageAt_normal, damageAt_dash, damageAt_jump;
  /// Damage of each rocket.
  float damage_shoot = 0;
  /// The body box the hero's blows meet; off while vanished.
  engine::Ref<engine::BoxCollider2D> boxEnemy;
  /// The distance to the hero while dashing.
  float distanceAtk = 0;
  /// It has entered the arena (set once, kept for good).
  bool isTutorial = false;
  /// The skill cooldown left, in seconds.
  float timeSkill = 0;

  void SetData(int indexLevel) override;
  /// The campaign entry: stands, takes blows and blocks the hero.
  void EnemyAppear();
  using EnemyScript::Die;
  void Die() override;
  /// Fires one rocket from `gunTip` the way the skeleton faces (nothing when the pool has none).
  void InssRocket(const engine::Ref<engine::GameObject>& gunTip);
  /// The arena and dialogue check.
  void Check_Tutorial();
  /// The screen-edge point's x on the side it faces, `k` world units per design pixel.
  float EdgePoint(float k) const;

  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Sequence DellayAttack();
  engine::Sequence DellayAttackDash();

  std::vector<std::string> ClipNames() const override;
  const std::string& IdleClip() const override { return idle; }

  ENGINE_METHODS(Enemy_e9, EnemyMap3, ENGINE_METHOD(EnemyAppear), ENGINE_METHOD(Check_Tutorial),
                 ENGINE_METHOD(DellayAttack), ENGINE_METHOD(DellayAttackDash))

 private:
  void RaycastEnemy();
  void MoveEne();
  void StartDashStrike();
  /// Every skill's beginning: the cooldown, vanishing, the boxes off.
  void BeginSkill();
  /// Back in the fight after a reappearance.
  void Reappear(const std::string& clip);
  void CommonEnding();

  float timeAnim = 0;
  float dashTime = 0;
};

}  // namespace game
