/*
 * Gives the inherited cycle a counted attack choice. An attack sets isAttacking and blocks further
 * choices; starting state 1 shows idle, which clears the flag, and then lets the inherited start
 * run.
 */
#include "game/enemies/map1/EnemyA3.h"

#include "engine/core/Random.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/map1/BodyA3.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyA3::EnemyA3() {
  attackStates = {"attack", "attack2", "pose1"};
  countBeforeIsHit = true;
  hitSwitchesObjectsOff = false;
}

void EnemyA3::SetData(int indexLevel) {
  static const std::vector<DA3::Info> none;
  LoadStatsFrom(ManagerCanvas::Instance ? ManagerCanvas::Instance->dA3.Level : none, indexLevel);
}

void EnemyA3::StartState(int state) {
  // Idle also shows idle, which frees the next attack choice.
  if (state == 1) SetAnimIdle();
  EnemyStateMachine::StartState(state);
}

void EnemyA3::SetAnimIdle() {
  // Without this test a late idle would replace the death animation.
  if (isDie) return;
  SetIndex(indexIdle);
  isAttacking = false;
}

void EnemyA3::SetAnimAttack() {
  // Tested before the count goes up, so a refused call does not bring the combo nearer.
  if (isDie || isAttacking) return;
  indexRandom = engine::Random::Current().RangeInclusive(0, 1);
  indexCombo += 1;
  MusicManager* music = MusicManager::Instance.get();
  // Counts 1, 2 and 3 give swings; the fourth call reaches 4, plays the combo whatever the draw
  // and restarts from 0.
  if (indexCombo > 3) {
    indexCombo = 0;
    if (music) music->A3_atk3();
    SetIndex(-1);
  } else if (indexRandom == 1) {
    if (music) music->A3_atk1();
    SetIndex(3);
  } else {
    if (music) music->A3_atk2();
    SetIndex(-2);
  }
  isAttacking = true;
}

void EnemyA3::SetAnimDie(int type) {
  static constexpr int kByWeapon[5] = {-6, -8, -11, -9, -7};
  // A marked death ignores the blow type; otherwise a type outside 1 to 3 leaves the animation as
  // it is.
  if (SetMarkedDeath(kByWeapon)) return;
  switch (type) {
    case 1:
      SetIndex(5);
      break;
    case 2:
      SetIndex(-4);
      break;
    case 3:
      SetIndex(-5);
      break;
    default:
      break;
  }
}

BodyEnemy* EnemyA3::Body() const { return bodyA3.get(); }

std::vector<TriggerAttackEnemy*> EnemyA3::AttackBoxes() const {
  return {triggerAttackEnemy1.get(), triggerAttackEnemy2.get(), triggerAttackEnemy3.get()};
}

}  // namespace game
