/*
 * Throws knives at range and swings up close, with the knife's damage looked up at the moment of
 * release. SetAnimAttack chooses the clip and sets isAttacking, and SetKnife later sends the knife
 * off. SetData links the two by storing the level index and the knife speed, so it has to run
 * before the first throw.
 */
#include "game/enemies/map1/EnemyA8.h"

#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/map1/BodyA8.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyA8::EnemyA8() {
  countBeforeIsHit = true;
  hitSwitchesObjectsOff = false;
  flinchOnEveryBlow = true;
  timerMoveHitDelay = 0.2f;
}

void EnemyA8::SetData(int indexLevel) {
  // Stored unchecked; SetKnife tests it against the table of the current mode before using it.
  indexLevelEnemy = indexLevel;
  static const std::vector<DA8::Info> none;
  const auto& rows = ManagerCanvas::Instance ? ManagerCanvas::Instance->dA8.Level : none;
  LoadStats(indexLevel, static_cast<int>(rows.size()), [&](int r) {
    return Stats{rows[r].hp, rows[r].dmg, rows[r].speedMove, rows[r].timeDelayAttack, rows[r].timeDelayHit};
  });
  // The knives fly at the speed of the row the timing comes from (row 0 in survival).
  int timingRow = ManagerMenu::typeMode == 1 ? 0 : indexLevel;
  // In survival, level 4 still takes its speed from row 0. A row outside the table leaves
  // speedBullet as it was.
  if (timingRow >= 0 && timingRow < static_cast<int>(rows.size())) speedBullet = rows[timingRow].knifeSpeed;
}

void EnemyA8::SetAnimAttack(bool phiDao) {
  if (isDie) return;
  CheckRotate();
  if (MusicManager::Instance) MusicManager::Instance->A8_atk();
  // Turning and the sound come before this test, so a call during a running attack still does both
  // but cannot change the clip.
  if (isAttacking) return;
  // At exactly 4 units it swings and at 4.1 it throws; phiDao forces the throw at any distance.
  SetIndex(phiDao || HeroDistance() > 4 ? 3 : 6);
  isAttacking = true;
}

void EnemyA8::SetKnife() {
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (!maths || isDie) return;
  float dmg = 0;
  if (ManagerMenu::typeMode == 0) {
    ManagerCanvas* canvas = ManagerCanvas::Instance.get();
    if (!canvas || indexLevelEnemy < 0 || indexLevelEnemy >= static_cast<int>(canvas->dA8.Level.size()))
      return;
    dmg = canvas->dA8.Level[indexLevelEnemy].dmg;
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || indexLevelEnemy < 0 || indexLevelEnemy >= static_cast<int>(wave->survival_mod.Level.size()))
      return;
    dmg = wave->survival_mod.Level[indexLevelEnemy].atk;
  } else {
    return;  // no knives in PvP
  }
  // Only a scale of exactly 1 counts as facing right; any other value sends the knife left.
  // Without bodyRotate it flies right.
  float sign = bodyRotate && bodyRotate->transform().localScale().x != 1 ? -1.f : 1.f;
  engine::Vec3 from = pointKnife ? pointKnife->transform().position() : transform().position();
  maths->Set_A8_Knife({from.x, from.y}, {sign, 0, 0}, speedBullet, sign, dmg);
}

void EnemyA8::SetAnimDie(int type) {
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
    // A type outside 1 to 3 sets no index, so the animator keeps the one it had.
    default:
      break;
  }
}

void EnemyA8::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->A8_Die();
}

BodyEnemy* EnemyA8::Body() const { return bodyA8.get(); }

}  // namespace game
