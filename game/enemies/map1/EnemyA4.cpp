/*
 * Adds a vanish to a two-swing attack cycle. SetAnim_BienMat schedules the whole sequence with
 * delayed calls, while isBienMat makes hits ignored and isState keeps the current state from
 * starting again. SetAnim_XuatHien ends the first, and Delay the second a second later; indexState
 * is left alone throughout, so the interrupted state is the one that restarts.
 */
#include "game/enemies/map1/EnemyA4.h"

#include "engine/core/Random.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/map1/BodyA4.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyA4::EnemyA4() {
  attackStates = {"atk1", "atk2", "xuat_hien"};
  countBeforeIsHit = true;
  hitSwitchesObjectsOff = false;
}

void EnemyA4::SetData(int indexLevel) {
  static const std::vector<DA4::Info> none;
  LoadStatsFrom(ManagerCanvas::Instance ? ManagerCanvas::Instance->dA4.Level : none, indexLevel);
}

void EnemyA4::StartState(int state) {
  if (state == 1) SetAnimIdle();
  EnemyStateMachine::StartState(state);
}

void EnemyA4::SetAnimIdle() {
  if (isDie) return;
  SetIndex(indexIdle);
  isAttacking = false;
}

void EnemyA4::SetAnimAttack() {
  if (isDie) return;
  // Drawn before the isAttacking test, so a refused call still changes indexRandom.
  indexRandom = engine::Random::Current().RangeInclusive(0, 1);
  if (isAttacking) return;
  MusicManager* music = MusicManager::Instance.get();
  if (indexRandom == 1) {
    SetIndex(-3);
    if (music) music->A4_atk2();
  } else {
    SetIndex(3);
    if (music) music->A4_atk1();
  }
  isAttacking = true;
}

void EnemyA4::SetAnim_BienMat() {
  if (isDie || isBienMat || !enabled()) return;
  Invoke("Eff_DelayBienMat", 0.1f);
  isBienMat = true;
  isState = true;  // no state starts while it is away
  SetIndex(-1);
  // The idle timer and the approach are stopped so that neither carries on during the absence.
  SetDefault();
  Invoke("Eff_DelayXuatHien", 0.7f);
  // Counted from the vanish: effects at 0.1 s and 0.7 s, reappearance at 1.1 s, state restart at
  // 2.1 s.
  Invoke("SetAnim_XuatHien", 1.1f);
}

void EnemyA4::SetAnim_XuatHien() {
  if (isDie || !enabled()) return;
  isBienMat = false;
  SetIndex(-2);
  if (heathEnemy) heathEnemy->IsE4XuatHien();
  Invoke("Delay", 1);
  // Frees the attack choice, in case the state that restarts is the attack.
  isAttacking = false;
}

void EnemyA4::Eff_DelayBienMat() { SetShown(eff_BienMat, true); }

void EnemyA4::Eff_DelayXuatHien() { SetShown(eff_XuatHien, true); }

void EnemyA4::SetDefault() {
  if (idleEnemy) idleEnemy->SetEnabled(false);
  StopApproach();
}

void EnemyA4::SetAnimDie(int) { SetIndex(5); }

void EnemyA4::DataReset() {
  EnemyStateMachine::DataReset();
  // A vanish belongs to the life that had it.
  isBienMat = false;
  // A call left pending would play an effect or the entrance in the next life.
  for (const char* call : {"Eff_DelayBienMat", "Eff_DelayXuatHien", "SetAnim_XuatHien", "Delay"})
    CancelInvoke(call);
}

BodyEnemy* EnemyA4::Body() const { return bodyA4.get(); }

std::vector<TriggerAttackEnemy*> EnemyA4::AttackBoxes() const {
  return {triggerAttackEnemy1.get(), triggerAttackEnemy2.get(), triggerAttackEnemy3.get(),
          triggerAttackEnemy_XuatHien.get()};
}

void EnemyA4::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->A4_Die();
}

}  // namespace game
