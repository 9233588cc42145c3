/*
 * Turns a contact between a hit box and an enemy hurt box into one hit on the enemy's health. The
 * hit list lives on the hero, not on the box, so the boxes share it: enabling one empties it, and
 * an enemy already listed is passed over.
 */
#include "game/hero/TriggerAttackPlayer.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/ReciveAttack.h"
#include "game/hero/Player.h"

namespace game {

void TriggerAttackPlayer::OnEnable() {
  if (Player::Instance) Player::Instance->EnemyAttack.clear();
}

void TriggerAttackPlayer::OnTriggerEnter(engine::Collider& other) {
  static const int enemyLayer = engine::Physics::NameToLayer("Enemy");
  Player* hero = Player::Instance.get();
  if (!hero || other.gameObject().layer != enemyLayer) return;
  if (indexSkill == 0) {
    // Only slot 0 looks at the facing. With the body at x = 2 and the hero facing right, a
    // collider at 1.5 is skipped and one at 2 is hit.
    float x = other.transform().position().x;
    float bodyX =
        hero->transBodyPlayer ? hero->transBodyPlayer->position().x : hero->transform().position().x;
    if (hero->FacesRight() ? x < bodyX : x > bodyX) return;
  }
  auto* hurtBox = other.gameObject().GetComponent<ReciveAttack>();
  if (!hurtBox || !hurtBox->heathEnemy) return;
  HeathEnemy* health = hurtBox->heathEnemy.get();
  engine::GameObject* enemy = health->parrentEnemy ? health->parrentEnemy.get() : &health->gameObject();
  auto& list = hero->EnemyAttack;
  if (std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.get() == enemy; })) return;
  list.push_back(enemy);
  health->SetHeathEnemy(hero->HitKind(), false, 0, indexSkill, false);
}

}  // namespace game
