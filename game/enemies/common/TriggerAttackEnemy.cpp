/*
 * Each enable arms the box for one contact with an object tagged Player. That contact damages the
 * HeathPlayer on the hero's root, then runs the mini-boss extras.
 */
#include "game/enemies/common/TriggerAttackEnemy.h"

#include "engine/physics/Collider.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/battle/EnemyTypes.h"
#include "game/hero/HeathPlayer.h"

namespace game {

void TriggerAttackEnemy::OnEnable() { isAttacking = true; }

void TriggerAttackEnemy::DisAtk() { gameObject().SetActive(false); }

void TriggerAttackEnemy::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || !isAttacking) return;
  // Disarmed before the damage call, so a second hero collider met in the same swing finds the box
  // spent.
  isAttacking = false;
  if (auto* heathPlayer = other.transform().root().gameObject().GetComponent<HeathPlayer>())
    heathPlayer->SetHeath(dmg, heathEnemy.get(), true, isTuXa);
  if (isC9 && EnemyC9::Instance) EnemyC9::Instance->Check_Step2();
  if (isCuaMiniBoss1 && heathEnemy)
    if (auto* miniBoss = heathEnemy->gameObject().GetComponent<MiniBoss1>();
        miniBoss && miniBoss->indexCuongNo > 0)
      miniBoss->Set_HoiMau_MiniBoss();
}

}  // namespace game
