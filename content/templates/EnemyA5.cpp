// EnemyA5's object: the shot loop AttackLoop, the gunner's script and the shared parts of a map-1
// enemy (EnemyParts.h, without the approach mover) with the controller "EnemyA5" and the body relay
// BodyA5, the walk-out mover MoveA5, and the muzzle under the mirrored `bodyRotate`. The shot loop
// and the walk-out start switched off: the gunner's states switch them on.
#include "content/templates/EnemyA5.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "game/enemies/common/AttackLoop.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/map1/BodyA5.h"
#include "game/enemies/map1/EnemyA5.h"
#include "game/enemies/map1/MoveA5.h"

namespace content {

using engine::GameObject;

void BuildEnemyA5(GameObject& root) {
  auto* loop = root.AddComponent<game::AttackLoop>();
  loop->SetEnabled(false);
  auto* enemy = root.AddComponent<game::EnemyA5>();
  EnemyParts parts = BuildEnemyParts(root, *enemy, "EnemyA5", 5, "EnemyA5", {0.3f, 0.6f, 0.35f, 1}, false);
  loop->managerStateEnemy = parts.state;
  enemy->attackLoop = loop;
  auto* mover = root.AddComponent<game::MoveA5>();
  mover->managerStateEnemy = parts.state;
  mover->SetEnabled(false);
  enemy->moveA5 = mover;
  enemy->speed_First = 5;
  auto* relay = parts.body->AddComponent<game::BodyA5>();
  relay->enemyA5 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyA5 = relay;
  enemy->pointKnife = Child(*parts.bodyRotate, "pointKnife", {0.7f, 1.25f, 0});
}

void RegisterEnemyA5(engine::World& world) {
  LoadEnemyController("enemy_a5.json");
  world.RegisterTemplate(PoolTemplate("EnemyA5"), [](GameObject& root) { BuildEnemyA5(root); });
}

}  // namespace content
