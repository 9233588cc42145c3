// EnemyA1's object: the root carries the dispatcher, the enemy's script, its health, death, idle
// timer and approach mover. Its first child is the mirrored `bodyRotate`, which holds the animated
// body (controller "EnemyA1", the body relay, the hurt flash and the flinch markers), the three hit
// boxes the clips switch and the markers' points, so that boxes and markers turn with the body. The
// other children: the solid box that keeps the hero from walking through, the shadow, the hurt box on
// the "Enemy" layer, the small health bar and the points of effects and numbers.
#include "content/templates/EnemyA1.h"

#include <string>

#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyBar.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/common/ReciveAttack.h"
#include "game/enemies/map1/BodyA1.h"
#include "game/enemies/map1/EnemyA1.h"

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

GameObject* Child(GameObject& parent, const std::string& name, Vec3 local) {
  GameObject* o = engine::World::Current().CreateObject(name, &parent);
  o->transform().SetLocalPosition(local);
  return o;
}

engine::Renderer* Look(GameObject& o, const std::string& sprite, Vec2 size, engine::RenderColor color) {
  auto* r = o.AddComponent<engine::Renderer>();
  r->sprite = sprite;
  r->size = size;
  r->color = color;
  return r;
}

/// A hit box: off until a clip switches it on.
game::TriggerAttackEnemy* HitBox(GameObject& parent, const std::string& name, Vec3 local, Vec2 size,
                                 game::HeathEnemy* heath) {
  GameObject* o = Child(parent, name, local);
  o->AddComponent<engine::BoxCollider2D>(size, Vec2{}, true);
  auto* box = o->AddComponent<game::TriggerAttackEnemy>();
  box->heathEnemy = heath;
  o->SetActive(false);
  return box;
}

}  // namespace

void BuildEnemyA1(GameObject& root) {
  root.name = "EnemyA1";
  root.tag = "EnemyA1";

  auto* state = root.AddComponent<game::ManagerStateEnemy>();
  state->indexMap = 1;
  state->typeEnemy = 1;
  auto* enemy = root.AddComponent<game::EnemyA1>();
  state->enemy = enemy;
  auto* heath = root.AddComponent<game::HeathEnemy>();
  heath->managerStateEnemy = state;
  heath->parrentEnemy = &root;
  auto* die = root.AddComponent<game::DieEnemy>();
  auto* idle = root.AddComponent<game::IdleEnemy>();
  idle->managerStateEnemy = state;
  idle->SetEnabled(false);
  auto* mover = root.AddComponent<game::MoveTargetPlayer>();
  mover->managerStateEnemy = state;
  mover->SetEnabled(false);
  enemy->heathEnemy = heath;
  enemy->idleEnemy = idle;
  enemy->moveTargetPlayer = mover;
  enemy->speedMoveSpone = 2;

  // The mirrored part: body, hit boxes and flinch points.
  GameObject* bodyRotate = Child(root, "bodyRotate", {0, 0, 0});
  enemy->bodyRotate = bodyRotate;
  GameObject* body = Child(*bodyRotate, "Body", {0, 1, 0});
  auto* anim = body->AddComponent<engine::Animator>("EnemyA1");
  auto* relay = body->AddComponent<game::BodyA1>();
  relay->enemyA1 = enemy;
  relay->heathEnemy = heath;
  auto* flash = body->AddComponent<game::HurtFlashEffect>();
  Look(*body, "EnemyA1", {0.9f, 2}, {0.8f, 0.35f, 0.2f, 1});
  enemy->anim = anim;
  enemy->bodyA1 = relay;
  heath->hurtFlashEffect = flash;
  die->objBody = body;
  // Head and chest markers swing back on a flinch.
  enemy->targetSpone = Child(*body, "targetSpone", {0, 0.7f, 0});
  enemy->targetSpone2 = Child(*body, "targetSpone2", {0, 0.2f, 0});
  enemy->point1Spone = Child(*bodyRotate, "point1Spone", {0, 1.7f, 0});
  enemy->point2Spone = Child(*bodyRotate, "point2Spone", {-0.3f, 1.65f, 0});
  enemy->point1Spone2 = Child(*bodyRotate, "point1Spone2", {0, 1.2f, 0});
  enemy->point2Spone2 = Child(*bodyRotate, "point2Spone2", {-0.15f, 1.18f, 0});
  // High kick, punch, low kick: in front of the body (+x before mirroring), reaching the hero from
  // the farthest stop beside its anchor.
  enemy->triggerAttackEnemy1 =
      HitBox(*bodyRotate, "triggerAttackEnemy1", {1.3f, 1.5f, 0}, {1.6f, 0.4f}, heath);
  enemy->triggerAttackEnemy2 =
      HitBox(*bodyRotate, "triggerAttackEnemy2", {1.25f, 1.15f, 0}, {1.5f, 0.35f}, heath);
  enemy->triggerAttackEnemy3 =
      HitBox(*bodyRotate, "triggerAttackEnemy3", {1.3f, 0.55f, 0}, {1.6f, 0.4f}, heath);
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj3 = &enemy->triggerAttackEnemy3->gameObject();

  // The solid box the hero cannot walk through.
  GameObject* lock = Child(root, "obj_Box_LockPlayer", {0, 0, 0});
  lock->AddComponent<engine::BoxCollider2D>(Vec2{0.6f, 1.8f}, Vec2{0, 0.9f}, false);
  enemy->obj_Box_LockPlayer = lock;

  GameObject* shadow = Child(root, "obj_Shadow", {0, 0.05f, 0});
  Look(*shadow, "Shadow", {1.2f, 0.25f}, {0.1f, 0.1f, 0.1f, 0.5f});
  enemy->obj_Shadow = shadow;

  // The hurt box the hero's hit boxes look for.
  GameObject* hurt = Child(root, "BoxReciveAttack", {0, 0, 0});
  hurt->layer = engine::Physics::NameToLayer("Enemy");
  hurt->AddComponent<engine::BoxCollider2D>(Vec2{0.9f, 1.9f}, Vec2{0, 0.95f}, true);
  hurt->AddComponent<game::ReciveAttack>()->heathEnemy = heath;

  AddEnemyHealthBar(root, *heath);

  heath->pointEffect = Child(root, "pointEffect", {0, 1.2f, 0});
  heath->pointCoin = Child(root, "pointCoin", {0, 2, 0});
}

void RegisterEnemyA1(engine::World& world) {
  engine::RegisterAnimatorController(engine::LoadAnimatorController(ContentDir() + "/anim/enemy_a1.json"));
  world.RegisterTemplate(PoolTemplate("EnemyA1"), [](GameObject& root) { BuildEnemyA1(root); });
}

}  // namespace content
