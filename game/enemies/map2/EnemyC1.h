#pragma once
// EnemyC1, the map-2 drop-in fighter (pool tag "EnemyC1", table DC1): a map-2 walker (EnemyMap2.h)
// with three melee attacks, the third of which also fires a straight shot, that enters every life
// by dropping in spinning from above.
//
// The drop-in: each showing re-arms it (`xuatHien_1` and `delayTrigger` set, the spinning figure
// `objXoay` shown, the body `bodyRotate` hidden, the body box `box2D` off) and lifts the enemy
// `dropHeight` above where the spawner placed it; it falls at `speedDrop` to that height
// (`heightLanding`) and lands: the blocking box and `box2D` on, the figure off, the body shown
// facing the hero, and, unless dead, the landing pose for 0.6 s (Delay_Normal) before the approach.
// While it drops the cycle, the knock-back, the flinch and the stagger timer wait and blows cause
// no reaction (the damage still counts, and a kill still lands, without the pose).
//
// "Index": 0 reset, 1 / 2 / 3 attacks "attack1" / "attack2" / "attack3", 4 landing, 5 resting,
// 6 run, 7 walk, 8 heavy stagger, 9 light stagger, 10 / 11 deaths (drawn), and the deaths of an
// enemy marked for the finisher by the hero's weapon: -12 bare hands, -14 sword, -13 mace,
// -11 stick, -15 hammer. The end of a flinch also ends the stagger mark.
#include "engine/physics/Collider.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/EnemyMap2.h"

namespace game {

class BodyC1;

class EnemyC1 : public EnemyMap2 {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2, triggerAttackEnemy3;
  engine::Ref<BodyC1> bodyC1;

  // The drop-in.
  bool xuatHien_1 = false;
  engine::Ref<engine::GameObject> objXoay;
  engine::Ref<engine::Collider> box2D;
  bool delayTrigger = false;
  /// How high above its placed height the drop starts, how fast it falls (units per second), and
  /// the height it lands at (set at each showing: the placed height).
  float dropHeight = 7;
  float speedDrop = 14;
  float heightLanding = 0;

  // The straight shot.
  engine::Ref<engine::GameObject> pointKnife;
  float speed_Bullet = 10;

  EnemyC1();

  void OnEnable() override;
  void OnUpdate() override;
  void SetData(int indexLevel) override;
  using EnemyStateMachine::SetAnimAttack;
  void SetAnimAttack() override;
  void SetAnimDie(int type) override;
  /// Fires the straight shot the way the body faces.
  void Set_Bullet();
  /// The landing: the figure off, the body on and the landing pose.
  void Check_Shop_Xoay();
  /// The landing pose's end: the approach comes next.
  void Delay_Normal();
  /// Arms the landing check.
  void Delay_Trigger() { delayTrigger = true; }
  /// Tells the wave director of the finisher's time scale (which it leaves as it is).
  void Delay_F();

  ENGINE_METHODS(EnemyC1, EnemyMap2, ENGINE_METHOD(Delay_Normal), ENGINE_METHOD(Delay_Trigger),
                 ENGINE_METHOD(Delay_F))

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  bool Paused() const override;
  bool IgnoresHits() const override { return xuatHien_1; }
  void PlayDieSound() override;

 private:
  void Land();
};

}  // namespace game
