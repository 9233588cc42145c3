/*
 * Puts the drop-in in front of the shared map-2 walker. OnEnable lifts the enemy and sets two
 * flags, OnUpdate lowers it until Land clears delayTrigger, and the timed Delay_Normal clears
 * xuatHien_1, which is what holds the base cycle back through Paused. The attack, death and shot
 * methods then choose pose, sound and damage.
 */
#include "game/enemies/map2/EnemyC1.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/map2/BodyC1.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyC1::EnemyC1() {
  attackStates = {"attack1", "attack2", "attack3", "attack4"};
  indexReset = 0;
  indexIdle = 5;
  indexRun = 6;
  indexWalk = 7;
  indexHitTong = 8;
  indexHit = 9;
  flinchEndClearsHit = true;
}

void EnemyC1::SetData(int indexLevel) {
  static const std::vector<DC1::Info> none;
  LoadStatsFrom(ManagerCanvas::Instance ? ManagerCanvas::Instance->dC1.Level : none, indexLevel);
}

void EnemyC1::OnEnable() {
  EnemyMap2::OnEnable();
  DataReset();
  // Every life enters the same way: the drop-in is armed again, from above the placed point.
  CancelInvoke("Delay_Normal");
  xuatHien_1 = true;
  delayTrigger = true;
  SetShown(objXoay, true);
  SetShown(bodyRotate, false);
  if (box2D) box2D->SetEnabled(false);
  engine::Vec3 p = transform().position();
  // The placed height must be read before the lift. Placed at y 2 with a dropHeight of 7, the
  // enemy starts at 9 and, at 14 units per second, lands after half a second.
  heightLanding = p.y;
  transform().SetPosition({p.x, p.y + dropHeight, p.z});
}

void EnemyC1::OnUpdate() {
  // The drop and its landing go on whatever else waits.
  if (xuatHien_1 && delayTrigger) {
    engine::Vec3 p = transform().position();
    // The clamp keeps a long frame from carrying the enemy below its landing height; the last step
    // ends exactly on it, which satisfies the landing test.
    float y = std::max(heightLanding, p.y - speedDrop * engine::Time::deltaTime());
    if (y != p.y) transform().SetPosition({p.x, y, p.z});
  }
  if (delayTrigger && transform().position().y <= heightLanding) Land();
  EnemyMap2::OnUpdate();
}

// xuatHien_1 outlasts the touch-down, so the cycle also waits through the landing pose.
bool EnemyC1::Paused() const { return xuatHien_1 || EnemyMap2::Paused(); }

void EnemyC1::Land() {
  if (obj_Box_LockPlayer && !obj_Box_LockPlayer->activeSelf()) obj_Box_LockPlayer->SetActive(true);
  // Cleared here so that OnUpdate lands the enemy once per showing.
  delayTrigger = false;
  CheckRotate();
  Check_Shop_Xoay();
  if (box2D) box2D->SetEnabled(true);
}

void EnemyC1::Check_Shop_Xoay() {
  SetShown(objXoay, false);
  SetShown(bodyRotate, true);
  // An enemy killed in the air still swaps the figure for the body, but Delay_Normal is not
  // scheduled, so its cycle stays paused.
  if (isDie) return;
  SetIndex(4);
  Invoke("Delay_Normal", 0.6f);
}

void EnemyC1::Delay_Normal() {
  indexState = 2;
  xuatHien_1 = false;
}

void EnemyC1::Delay_F() {
  if (ManagerWave::Instance) ManagerWave::Instance->Set_TimeScale(true);
}

void EnemyC1::SetAnimAttack() {
  if (isDie || isAttacking) return;
  indexRandom = engine::Random::Current().RangeInclusive(1, 3);
  if (MusicManager* music = MusicManager::Instance.get()) {
    if (indexRandom == 1) music->C1_atk1();
    else if (indexRandom == 2) music->C1_atk2();
    else music->C1_atk3();
  }
  SetIndex(indexRandom);
  isAttacking = true;
}

void EnemyC1::SetAnimDie(int type) {
  static constexpr int kByWeapon[5] = {-12, -14, -13, -11, -15};
  // The marked death is tried first; only if it is refused is one of the two plain poses drawn.
  if (SetMarkedDeath(kByWeapon)) return;
  SetIndex(engine::Random::Current().RangeInclusive(1, 2) == 1 ? 10 : 11);
}

void EnemyC1::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->C1_die();
}

void EnemyC1::Set_Bullet() {
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (!maths) return;
  float dmg = 0;
  if (ManagerMenu::typeMode == 0) {
    ManagerCanvas* canvas = ManagerCanvas::Instance.get();
    // The damage is looked up at each shot in the table of the current mode. With no table or a
    // level outside it, no shot is fired at all.
    if (!canvas || indexLevel < 0 || indexLevel >= static_cast<int>(canvas->dC1.Level.size())) return;
    dmg = canvas->dC1.Level[indexLevel].dmg;
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || indexLevel < 0 || indexLevel >= static_cast<int>(wave->survival_mod.Level.size())) return;
    dmg = wave->survival_mod.Level[indexLevel].atk;
  } else {
    return;  // no shots in PvP
  }
  // A body scale of 1 in x means facing right; the same sign then gives both the shot's direction
  // and its mirroring.
  bool right = bodyRotate && bodyRotate->transform().localScale().x == 1;
  engine::Vec3 muzzle = pointKnife ? pointKnife->transform().position() : transform().position();
  maths->Set_C1_Shot(muzzle, {right ? 1.f : -1.f, 0, 0}, speed_Bullet, right ? 1.f : -1.f, dmg);
}

BodyEnemy* EnemyC1::Body() const { return bodyC1.get(); }

std::vector<TriggerAttackEnemy*> EnemyC1::AttackBoxes() const {
  return {triggerAttackEnemy1.get(), triggerAttackEnemy2.get(), triggerAttackEnemy3.get()};
}

}  // namespace game
