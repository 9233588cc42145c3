// The pooled template of every enemy type the spawners send, from one list: the built types register
// their own template, the others the stand-in's (see game/battle/standins/StandInEnemies.h).
#include "content/templates/Enemies.h"

#include <string>

#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyA1.h"
#include "content/templates/EnemyA2.h"
#include "content/templates/EnemyA3.h"
#include "content/templates/EnemyA4.h"
#include "content/templates/EnemyA5.h"
#include "content/templates/EnemyA6.h"
#include "content/templates/EnemyA7.h"
#include "content/templates/EnemyA8.h"
#include "content/templates/BossMap1.h"
#include "content/templates/MiniBoss1.h"
#include "content/templates/EnemyBar.h"
#include "content/templates/EnemyC1.h"
#include "content/templates/EnemyC10.h"
#include "content/templates/EnemyC2.h"
#include "content/templates/EnemyC3.h"
#include "content/templates/EnemyC4.h"
#include "content/templates/EnemyC5.h"
#include "content/templates/EnemyC6.h"
#include "content/templates/EnemyC8.h"
#include "content/templates/EnemyC9.h"
#include "content/templates/EnemyE1.h"
#include "content/templates/EnemyE10.h"
#include "content/templates/EnemyE11.h"
#include "content/templates/EnemyE2.h"
#include "content/templates/EnemyE3.h"
#include "content/templates/EnemyE4.h"
#include "content/templates/EnemyE5.h"
#include "content/templates/EnemyE6.h"
#include "content/templates/EnemyE7.h"
#include "content/templates/EnemyE8.h"
#include "content/templates/EnemyE9.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/battle/EnemyTypes.h"
#include "game/battle/results/HeathCanvas.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/ReciveAttack.h"

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {

/// The map group (1, 2, 3) and type of a pool tag: "EnemyA7" is (1, 7), "EnemyC2" (2, 2), "EnemyE10"
/// (3, 10).
std::pair<int, int> MapAndType(const std::string& tag) {
  static const std::string prefix = "Enemy";
  if (tag.size() < prefix.size() + 2 || tag.compare(0, prefix.size(), prefix) != 0) return {0, 0};
  char group = tag[prefix.size()];
  int map = group == 'A' ? 1 : group == 'C' ? 2 : group == 'E' ? 3 : 0;
  return {map, std::stoi(tag.substr(prefix.size() + 1))};
}

/// The stand-in's template: the dispatcher, the stand-in script, the shared damage intake and death,
/// a body, a hurt box on the "Enemy" layer and the small health bar.
template <class T>
void RegisterStandInEnemy(World& w, const std::string& tag) {
  w.RegisterTemplate(PoolTemplate(tag), [tag](GameObject& root) {
    root.name = tag;
    root.tag = tag;
    root.layer = 0;
    auto* state = root.AddComponent<game::ManagerStateEnemy>();
    std::tie(state->indexMap, state->typeEnemy) = MapAndType(tag);
    auto* enemy = root.AddComponent<T>();
    state->enemy = enemy;
    auto* heath = root.AddComponent<game::HeathEnemy>();
    heath->managerStateEnemy = state;
    heath->parrentEnemy = &root;
    auto* die = root.AddComponent<game::DieEnemy>();
    enemy->heathEnemy = heath;
    enemy->dieEnemy = die;

    GameObject* body = Child(root, "Body", {0, 1, 0});
    auto* look = body->AddComponent<engine::Renderer>();
    look->sprite = tag;
    look->size = {1, 2};
    look->color = {0.85f, 0.25f, 0.2f, 1};
    heath->hurtFlashEffect = body->AddComponent<game::HurtFlashEffect>();
    die->objBody = body;

    GameObject* hurt = Child(root, "BoxReciveAttack", {0, 0, 0});
    hurt->layer = engine::Physics::NameToLayer("Enemy");
    hurt->AddComponent<engine::BoxCollider2D>(Vec2{0.9f, 1.9f}, Vec2{0, 0.95f}, true);
    hurt->AddComponent<game::ReciveAttack>()->heathEnemy = heath;

    AddEnemyHealthBar(root, *heath);

    heath->pointEffect = Child(root, "pointEffect", {0, 1.2f, 0});
    heath->pointCoin = Child(root, "pointCoin", {0, 2, 0});
  });
}

}  // namespace

void RegisterEnemyTemplates(World& w) {
  // Map 1.
  RegisterEnemyA1(w);
  RegisterEnemyA2(w);
  RegisterEnemyA3(w);
  RegisterEnemyA4(w);
  RegisterEnemyA5(w);
  RegisterEnemyA6(w);
  RegisterEnemyA7(w);
  RegisterEnemyA8(w);
  RegisterMiniBoss1(w);
  RegisterBossMap1(w);

  // Map 2.
  RegisterEnemyC1(w);
  RegisterEnemyC2(w);
  RegisterEnemyC3(w);
  RegisterEnemyC4(w);
  RegisterEnemyC5(w);
  RegisterEnemyC6(w);
  RegisterEnemyC7(w);
  RegisterEnemyC8(w);
  RegisterEnemyC9(w);
  RegisterEnemyC10(w);

  // Map 3.
  RegisterEnemyE1(w);
  RegisterEnemyE2(w);
  RegisterEnemyE3(w);
  RegisterEnemyE4(w);
  RegisterEnemyE5(w);
  RegisterEnemyE6(w);
  RegisterEnemyE7(w);
  RegisterEnemyE8(w);
  RegisterEnemyE9(w);
  RegisterEnemyE10(w);
  RegisterEnemyE11(w);
}

namespace {
const bool registered = AddRegistrar("40-enemies", [](World& world) { RegisterEnemyTemplates(world); });
}  // namespace

}  // namespace content
