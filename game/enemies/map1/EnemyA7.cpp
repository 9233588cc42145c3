/*
 * Picks between close swings and a bomb throw by the hero's distance, and supplies the damage and
 * start point of each bomb. SetAnimAttack only selects the clip and marks the attack as running;
 * the bomb itself leaves in SetBoom. SetData has to run first, since it fills dmgBoom, which
 * SetBoom passes on unchanged.
 */
#include "game/enemies/map1/EnemyA7.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/map1/BodyA7.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyA7::EnemyA7() {
  attackStates = {"atk1", "atk2", "atk3", "atk4"};
  countBeforeIsHit = true;
  hitSwitchesObjectsOff = false;
}

void EnemyA7::SetData(int indexLevel) {
  static const std::vector<DA7::Info> none;
  const auto& rows = ManagerCanvas::Instance ? ManagerCanvas::Instance->dA7.Level : none;
  LoadStats(indexLevel, static_cast<int>(rows.size()), [&](int r) {
    return Stats{rows[r].hp, rows[r].dmgAttack, rows[r].speedMove, rows[r].timeDelayAttack,
                 rows[r].timeDelayHit};
  });
  // The bombs: the row's own damage in campaign, the survival row's attack in survival.
  if (ManagerMenu::typeMode == 0 && indexLevel >= 0 && indexLevel < static_cast<int>(rows.size())) {
    // An index outside the table skips both branches, so dmgBoom keeps the value it had before.
    dmgBoom = rows[indexLevel].dmgBoom;
  } else if (ManagerMenu::typeMode == 1 && ManagerWave::Instance && indexLevel >= 0 &&
             indexLevel < static_cast<int>(ManagerWave::Instance->survival_mod.Level.size())) {
    dmgBoom = ManagerWave::Instance->survival_mod.Level[indexLevel].atk;
  }
  CheckRotate();
}

void EnemyA7::SetAnimAttack(bool nemBom) {
  if (isDie) return;
  // The bound is exclusive: at 2.9 units it swings, at exactly 3 it falls through to the throw.
  if (!nemBom && HeroDistance() < 3) {
    if (isAttacking) return;
    indexRandom = engine::Random::Current().RangeInclusive(1, 3);
    if (MusicManager::Instance) MusicManager::Instance->A7_atk();
    static constexpr int kSwings[3] = {3, 7, -7};
    // The roll starts at 1 and the array at 0, so a roll of 3 reads entry 2 and gives -7.
    SetIndex(kSwings[indexRandom - 1]);
    isAttacking = true;
    return;
  }
  if (!isAttacking) {
    SetIndex(6);
    isAttacking = true;
  }
}

void EnemyA7::SetBoom() {
  if (isDie || !ManagerMaths::Instance) return;
  // Without a hand object the bomb starts from the enemy's own position; only x and y are passed
  // on.
  engine::Vec3 hand = pointBoom ? pointBoom->transform().position() : transform().position();
  ManagerMaths::Instance->Set_A7_Boom({hand.x, hand.y}, dmgBoom);
}

void EnemyA7::SetAnimDie(int) {
  // The order is bare hands, sword, mace, stick, hammer. When SetMarkedDeath returns true the
  // plain death 5 must not overwrite its choice.
  static constexpr int kByWeapon[5] = {-11, -13, -15, -14, -12};
  if (SetMarkedDeath(kByWeapon)) return;
  SetIndex(5);
}

void EnemyA7::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->A7_Die();
}

BodyEnemy* EnemyA7::Body() const { return bodyA7.get(); }

std::vector<TriggerAttackEnemy*> EnemyA7::AttackBoxes() const {
  return {triggerAttackEnemy2.get(), triggerAttackEnemy3.get(), triggerAttackEnemy4.get()};
}

}  // namespace game
