#pragma once
// The cycle the two map-1 throwers (EnemyA7, EnemyA8) share on top of the common machine: four states,
// 1 idle, 2 range check (a throw when the hero is farther than 2.5 units, except at the first check
// of a life, which passes on at once), 3 approach, 4 attack (SetAnimAttack(false): each thrower's
// own choice between a throw and a swing); the attack clips end their state through the body relay.
// Each life opens with an entry run to the hero's far attack anchor of its side (the near one when
// the far anchor lies beyond that side's arena bound), chosen again every frame, and then attacks.
// It faces the hero every frame except during the range check.
#include "game/enemies/common/EnemyStateMachine.h"

namespace game {

/// Where the entry run ends for an enemy at x; nullptr without a hero.
engine::GameObject* ThrowerEntryTarget(float x);

class ThrowerStateMachine : public EnemyStateMachine {
 public:
  /// The first range check of this life has passed.
  bool is_Firt_Check = false;
  /// The entry run is pending or running.
  bool isMove_First = true;
  /// Speed of the entry run, units per second.
  float speed_First = 5;
  /// The target of the entry run.
  engine::Ref<engine::GameObject> trans_Target;

  ThrowerStateMachine();

  void OnEnable() override;
  void CompleteState() override;
  void SetAnimIdle() override;

 protected:
  void StepStates() override;
  void StartState(int state) override;
  /// Horizontal distance to the hero.
  float HeroDistance() const;

 private:
  void EntryRun();
};

}  // namespace game
