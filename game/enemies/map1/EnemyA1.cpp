/*
 * Fills in what the inherited state machine leaves to each enemy: the stat table, the attack
 * choice, the deaths, the hit boxes and the sounds. Choosing an attack sets isAttacking, which
 * refuses another choice until the flag is cleared.
 */
#include "game/enemies/map1/EnemyA1.h"

#include "engine/core/Random.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/map1/BodyA1.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyA1::EnemyA1() { attackStates = {"kich2", "punch", "kich"}; }

void EnemyA1::SetData(int indexLevel) {
  // Stands in when there is no canvas, so the loader gets an empty table and not a null
  // dereference.
  static const std::vector<DA1::Info> none;
  LoadStatsFrom(ManagerCanvas::Instance ? ManagerCanvas::Instance->dA1.Level : none, indexLevel);
}

void EnemyA1::SetAnimAttack() {
  if (isDie || isAttacking) return;
  indexRandom = engine::Random::Current().RangeInclusive(1, 3);
  static constexpr int kAttacks[3] = {-11, 3, -4};
  // The draw runs from 1 to 3 and the table from 0: a draw of 2 gives index 3.
  SetIndex(kAttacks[indexRandom - 1]);
  if (MusicManager::Instance) MusicManager::Instance->A1_da();
  isAttacking = true;
}

void EnemyA1::SetAnimDie(int type) {
  static constexpr int kByWeapon[5] = {-5, -8, -6, -7, -9};
  // A finisher death takes precedence, and the blow type is then ignored.
  if (SetFinisherDeath(kByWeapon)) return;
  switch (type) {
    case 1:
      SetIndex(5);
      break;
    case 2:
      SetIndex(-1);
      break;
    case 3:
      SetIndex(-2);
      break;
    default:
      break;
  }
}

BodyEnemy* EnemyA1::Body() const { return bodyA1.get(); }

std::vector<TriggerAttackEnemy*> EnemyA1::AttackBoxes() const {
  return {triggerAttackEnemy1.get(), triggerAttackEnemy2.get(), triggerAttackEnemy3.get()};
}

void EnemyA1::PlayHitSound() {
  if (MusicManager::Instance) MusicManager::Instance->A1_hit();
}

void EnemyA1::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->A1_die();
}

}  // namespace game
