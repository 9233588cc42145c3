// The flying shooters' objects: on the root the dispatcher (map group 2), the shooter's script, the
// shared damage intake and death, the idle timer, the flying mover and the looping flight sound;
// the mirrored `bodyRotate` first, with the animated body, its relay and the muzzle `trans1`; a
// shadow, a hurt box on the "Enemy" layer that hangs below the flying body (so that the hero's
// blows from the ground reach a shooter at its lowest flying heights), and the small health bar.
// No hit box and no blocking box: the shooters only fire tail bullets.
#include "content/templates/EnemyC4.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyBar.h"
#include "content/templates/EnemyParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/ReciveAttack.h"
#include "game/enemies/map2/BodyC4.h"
#include "game/enemies/map2/EnemyC7.h"
#include "game/enemies/map2/MoveC4.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {

/// How far above the ground line the shooters' flying heights are counted from: they fly 0.5 to
/// 2.5 units above the ground.
constexpr float kLift = 3.5f;

void BuildShooter(GameObject& root, game::EnemyC4& enemy, const std::string& tag, int type,
                  const std::string& controller, engine::RenderColor color, int completeEvery,
                  const std::string& flightClip) {
  root.name = tag;
  root.tag = tag;
  auto* state = root.AddComponent<game::ManagerStateEnemy>();
  state->indexMap = 2;
  state->typeEnemy = type;
  state->enemy = &enemy;
  auto* heath = root.AddComponent<game::HeathEnemy>();
  heath->managerStateEnemy = state;
  heath->parrentEnemy = &root;
  auto* die = root.AddComponent<game::DieEnemy>();
  auto* idle = root.AddComponent<game::IdleEnemy>();
  idle->managerStateEnemy = state;
  idle->SetEnabled(false);
  auto* mover = root.AddComponent<game::MoveC4>();
  mover->managerStateEnemy = state;
  mover->liftStart = kLift;
  // As made, the mover flies: the first life starts with a flight, as every later one does.
  mover->isMove = true;
  enemy.heathEnemy = heath;
  enemy.idleEnemy = idle;
  enemy.moveC4 = mover;
  enemy.idle_Sound = root.AddComponent<engine::AudioSource>(flightClip, engine::AudioKind::Effect, true);

  GameObject* bodyRotate = Child(root, "bodyRotate", {0, 0, 0});
  enemy.bodyRotate = bodyRotate;
  GameObject* body = Child(*bodyRotate, "Body", {0, 0, 0});
  enemy.anim = body->AddComponent<engine::Animator>(controller);
  heath->hurtFlashEffect = body->AddComponent<game::HurtFlashEffect>();
  Look(*body, tag, {1.1f, 1.1f}, color);
  die->objBody = body;
  auto* relay = body->AddComponent<game::BodyC4>();
  relay->enemyC4 = &enemy;
  relay->heathEnemy = heath;
  relay->completeEvery = completeEvery;
  enemy.bodyC4 = relay;
  enemy.trans1 = Child(*bodyRotate, "trans1", {0.35f, -0.4f, 0});

  GameObject* shadow = Child(root, "obj_Shadow", {0, -1.2f, 0});
  Look(*shadow, "Shadow", {0.9f, 0.2f}, {0.1f, 0.1f, 0.1f, 0.4f});
  enemy.obj_Shadow = shadow;

  GameObject* hurt = Child(root, "BoxReciveAttack", {0, 0, 0});
  hurt->layer = engine::Physics::NameToLayer("Enemy");
  hurt->AddComponent<engine::BoxCollider2D>(Vec2{1.0f, 2.0f}, Vec2{0, -0.2f}, true);
  hurt->AddComponent<game::ReciveAttack>()->heathEnemy = heath;

  AddEnemyHealthBar(root, *heath, 1.1f);
  heath->pointEffect = Child(root, "pointEffect", {0, 0, 0});
  heath->pointCoin = Child(root, "pointCoin", {0, 0.8f, 0});
}

}  // namespace

void BuildEnemyC4(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyC4>();
  BuildShooter(root, *enemy, "EnemyC4", 4, "EnemyC4", {0.15f, 0.5f, 0.25f, 1}, 3, "c4_fly");
}

void BuildEnemyC7(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyC7>();
  BuildShooter(root, *enemy, "EnemyC7", 7, "EnemyC7", {0.1f, 0.55f, 0.5f, 1}, 1, "c7_fly");
}

void RegisterEnemyC4(engine::World& world) {
  LoadEnemyController("enemy_c4.json");
  world.RegisterTemplate(PoolTemplate("EnemyC4"), [](GameObject& root) { BuildEnemyC4(root); });
}

void RegisterEnemyC7(engine::World& world) {
  LoadEnemyController("enemy_c7.json");
  world.RegisterTemplate(PoolTemplate("EnemyC7"), [](GameObject& root) { BuildEnemyC7(root); });
}

}  // namespace content
