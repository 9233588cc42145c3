#include "content/templates/EnemyParts.h"

#include "content/Content.h"
#include "content/templates/EnemyBar.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/EnemyStateMachine.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/common/ReciveAttack.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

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

game::TriggerAttackEnemy* HitBox(GameObject& parent, const std::string& name, Vec3 local, Vec2 size,
                                 game::HeathEnemy* heath) {
  GameObject* o = Child(parent, name, local);
  o->AddComponent<engine::BoxCollider2D>(size, Vec2{}, true);
  auto* box = o->AddComponent<game::TriggerAttackEnemy>();
  box->heathEnemy = heath;
  o->SetActive(false);
  return box;
}

void LoadEnemyController(const std::string& file) {
  engine::RegisterAnimatorController(engine::LoadAnimatorController(ContentDir() + "/anim/" + file));
}

EnemyParts BuildEnemyParts(GameObject& root, game::EnemyStateMachine& enemy, const std::string& tag,
                           int typeEnemy, const std::string& controller, engine::RenderColor color,
                           bool withMover) {
  EnemyParts parts;
  root.name = tag;
  root.tag = tag;

  parts.state = root.AddComponent<game::ManagerStateEnemy>();
  parts.state->indexMap = 1;
  parts.state->typeEnemy = typeEnemy;
  parts.state->enemy = &enemy;
  parts.heath = root.AddComponent<game::HeathEnemy>();
  parts.heath->managerStateEnemy = parts.state;
  parts.heath->parrentEnemy = &root;
  parts.die = root.AddComponent<game::DieEnemy>();
  parts.idle = root.AddComponent<game::IdleEnemy>();
  parts.idle->managerStateEnemy = parts.state;
  parts.idle->SetEnabled(false);
  if (withMover) {
    parts.mover = root.AddComponent<game::MoveTargetPlayer>();
    parts.mover->managerStateEnemy = parts.state;
    parts.mover->SetEnabled(false);
  }
  enemy.heathEnemy = parts.heath;
  enemy.idleEnemy = parts.idle;
  enemy.moveTargetPlayer = parts.mover;
  enemy.speedMoveSpone = 2;

  // The mirrored part comes first: the movers turn the root's first child. It holds the body, the
  // hit boxes the enemy adds and the flinch points, so that they turn with it.
  parts.bodyRotate = Child(root, "bodyRotate", {0, 0, 0});
  enemy.bodyRotate = parts.bodyRotate;
  parts.body = Child(*parts.bodyRotate, "Body", {0, 1, 0});
  enemy.anim = parts.body->AddComponent<engine::Animator>(controller);
  parts.heath->hurtFlashEffect = parts.body->AddComponent<game::HurtFlashEffect>();
  Look(*parts.body, tag, {0.9f, 2}, color);
  parts.die->objBody = parts.body;
  // Head and chest markers swing back on a flinch.
  enemy.targetSpone = Child(*parts.body, "targetSpone", {0, 0.7f, 0});
  enemy.targetSpone2 = Child(*parts.body, "targetSpone2", {0, 0.2f, 0});
  enemy.point1Spone = Child(*parts.bodyRotate, "point1Spone", {0, 1.7f, 0});
  enemy.point2Spone = Child(*parts.bodyRotate, "point2Spone", {-0.3f, 1.65f, 0});
  enemy.point1Spone2 = Child(*parts.bodyRotate, "point1Spone2", {0, 1.2f, 0});
  enemy.point2Spone2 = Child(*parts.bodyRotate, "point2Spone2", {-0.15f, 1.18f, 0});

  // The solid body the hero cannot walk through. It stands as tall as the walls at the edges of the
  // view, above the highest the hero rises (a jump, then an air attack's kick, takes its feet about
  // ten units up), so that a hero coming down on the enemy (a dive attack, a jump over a charge that
  // ends under it) is pushed off to a side instead of standing on top of it, where it could neither
  // strike the enemy far below nor jump off.
  GameObject* lock = Child(root, "obj_Box_LockPlayer", {0, 0, 0});
  lock->AddComponent<engine::BoxCollider2D>(Vec2{0.5f, 20}, Vec2{0, 10}, false)->SetFriction(0);
  enemy.obj_Box_LockPlayer = lock;

  GameObject* shadow = Child(root, "obj_Shadow", {0, 0.05f, 0});
  Look(*shadow, "Shadow", {1.2f, 0.25f}, {0.1f, 0.1f, 0.1f, 0.5f});
  enemy.obj_Shadow = shadow;

  // The hurt box the hero's hit boxes look for.
  GameObject* hurt = Child(root, "BoxReciveAttack", {0, 0, 0});
  hurt->layer = engine::Physics::NameToLayer("Enemy");
  hurt->AddComponent<engine::BoxCollider2D>(Vec2{0.9f, 1.9f}, Vec2{0, 0.95f}, true);
  hurt->AddComponent<game::ReciveAttack>()->heathEnemy = parts.heath;

  AddEnemyHealthBar(root, *parts.heath);
  parts.heath->pointEffect = Child(root, "pointEffect", {0, 1.2f, 0});
  parts.heath->pointCoin = Child(root, "pointCoin", {0, 2, 0});
  return parts;
}

}  // namespace content
