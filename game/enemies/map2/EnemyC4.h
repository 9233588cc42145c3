#pragma once
// EnemyC4, the map-2 flying shooter (pool tag "EnemyC4", table DC4), and the base of its twin
// EnemyC7. It follows the map-2 cycle (idle, approach, attack; EnemyMap2.h) without the walk and run
// conventions: the approach is a flight (MoveC4) to a shooting point beside the hero, the attack a
// shooting clip whose Set_Bullet events each fire a volley of three tail bullets. A hit only pushes
// it back (no sound, stagger or count); it has no melee hit box and no blocking box.
//
// The volley (Set_Bullet) draws three different entries of the angle list (the thirteen angles 0,
// -15, .., -180 degrees), negates them when the body faces left, fires them through the battle's
// tail-bullet ring from the muzzle `trans1` with the damage `dmg`, and puts the drawn angles back at
// the end of the list, so the list keeps its thirteen angles. EnemyC4's attack lasts three of the
// clip's CompleteState events (BodyC4 counts them); EnemyC7's ends at each.
//
// The flight sound loops from SetData on, at full volume when the effects switch ("Sfx") is on and
// silent otherwise. Per life: DataReset (the mover flying again, the cycle at idle, the shot count)
// runs when the object goes back to the pool (EnemyC4) or is shown (EnemyC7); as the mover flies
// from the first frame, each life starts with a flight.
//
// "Index": 0 reset, 1 attack ("shoot"), 2 flying, 3 resting, 4 death (no finisher pose).
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/enemies/map2/EnemyMap2.h"

namespace game {

class BodyC4;
class MoveC4;

class EnemyC4 : public EnemyMap2 {
 public:
  engine::Ref<MoveC4> moveC4;
  engine::Ref<BodyC4> bodyC4;
  /// The looping flight sound.
  engine::Ref<engine::AudioSource> idle_Sound;
  /// The muzzle of the volleys; its rotation is set for each bullet.
  engine::Ref<engine::GameObject> trans1;
  std::vector<float> list_angel;
  /// The damage of each tail bullet.
  float dmg = 20;

  EnemyC4();

  void SetData(int indexLevel) override;
  using EnemyMap2::SetAnimRun;
  void SetAnimRun(int type) override;
  using EnemyStateMachine::SetAnimAttack;
  void SetAnimAttack() override;
  void HitAttack(int type) override;
  void SetAnimDie(int type) override;
  void DataReset() override;
  /// Fires a volley of three tail bullets.
  void Set_Bullet();
  /// Fills the angle list with its thirteen angles.
  void Set_List_Angel();

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override { return {}; }
  void StartApproach() override;
  void StopApproach() override;
  void ApplyStats(const Stats& timing, float hp, float dmg) override;
  void PlayDieSound() override;
  /// This type's table, flight sound and sounds.
  virtual void LoadTable(int indexLevel);
  virtual engine::AudioSource* FlightSound() const { return idle_Sound.get(); }
  virtual void PlayAttackSound();
};

}  // namespace game
