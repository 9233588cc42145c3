#pragma once
// The small battle of the enemy tests (EnemyFixture.h) with the map-3 enemies: their real templates
// and skeleton data in the pool with their shots, a few rows of their tables, and the main camera
// at x 0 (its view reaches about 12 units either side).
#include <string>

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
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/EnemyMap3.h"

namespace enemytest {

class Map3Test : public EnemyTest {
 protected:
  Map3Test() {
    GameObject* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 6, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 7;
    content::RegisterEnemyE1(world);
    content::RegisterEnemyE2(world);
    content::RegisterEnemyE3(world);
    content::RegisterEnemyE4(world);
    content::RegisterEnemyE5(world);
    content::RegisterEnemyE6(world);
    content::RegisterEnemyE7(world);
    content::RegisterEnemyE8(world);
    content::RegisterEnemyE9(world);
    content::RegisterEnemyE10(world);
    content::RegisterEnemyE11(world);
    for (const char* tag : {"EnemyE1", "EnemyE2", "EnemyE3", "EnemyE4", "EnemyE5", "EnemyE6", "EnemyE7",
                            "EnemyE8", "EnemyE9", "EnemyE10", "EnemyE11", "BulletEne15", "BulletEnemyE5",
                            "BulletEneE6", "BulletEneE10", "ToxicbeachEne10"})
      pool->itemsToPool.push_back({0, content::PoolTemplate(tag), tag, true});
    // Row r: health 100 (r + 1), damage 10 + r, speed 2.5.
    for (auto* table :
         {&canvas->dE1.Level, &canvas->dE2.Level, &canvas->dE3.Level, &canvas->dE4.Level, &canvas->dE5.Level,
          &canvas->dE6.Level, &canvas->dE7.Level, &canvas->dE8.Level, &canvas->dE11.Level})
      for (int r = 0; r < 5; ++r) table->push_back({100.f * (r + 1), 10.f + r, 2.5f, 1, 0.5f});
    // The mini-boss and the boss, row r: health 1000 (r + 1); blow 10 + r, dash 20 + r, ambush 30 + r,
    // rocket 40 + r (the boss: blow 10 + r, pool 20 + r, ball 30 + r, speed 2.5).
    for (int r = 0; r < 5; ++r) {
      canvas->dE9.Level.push_back({1000.f * (r + 1), 10.f + r, 20.f + r, 30.f + r, 40.f + r, 2.8f, 1, 0.5f});
      canvas->dE10.Level.push_back({1000.f * (r + 1), 10.f + r, 20.f + r, 30.f + r, 2.5f, 1, 0.5f});
    }
    wave->controlAmountEne = 5;
    wave->amount_Enemy = 100;  // no kill here is the level's last
  }

  /// What the spawner does: takes the tag from the pool, SetData(row), places it on the ground at x
  /// and shows it.
  template <class T>
  T* Spawn(const std::string& tag, float x, int row = 0) {
    GameObject* obj = pool->GetPooledObject(tag);
    EXPECT_NE(obj, nullptr) << tag;
    T* e = obj->GetComponent<T>();
    e->SetData(row);
    obj->transform().SetPosition({x, 0, 0});
    obj->SetActive(true);
    return e;
  }

  static std::string Clip(const game::EnemyMap3& e, int track = 0) {
    engine::TrackEntry* t = e.allAnim->GetCurrent(track);
    return t ? t->animationName() : "";
  }
  static float X(const engine::Behaviour& b) { return b.transform().position().x; }
  static bool Live(const engine::Ref<game::TriggerAttackEnemy>& box) {
    return box && box->gameObject().activeSelf();
  }

  /// One blow of the hero through the damage intake.
  static void Hit(game::EnemyMap3& e) { e.heathEnemy->SetHeathEnemy(1, false, 0, 0, false); }
  /// Blows until the enemy dies.
  static void Kill(game::EnemyMap3& e) {
    for (int i = 0; i < 100 && !e.checkDie; ++i) Hit(e);
  }
  /// A contact of one of the hero's hit boxes with the enemy (its reaction, not the damage).
  void Touch(game::EnemyMap3& e) {
    if (!heroBox) {
      GameObject* o = world.CreateObject("heroBox");
      o->tag = "BoxPlayerAttack";
      o->transform().SetPosition({50, 50, 0});
      heroBox = o->AddComponent<engine::BoxCollider2D>(Vec2{0.1f, 0.1f}, Vec2{}, true);
    }
    e.OnTriggerEnter(*heroBox);
  }
  /// Puts the hero at x on the ground, at once.
  void PlaceHero(float x) {
    hero->transform().SetPosition({x, 0.05f, 0});
    engine::Physics::SyncTransforms();
  }

  /// Makes sure the pool holds a hidden object of `tag`: making one runs its enabling once, which
  /// takes a draw of the random generator, so a test scripts its draws after this.
  void Prewarm(const std::string& tag) { EXPECT_NE(pool->GetPooledObject(tag), nullptr); }
  /// The next draws of the random generator, in order.
  static void Draws(std::initializer_list<double> units) {
    engine::Random::Current().ClearScript();
    engine::Random::Current().Script(units);
  }

  /// The shown pooled objects of `tag`, in the pool's order.
  std::vector<GameObject*> Shown(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& ref : pool->pooledObjects)
      if (ref && ref->tag == tag && ref->activeSelf()) out.push_back(ref.get());
    return out;
  }
  /// How many objects of `tag` the pool has made.
  int Made(const std::string& tag) const {
    int n = 0;
    for (auto& ref : pool->pooledObjects) n += ref && ref->tag == tag;
    return n;
  }

  engine::BoxCollider2D* heroBox = nullptr;
};

}  // namespace enemytest
