// The pooled template of every enemy type the spawners send, from one list.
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

using engine::World;


// Fills the world with the enemy templates, map by map, by calling one register function per enemy
// type. Those for EnemyA1, EnemyA2 and BossMap1 first load the type's animation controller from
// JSON and then register a builder under its pool name; the order matters because the builder
// needs the controller to be there. A registrar at the end of the file connects this list to the
// world's setup, so a new type needs its own call here.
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
  // Adds two templates: the boss itself, under the pool name made from "EnemyA10" rather than from
  // "BossMap1", and the bullet of its gun, "Pool/Bullet_BossMap1".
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
// The constant exists for its initializer, which hands over the callback during static
// initialization. No World is needed at that point; the templates are registered when the callback
// is run with one.
const bool registered = AddRegistrar("40-enemies", [](World& world) { RegisterEnemyTemplates(world); });
}  // namespace

}  // namespace content
