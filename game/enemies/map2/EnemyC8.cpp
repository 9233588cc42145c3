/*
 * Puts a straight charge in front of the common map-2 cycle. StepStates picks between the two by
 * isHulk, while isMoveHulk tells whether the body still travels. Charge moves it each frame and
 * ends at the boundary, SetDisHulk ends it early, and DataReset arms both flags and the boxes for
 * the next life.
 */
#include "game/enemies/map2/EnemyC8.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/map2/BodyC8.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyC8::EnemyC8() {
  attackStates = {"atk1", "atk2", "atk3"};
  indexReset = 0;
  indexIdle = 4;
  indexWalk = 5;
  indexRun = 8;
  indexHitTong = 9;
  indexHit = 10;
  staggerStopsIdle = false;
  // The knock-back, the flinch and the stagger timer go on while the hero revives.
  revivalPausesAll = false;
}

void EnemyC8::OnEnable() {
  EnemyMap2::OnEnable();
  CheckRotate();
  // The side is read once per showing, so a hero who changes sides later does not turn the charge.
  isLerp = transform().position().x < HeroLink::Position().x;
  SetShown(obj_Box_LockPlayer, false);
}

void EnemyC8::DataReset() {
  EnemyMap2::DataReset();
  // Every life charges: the charge and its box are armed again (the approach starts with the cycle).
  isHulk = true;
  isMoveHulk = true;
  // Die and both ends of the charge hide these boxes, so a reused enemy must get them back here.
  ShowCharge(true);
  // A timer or an approach left running by the last life does not end a state of the next one.
  if (idleEnemy) idleEnemy->SetEnabled(false);
  StopApproach();
}

void EnemyC8::ShowCharge(bool shown) {
  SetShown(obj_Box_Hulk, shown);
  if (triggerAttackEnemy_Hulk) SetShown(&triggerAttackEnemy_Hulk->gameObject(), shown);
}

void EnemyC8::SetData(int indexLevel) {
  static const std::vector<DC8::Info> none;
  const auto& rows = ManagerCanvas::Instance ? ManagerCanvas::Instance->dC8.Level : none;
  // Comes before the charge damage, because the survival branch copies what the first melee box
  // holds at that point.
  LoadStatsFrom(rows, indexLevel);
  if (!triggerAttackEnemy_Hulk) return;
  if (ManagerMenu::typeMode == 0 && indexLevel >= 0 && indexLevel < static_cast<int>(rows.size())) {
    triggerAttackEnemy_Hulk->dmg = rows[indexLevel].dmg_Knife;
  } else if (ManagerMenu::typeMode == 1) {
    // In survival the charge hurts as the melee boxes do.
    if (triggerAttackEnemy1) triggerAttackEnemy_Hulk->dmg = triggerAttackEnemy1->dmg;
  }
}

void EnemyC8::StepStates() {
  if (!isHulk) {
    EnemyMap2::StepStates();
    return;
  }
  // After the travel has stopped, isHulk still keeps the common cycle out until End_Hulk clears
  // it.
  if (isMoveHulk && !HeroLink::CheckHeroRevival()) Charge();
}

void EnemyC8::Charge() {
  ManagerWave* wave = ManagerWave::Instance.get();
  if (!wave) return;
  float goal = PositionOf(isLerp ? wave->PointBoundaryRight_Camera : wave->PointBoundaryLerp_Camera).x;
  engine::Vec3 p = transform().position();
  float x = engine::Mathf::MoveTowards(p.x, goal, speed_Hulk * engine::Time::deltaTime());
  transform().SetPosition({x, p.y, p.z});
  // With the goal at 10 and 0.1 units a frame, the step from 8.95 to 9.05 leaves 0.95 and ends the
  // travel.
  if (std::fabs(x - goal) < 1) {
    isMoveHulk = false;
    SetIndex(6);
  }
}

void EnemyC8::SetDisHulk() {
  if (isDie) return;
  ShowCharge(false);
  SetShown(obj_Box_LockPlayer, true);
  // Cleared at once, unlike at the boundary, so the cycle does not depend on End_Hulk after a
  // contact.
  isHulk = false;
  isMoveHulk = false;
  SetIndex(6);
}

void EnemyC8::End_Hulk() {
  isHulk = false;
  ShowCharge(false);
  SetShown(obj_Box_LockPlayer, true);
}

void EnemyC8::SetAnimAttack() {
  if (isDie || isAttacking) return;
  indexRandom = engine::Random::Current().RangeInclusive(1, 3);
  if (MusicManager* music = MusicManager::Instance.get()) {
    if (indexRandom == 1) music->C8_atk1();
    else if (indexRandom == 2) music->C8_atk2();
    else music->C8_atk3();
  }
  // The draw serves as the "Index" value too, so 1 to 3 must stay the attack values.
  SetIndex(indexRandom);
  isAttacking = true;
}

void EnemyC8::Die(int type) {
  // Death can come in mid-charge, since blows take health then, and the body must not keep a box
  // that hurts.
  ShowCharge(false);
  EnemyMap2::Die(type);
}

void EnemyC8::SetAnimDie(int) {
  static constexpr int kByWeapon[5] = {-12, -14, -13, -11, -15};
  if (SetMarkedDeath(kByWeapon)) return;
  SetIndex(engine::Random::Current().RangeInclusive(1, 2) == 1 ? 11 : 12);
}

BodyEnemy* EnemyC8::Body() const { return bodyC8.get(); }

std::vector<TriggerAttackEnemy*> EnemyC8::AttackBoxes() const {
  return {triggerAttackEnemy1.get(), triggerAttackEnemy2.get(), triggerAttackEnemy3.get()};
}

void EnemyC8::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->C8_die();
}

}  // namespace game
