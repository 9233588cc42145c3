#pragma once
// EnemyA2, the map-1 charger (pool tag "EnemyA2", table DA2). Each life starts with a charge: from
// the camera boundary it spawned behind, it runs across the screen to 1 unit before the opposite
// boundary with its charge box in front, which hurts the hero and knocks it over on contact. The
// charge ends at the far boundary or at the hero; half a second later the common idle-approach-
// attack cycle starts, with three melee attacks drawn at equal odds. Until the charge has ended blows
// take health but cause no reaction. A stagger resumes with idle; blows during a stagger still count
// towards the heavy one.
//
// "Index": 0 reset, 1 idle, 2 run, -2 charge, -1 charge end, 3 / 6 / -6 the attacks "attack1" /
// "attack2" / "attack3", 4 light stagger, -10 heavy stagger, 5 death, and the deaths of an enemy
// marked for the finisher by the hero's weapon: -5 bare hands, -7 sword, -11 mace, -8 stick,
// -9 hammer.
#include "game/enemies/common/EnemyStateMachine.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

class BodyA2;

class EnemyA2 : public EnemyStateMachine {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2, triggerAttackEnemy3;
  /// The hit box of the charge box.
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy_BoxHulk;
  engine::Ref<BodyA2> bodyA2;
  /// The charge box: its child tagged "Hulk" is what the hero reacts to.
  engine::Ref<engine::GameObject> objBoxHulk;
  /// The charge phase: from the showing until half a second after the charge ends.
  bool isHulk = false;
  /// The charge has ended.
  bool isMoveHulk = false;
  /// The charge's direction has been chosen in this life; it goes right when `isLerp`.
  bool isOneDir = false;
  bool isLerp = false;
  /// The charge speed, units per second.
  float speed_Begine = 9;

  EnemyA2();

  void OnEnable() override;
  void DataReset() override;
  void SetData(int indexLevel) override;
  using EnemyScript::SetAnimAttack;
  void SetAnimAttack() override;
  void SetAnimHit() override;
  void SetMoveHit(float timeDelay) override;
  using EnemyStateMachine::Die;
  void Die() override;
  void SetAnimDie(int type) override;
  /// Ends the charge: at the far boundary, or when the hero touches the charge box.
  void SetDisHulk();
  /// Half a second after the charge's end: the cycle may start.
  void DelayHulk() { isHulk = false; }

  ENGINE_METHODS(EnemyA2, EnemyStateMachine, ENGINE_METHOD(SetDisHulk), ENGINE_METHOD(DelayHulk))

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void StepStates() override;
  void StartState(int state) override;
  bool IgnoresHits() const override { return !isMoveHulk; }
  void PlayDieSound() override;

 private:
  void Charge();
};

}  // namespace game
