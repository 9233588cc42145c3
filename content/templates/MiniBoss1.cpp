// MiniBoss1's object: the shared parts of a map-1 enemy (EnemyParts.h) with the controller
// "MiniBoss1" and the body relay BodyMiniBoss, the charge mover MoveHulk, and under the mirrored
// `bodyRotate` the three swing boxes, the two charge boxes (tagged "HulkMiniBoss", two levels below
// the root, where the hero looks for the mini-boss that charges it), the three saws and the chain
// hook with its tip box and carry point.
#include "content/templates/MiniBoss1.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/map1/BodyMiniBoss.h"
#include "game/enemies/map1/MiniBoss1.h"
#include "game/enemies/map1/MoveHulk.h"
#include "game/enemies/map1/MoxXich.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

void BuildMiniBoss1(GameObject& root) {
  auto* boss = root.AddComponent<game::MiniBoss1>();
  EnemyParts parts = BuildEnemyParts(root, *boss, "EnemyA9", 9, "MiniBoss1", {0.75f, 0.2f, 0.1f, 1});
  auto* relay = parts.body->AddComponent<game::BodyMiniBoss>();
  relay->miniBoss1 = boss;
  relay->heathEnemy = parts.heath;
  boss->bodyMiniBoss = relay;
  boss->timeIdleDefault = 1;
  auto* charge = root.AddComponent<game::MoveHulk>();
  charge->managerStateEnemy = parts.state;
  charge->speed = 9;
  charge->SetEnabled(false);
  boss->moveHulk = charge;

  GameObject& rot = *parts.bodyRotate;
  boss->triggerAttackEnemy1 = HitBox(rot, "boxAttack1", {1.3f, 1.3f, 0}, {1.8f, 0.6f}, parts.heath);
  boss->triggerAttackEnemy2 = HitBox(rot, "boxAttack2", {1.3f, 0.9f, 0}, {1.9f, 0.7f}, parts.heath);
  boss->boxAttack1 = &boss->triggerAttackEnemy1->gameObject();
  boss->boxAttack2 = &boss->triggerAttackEnemy2->gameObject();
  boss->boxAttack3 = &HitBox(rot, "boxAttack3", {1.3f, 1.6f, 0}, {1.6f, 0.5f}, parts.heath)->gameObject();
  for (auto [ref, name] : {std::pair{&boss->boxHulk1, "boxHulk1"}, std::pair{&boss->boxHulk2, "boxHulk2"}}) {
    game::TriggerAttackEnemy* box = HitBox(rot, name, {0.7f, 1, 0}, {0.9f, 1.8f}, parts.heath);
    box->gameObject().tag = "HulkMiniBoss";
    *ref = &box->gameObject();
  }
  game::TriggerAttackEnemy* saw1 = HitBox(rot, "obj_LuoiCua1", {1.4f, 1.4f, 0}, {1.6f, 0.6f}, parts.heath);
  game::TriggerAttackEnemy* saw2 = HitBox(rot, "obj_LuoiCua2", {1.5f, 1.0f, 0}, {1.8f, 0.6f}, parts.heath);
  game::TriggerAttackEnemy* saw3 = HitBox(rot, "obj_LuoiCua3", {1.6f, 0.6f, 0}, {2.0f, 0.6f}, parts.heath);
  for (game::TriggerAttackEnemy* saw : {saw1, saw2, saw3}) saw->isCuaMiniBoss1 = true;
  boss->triggerAttackEnemy_LC1 = saw1;
  boss->triggerAttackEnemy_LC2 = saw2;
  boss->triggerAttackEnemy_LC3 = saw3;
  boss->obj_LuoiCua1 = relay->obj_LuoiCua1 = &saw1->gameObject();
  boss->obj_LuoiCua2 = relay->obj_LuoiCua2 = &saw2->gameObject();
  boss->obj_LuoiCua3 = relay->obj_LuoiCua3 = &saw3->gameObject();

  // The chain hook: its tip reaches out along the facing; the hero hangs at the carry point.
  GameObject* hook = Child(rot, "objMocXich", {0.6f, 1.3f, 0});
  auto* chain = hook->AddComponent<game::MoxXich>();
  chain->miniBoss1 = boss;
  chain->speed = 16;
  Look(*hook, "MocXich", {0.3f, 0.1f}, {0.6f, 0.6f, 0.65f, 1});
  GameObject* tip = Child(*hook, "BoxMoc", {0, 0, 0});
  tip->AddComponent<engine::BoxCollider2D>(Vec2{0.6f, 1.6f}, Vec2{0, -0.4f}, true);
  tip->AddComponent<game::BoxMoc>()->moxXich = chain;
  Look(*tip, "MocXichTip", {0.35f, 0.35f}, {0.75f, 0.75f, 0.8f, 1});
  chain->transTip = tip;
  chain->transMocPlayer = Child(*tip, "transMocPlayer", {0.4f, 0, 0});
  hook->SetActive(false);
  boss->objMocXich = hook;
}

void RegisterMiniBoss1(engine::World& world) {
  LoadEnemyController("mini_boss1.json");
  world.RegisterTemplate(PoolTemplate("EnemyA9"), [](GameObject& root) { BuildMiniBoss1(root); });
}

}  // namespace content
