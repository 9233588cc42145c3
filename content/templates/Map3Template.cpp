#include "content/templates/Map3Template.h"

#include "content/Content.h"
#include "content/templates/EnemyBar.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/enemies/common/ReciveAttack.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/EnemyMap3.h"

namespace content::map3 {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

engine::Renderer* Draw(GameObject& o, const std::string& sprite, Vec2 size, engine::RenderColor color) {
  auto* r = o.AddComponent<engine::Renderer>();
  r->sprite = sprite;
  r->size = size;
  r->color = color;
  return r;
}

}  // namespace

void LoadSkeleton(const std::string& file) {
  engine::RegisterSkeletonData(engine::LoadSkeletonData(ContentDir() + "/anim/" + file));
}

GameObject* Point(GameObject& parent, const std::string& name, Vec3 local) {
  GameObject* o = engine::World::Current().CreateObject(name, &parent);
  o->transform().SetLocalPosition(local);
  return o;
}

game::TriggerAttackEnemy* HitBox(GameObject& parent, const std::string& name, Vec3 local, Vec2 size,
                                 game::HeathEnemy* heath) {
  GameObject* o = Point(parent, name, local);
  o->AddComponent<engine::BoxCollider2D>(size, Vec2{}, true);
  auto* box = o->AddComponent<game::TriggerAttackEnemy>();
  box->heathEnemy = heath;
  o->SetActive(false);
  return box;
}

Parts BuildCommon(GameObject& root, game::EnemyMap3& enemy, game::ManagerStateEnemy& state,
                  const std::string& skeletonData, const Look& look, float reachX) {
  Parts parts;
  root.layer = engine::Physics::NameToLayer("Enemy");
  auto* heath = root.AddComponent<game::HeathEnemy>();
  heath->managerStateEnemy = &state;
  heath->parrentEnemy = &root;
  auto* die = root.AddComponent<game::DieEnemy>();
  enemy.heathEnemy = heath;
  enemy.dieEnemy = die;
  parts.heath = heath;

  // The hurt box the hero's hit boxes look for, on the root so that the enemy's own trigger handler
  // hears the blows.
  parts.hurt = root.AddComponent<engine::BoxCollider2D>(Vec2{1.0f, 2.0f}, Vec2{0, 1.0f}, true);
  root.AddComponent<game::ReciveAttack>()->heathEnemy = heath;

  // The skeleton: its root bone at the feet, one unit below the drawn body's centre.
  GameObject* skeleton = Point(root, "Skeleton", {0, 1, 0});
  enemy.allAnim = skeleton->AddComponent<engine::SkeletonAnimation>(skeletonData);
  enemy.meshEne = Draw(*skeleton, root.tag, look.size, look.color);
  heath->hurtFlashEffect = skeleton->AddComponent<game::HurtFlashEffect>();
  die->objBody = skeleton;
  parts.skeleton = skeleton;

  // The solid body the hero cannot walk through: a frictionless box with straight sides, as tall as
  // the walls at the edges of the view, as the other maps' enemies have. An enemy walking into the
  // hero pushes it aside (a rounded body slid under the hero and, beside a second enemy, held it
  // wedged above the floor, where it could neither strike nor jump nor walk), and no rise of the
  // hero takes it above the body's top.
  GameObject* lock = Point(root, "obj_Box_LockPlayer", {0, 0, 0});
  lock->AddComponent<engine::BoxCollider2D>(Vec2{0.6f, 20}, Vec2{0, 10}, false)->SetFriction(0);
  enemy.obj_Box_LockPlayer = lock;

  // The reach lines run from 2 units up down to these markers, at the height of the hero's chest.
  enemy.endLeft = Point(root, "endLeft", {-reachX, 1.0f, 0});
  enemy.endRight = Point(root, "endRight", {reachX, 1.0f, 0});

  GameObject* shadow = Point(root, "obj_Shadow", {0, 0.05f, 0});
  Draw(*shadow, "Shadow", {1.2f, 0.25f}, {0.1f, 0.1f, 0.1f, 0.5f});

  AddEnemyHealthBar(root, *heath);

  heath->pointEffect = Point(root, "pointEffect", {0, 1.2f, 0});
  heath->pointCoin = Point(root, "pointCoin", {0, 2, 0});
  return parts;
}

}  // namespace content::map3
