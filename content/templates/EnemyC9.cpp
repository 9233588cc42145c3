// EnemyC9's object: the shared parts of an animator-driven enemy (EnemyParts.h) as map group 2, with
// the controller "EnemyC9" and the body relay BodyC9; the melee box and the wide stomp box (whose
// hit on the hero shortens the stomp series) under the mirrored `bodyRotate`, the two guns of the
// continuous fire (low, so that a jump clears them), the four tail-bullet muzzles, the
// fire's sound loop, and the root's body for the timed jump with its launcher, off until the jump.
#include "content/templates/EnemyC9.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "content/templates/Map2BossParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/BodyC9.h"
#include "game/enemies/map2/Bullet_Control_C9.h"
#include "game/enemies/map2/EnemyC9.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

void BuildEnemyC9(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyC9>();
  EnemyParts parts = BuildEnemyParts(root, *enemy, "EnemyC9", 9, "EnemyC9", {0.1f, 0.85f, 0.45f, 1});
  parts.state->indexMap = 2;
  Enlarge(root, *parts.body, 1.35f);
  auto* relay = parts.body->AddComponent<game::BodyC9>();
  relay->enemyC9 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyC9 = relay;
  AddJumpBody(root, *enemy);

  // A swipe in front, and the stomp's shock on both sides along the ground.
  enemy->triggerAttackEnemy1 =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy1", {1.5f, 1.4f, 0}, {2.0f, 0.9f}, parts.heath);
  enemy->triggerAttackEnemy2 =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy2", {0.4f, 0.45f, 0}, {4.6f, 0.9f}, parts.heath);
  enemy->triggerAttackEnemy2->isC9 = true;
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();

  // The guns: shown by the continuous fire's clip events.
  GameObject* guns[2];
  // Both low, at the knee and the hip: a hero who jumps the stream clears it.
  const float heights[2] = {0.55f, 1.15f};
  for (int i = 0; i < 2; ++i) {
    guns[i] = Child(*parts.bodyRotate, "obj_Bullet" + std::to_string(i + 1), {0.9f, heights[i], 0});
    auto* gun = guns[i]->AddComponent<game::Bullet_Control_C9>();
    gun->pointBullet = Child(*guns[i], "pointBullet", {0.4f, 0, 0});
    gun->timeDelay = 0.7f;
    gun->enemyC9 = enemy;
    guns[i]->SetActive(false);
  }
  relay->obj_Bullet1 = guns[0];
  relay->obj_Bullet2 = guns[1];

  // The tail bullets leave the back in a fan, two forwards and two backwards.
  const float angles[4] = {25, 55, 125, 155};
  engine::Ref<GameObject>* muzzles[4] = {&enemy->point_Bullet_Tail1, &enemy->point_Bullet_Tail2,
                                         &enemy->point_Bullet_Tail3, &enemy->point_Bullet_Tail4};
  for (int i = 0; i < 4; ++i) {
    GameObject* m = Child(*parts.bodyRotate, "point_Bullet_Tail" + std::to_string(i + 1), {-0.2f, 2.5f, 0});
    m->transform().SetLocalRotation(angles[i]);
    *muzzles[i] = m;
  }

  GameObject* loop = Child(root, "c9_LienThanh", {0, 1.5f, 0});
  enemy->c9_LienThanh = loop->AddComponent<engine::AudioSource>("c9_LienThanh", engine::AudioKind::Effect, true);
}

void RegisterEnemyC9(engine::World& world) {
  LoadEnemyController("enemy_c9.json");
  world.RegisterTemplate(PoolTemplate("EnemyC9"), [](GameObject& root) { BuildEnemyC9(root); });
}

}  // namespace content
