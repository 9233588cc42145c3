#include "game/enemies/common/TriggerAttackEnemy.h"

#include "engine/physics/Collider.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/hero/HeathPlayer.h"
// The mini-bosses' reactions compile in once their classes exist.
#if __has_include("game/enemies/map1/MiniBoss1.h")
#include "game/enemies/map1/MiniBoss1.h"
#define GAME_HAS_MINIBOSS1 1
#endif
#if __has_include("game/enemies/map2/EnemyC9.h")
#include "game/enemies/map2/EnemyC9.h"
#define GAME_HAS_ENEMYC9 1
#endif

namespace game {

void TriggerAttackEnemy::OnEnable() { isAttacking = true; }

void TriggerAttackEnemy::DisAtk() { gameObject().SetActive(false); }

void TriggerAttackEnemy::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || !isAttacking) return;
  isAttacking = false;
  if (auto* heathPlayer = other.transform().root().gameObject().GetComponent<HeathPlayer>())
    heathPlayer->SetHeath(dmg, heathEnemy.get(), true, isTuXa);
#ifdef GAME_HAS_ENEMYC9
  if (isC9 && EnemyC9::Instance) EnemyC9::Instance->Check_Step2();
#endif
#ifdef GAME_HAS_MINIBOSS1
  if (isCuaMiniBoss1 && heathEnemy)
    if (auto* miniBoss = heathEnemy->gameObject().GetComponent<MiniBoss1>();
        miniBoss && miniBoss->indexCuongNo > 0)
      miniBoss->Set_HoiMau_MiniBoss();
#endif
}

}  // namespace game
