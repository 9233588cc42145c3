// EnemyC5's object: on the root the dispatcher (map group 2), the runner's script, the shared damage
// intake and death and a kinematic body that its velocity moves; the mirrored `bodyRotate` first,
// with the animated body and its relay, the charge box (tag "HulkC5", two levels below the root, as
// the hero looks for it), the muzzles of the straight shot and of the tail bullets (turned straight
// down, so the bullets drop), the anchor pair and the flinch markers; a shadow, a hurt box on the
// "Enemy" layer and the small health bar. No blocking box: the runner passes through the hero.
#include "content/templates/EnemyC5.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyBar.h"
#include "content/templates/EnemyParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/ReciveAttack.h"
#include "game/enemies/map2/BodyC5.h"
#include "game/enemies/map2/EnemyC5.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

void BuildEnemyC5(GameObject& root) {
  root.name = "EnemyC5";
  root.tag = "EnemyC5";
  auto* enemy = root.AddComponent<game::EnemyC5>();
  auto* state = root.AddComponent<game::ManagerStateEnemy>();
  state->indexMap = 2;
  state->typeEnemy = 5;
  state->enemy = enemy;
  auto* heath = root.AddComponent<game::HeathEnemy>();
  heath->managerStateEnemy = state;
  heath->parrentEnemy = &root;
  auto* die = root.AddComponent<game::DieEnemy>();
  auto* rb = root.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
  rb->SetGravityScale(0);
  rb->SetFreezeRotation(true);
  enemy->heathEnemy = heath;
  enemy->rb = rb;
  enemy->speedStep1 = 7;
  enemy->dmg_Bullet_Tail = 10;
  enemy->speedMoveSpone = 2;

  GameObject* bodyRotate = Child(root, "bodyRotate", {0, 0, 0});
  enemy->bodyRotate = bodyRotate;
  GameObject* body = Child(*bodyRotate, "Body", {0, 1, 0});
  enemy->anim = body->AddComponent<engine::Animator>("EnemyC5");
  heath->hurtFlashEffect = body->AddComponent<game::HurtFlashEffect>();
  Look(*body, "EnemyC5", {0.9f, 1.8f}, {0.55f, 0.9f, 0.7f, 1});
  die->objBody = body;
  auto* relay = body->AddComponent<game::BodyC5>();
  relay->enemyC5 = enemy;
  relay->heathEnemy = heath;

  GameObject* hulk = Child(*bodyRotate, "obj_Hulk", {0.5f, 1, 0});
  hulk->tag = "HulkC5";
  hulk->AddComponent<engine::BoxCollider2D>(Vec2{0.8f, 1.6f}, Vec2{}, true);
  hulk->SetActive(false);
  enemy->obj_Hulk = hulk;
  enemy->pointKnife = Child(*bodyRotate, "pointKnife", {0.7f, 1.2f, 0});
  GameObject* tail = Child(*bodyRotate, "point_Bullet_Tail", {-0.3f, 1.4f, 0});
  tail->transform().SetRotation(-90);
  enemy->point_Bullet_Tail = tail;

  // The anchor pair leans into the charge.
  enemy->N2 = Child(*body, "N2", {0, 0.4f, 0});
  enemy->N1 = Child(*body, "N1", {0, -0.4f, 0});
  enemy->Normal_N2 = Child(*bodyRotate, "Normal_N2", {0, 1.4f, 0});
  enemy->Normal_N1 = Child(*bodyRotate, "Normal_N1", {0, 0.6f, 0});
  enemy->Attack_N2 = Child(*bodyRotate, "Attack_N2", {0.25f, 1.3f, 0});
  enemy->Attack_N1 = Child(*bodyRotate, "Attack_N1", {-0.1f, 0.55f, 0});
  enemy->targetSpone = Child(*body, "targetSpone", {0, 0.7f, 0});
  enemy->targetSpone2 = Child(*body, "targetSpone2", {0, 0.2f, 0});
  enemy->point1Spone = Child(*bodyRotate, "point1Spone", {0, 1.7f, 0});
  enemy->point2Spone = Child(*bodyRotate, "point2Spone", {-0.3f, 1.65f, 0});
  enemy->point2Spone_Atk = Child(*bodyRotate, "point2Spone_Atk", {-0.5f, 1.6f, 0});
  enemy->point1Spone2 = Child(*bodyRotate, "point1Spone2", {0, 1.2f, 0});
  enemy->point2Spone2 = Child(*bodyRotate, "point2Spone2", {-0.15f, 1.18f, 0});
  enemy->point2Spone2_Atk = Child(*bodyRotate, "point2Spone2_Atk", {-0.3f, 1.15f, 0});

  GameObject* shadow = Child(root, "obj_Shadow", {0, 0.05f, 0});
  Look(*shadow, "Shadow", {1.2f, 0.25f}, {0.1f, 0.1f, 0.1f, 0.5f});
  enemy->obj_Shadow = shadow;

  GameObject* hurt = Child(root, "BoxReciveAttack", {0, 0, 0});
  hurt->layer = engine::Physics::NameToLayer("Enemy");
  hurt->AddComponent<engine::BoxCollider2D>(Vec2{0.9f, 1.9f}, Vec2{0, 0.95f}, true);
  hurt->AddComponent<game::ReciveAttack>()->heathEnemy = heath;

  AddEnemyHealthBar(root, *heath);
  heath->pointEffect = Child(root, "pointEffect", {0, 1.2f, 0});
  heath->pointCoin = Child(root, "pointCoin", {0, 2, 0});
}

void RegisterEnemyC5(engine::World& world) {
  LoadEnemyController("enemy_c5.json");
  world.RegisterTemplate(PoolTemplate("EnemyC5"), [](GameObject& root) { BuildEnemyC5(root); });
}

}  // namespace content
