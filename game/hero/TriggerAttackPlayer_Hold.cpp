/*
 * Strikes enemies that stay inside the effect, with the hero's shared hit list as the memory of
 * who was struck. OnTriggerStay lists and strikes an enemy; OnUpdate empties the list once the
 * timer has passed timerDelay, so the next contact strikes again.
 */
#include "game/hero/TriggerAttackPlayer_Hold.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/ReciveAttack.h"
#include "game/hero/Player.h"

namespace game {

void TriggerAttackPlayer_Hold::OnEnable() {
  timerCount = 0;
  isTime = true;
}

void TriggerAttackPlayer_Hold::OnUpdate() {
  if (!isTime) return;
  timerCount += engine::Time::deltaTime();
  if (timerCount <= timerDelay) return;
  // The excess is dropped, so the interval stretches to whole frames: at 0.125 s a frame the list
  // empties after 0.375 s.
  timerCount = 0;
  // This also drops the entries that the hero's other boxes added.
  if (Player::Instance) Player::Instance->EnemyAttack.clear();
}

void TriggerAttackPlayer_Hold::OnTriggerStay(engine::Collider& other) {
  static const int enemyLayer = engine::Physics::NameToLayer("Enemy");
  Player* hero = Player::Instance.get();
  if (!hero || other.gameObject().layer != enemyLayer) return;
  auto* hurtBox = other.gameObject().GetComponent<ReciveAttack>();
  if (!hurtBox || !hurtBox->heathEnemy) return;
  HeathEnemy* health = hurtBox->heathEnemy.get();
  engine::GameObject* enemy = health->parrentEnemy ? health->parrentEnemy.get() : &health->gameObject();
  auto& list = hero->EnemyAttack;
  if (std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.get() == enemy; })) return;
  list.push_back(enemy);
  health->SetHeathEnemy(hero->HitKind(), false, 0, indexSkill, false);
  if (ManagerMaths::Instance) ManagerMaths::Instance->Set_ExBlood(PositionOf(health->pointEffect));
}

}  // namespace game
