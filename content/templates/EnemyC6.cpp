// EnemyC6's object: the shared parts of a map-2 walker (Map2Parts.h) with the controller "EnemyC6"
// and the body relay BodyC6, its mover stopping 3 units farther out after a run; under the mirrored
// `bodyRotate` the four melee hit boxes, the holder of the leap's copy, the point where the leap
// lands (3 units ahead) and the leap's hit box there. The leap's copy, "Effect/C6_Jump", is the
// figure in mid-air with its own controller "EnemyC6_Jump", whose clip switches the leap's hit box
// as it comes down and ends the leap; it sits three levels below the enemy's root.
#include "content/templates/EnemyC6.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map2Parts.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/MoveTargetPlayer_Map2.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/BodyC6.h"
#include "game/enemies/map2/EnemyC6.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr engine::RenderColor kColor{0.45f, 0.55f, 0.25f, 1};
constexpr float kLeap = 3;

void BuildLeapCopy(GameObject& root) {
  root.AddComponent<engine::Animator>("EnemyC6_Jump");
  root.AddComponent<game::BodyC6_2>();
  // The figure high in the leap, half way to where it lands.
  GameObject* figure = Child(root, "Leap", {kLeap / 2, 1.6f, 0});
  Look(*figure, "EnemyC6_Leap", {0.9f, 1.6f}, kColor);
}
}  // namespace

void BuildEnemyC6(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyC6>();
  Map2Parts parts = BuildMap2Parts(root, *enemy, "EnemyC6", 6, "EnemyC6", kColor);
  parts.mover2->isC6 = true;
  auto* relay = parts.body->AddComponent<game::BodyC6>();
  relay->enemyC6 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyC6 = relay;
  GameObject& rot = *parts.bodyRotate;
  enemy->triggerAttackEnemy1 = HitBox(rot, "obj1", {1.2f, 1.4f, 0}, {1.5f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy2 = HitBox(rot, "obj2", {1.3f, 0.8f, 0}, {1.6f, 0.6f}, parts.heath);
  enemy->triggerAttackEnemy3 = HitBox(rot, "obj3", {1.2f, 1.7f, 0}, {1.6f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy4 = HitBox(rot, "obj4", {1.4f, 1.1f, 0}, {1.8f, 0.7f}, parts.heath);
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj3 = &enemy->triggerAttackEnemy3->gameObject();
  relay->obj4 = &enemy->triggerAttackEnemy4->gameObject();

  enemy->obj_Anim_Jump = "Effect/C6_Jump";
  enemy->trans_Jump = Child(rot, "trans_Jump", {0, 0, 0});
  enemy->point_Atk_Jump = Child(rot, "point_Atk_Jump", {kLeap, 0, 0});
  enemy->triggerAttackEnemy5 = HitBox(rot, "box_Atk4", {kLeap + 0.3f, 1.0f, 0}, {2.6f, 1.4f}, parts.heath);
  enemy->box_Atk4 = &enemy->triggerAttackEnemy5->gameObject();
}

void RegisterEnemyC6(engine::World& world) {
  LoadEnemyController("enemy_c6.json");
  LoadEnemyController("enemy_c6_jump.json");
  world.RegisterTemplate("Effect/C6_Jump", BuildLeapCopy);
  world.RegisterTemplate(PoolTemplate("EnemyC6"), [](GameObject& root) { BuildEnemyC6(root); });
}

}  // namespace content
