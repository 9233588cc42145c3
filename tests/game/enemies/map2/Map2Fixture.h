#pragma once
// The small battle of the enemy tests (EnemyFixture.h) with the map-2 enemies: their templates in
// the pool (the real ones of the built types), the rings of their shots, and rows r = 0..3 of their
// tables: health 100 (r + 1), damage 10 + r, speed 2 + r, attack wait 1 + r, stagger wait 0.5 + r.
#include <string>

#include "content/templates/Map2Shots.h"
#include "engine/anim/Animator.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/MoveTargetPlayer_Map2.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/map2/EnemyMap2.h"

namespace enemytest {

constexpr const char* kMap2Tags[] = {"EnemyC1", "EnemyC2", "EnemyC3", "EnemyC4", "EnemyC5",
                                     "EnemyC6", "EnemyC7", "EnemyC8", "EnemyC9", "EnemyC10"};

class Map2Test : public EnemyTest {
 protected:
  Map2Test() {
    for (const char* tag : kMap2Tags) pool->itemsToPool.push_back({0, content::PoolTemplate(tag), tag, true});
    for (int r = 0; r < 4; ++r) {
      game::EnemyInfo row{100.f + 100 * r, 10.f + r, 2.f + r, 1.f + r, 0.5f + r};
      for (auto* table : {&canvas->dC1.Level, &canvas->dC2.Level, &canvas->dC3.Level, &canvas->dC4.Level,
                          &canvas->dC5.Level, &canvas->dC6.Level, &canvas->dC7.Level})
        table->push_back(row);
      canvas->dC8.Level.emplace_back().hp = 100.f + 100 * r;
      canvas->dC9.Level.emplace_back().hp = 100.f + 100 * r;
      canvas->dC10.Level.emplace_back().hp = 100.f + 100 * r;
    }
    content::RegisterMap2ShotTemplates(world);
    GameObject* battle = &maths->gameObject();
    for (auto [ring, name] :
         {std::pair{&maths->C1_Shot, "C1_Shot"}, std::pair{&maths->C5_Shot, "C5_Shot"},
          std::pair{&maths->C4_Bullet_Tail, "C4_Bullet_Tail"}, std::pair{&maths->C5_Bullet_Tail, "C5_Bullet_Tail"},
          std::pair{&maths->EX_Bullet_Tail, "EX_Bullet_Tail"}}) {
      ring->obj = std::string("Ring/") + name;
      ring->t = world.CreateObject(std::string("t_") + name, battle);
    }
    // The shuttle runner's turn points, as the battle scene has them around the camera at x 0.
    maths->trans_C5_Lerp = Point("trans_C5_Lerp", nullptr, {-14, 0, 0});
    maths->trans_C5_Right = Point("trans_C5_Right", nullptr, {14, 0, 0});
    maths->trans_C5_Lerp_In = Point("trans_C5_Lerp_In", nullptr, {-7, 0, 0});
    maths->trans_C5_Right_In = Point("trans_C5_Right_In", nullptr, {7, 0, 0});
    wave->controlAmountEne = 5;
    wave->amount_Enemy = 100;  // no kill here is the level's last
  }

  /// What the spawner does: takes the tag from the pool, SetData(row), places it on the ground at x
  /// and shows it.
  template <class T>
  T* SpawnAs(const std::string& tag, float x, int row = 0) {
    GameObject* obj = Spawn(tag, x, row);
    T* e = obj->GetComponent<T>();
    EXPECT_NE(e, nullptr) << tag;
    return e;
  }

  static std::string State(const game::EnemyStateMachine& e) { return e.anim->GetCurrentStateName(); }
  static int Index(const game::EnemyStateMachine& e) { return e.anim->GetInteger("Index"); }
  static float X(const engine::Behaviour& b) { return b.transform().position().x; }
  static float Y(const engine::Behaviour& b) { return b.transform().position().y; }
  static bool Live(const engine::Ref<game::TriggerAttackEnemy>& box) { return box && box->gameObject().activeSelf(); }
  /// One blow of the hero through the damage intake.
  static void Hit(game::EnemyStateMachine& e, int type = 1) { e.heathEnemy->SetHeathEnemy(type, false, 0, 0, false); }
  /// Blows until the enemy dies.
  static void Kill(game::EnemyStateMachine& e) {
    for (int i = 0; i < 200 && !e.isDie; ++i) Hit(e);
  }
  /// The active shots of a ring.
  static int LiveShots(const game::EffectRing& ring) {
    int n = 0;
    for (const auto& o : ring.objects)
      if (o && o->activeSelf()) ++n;
    return n;
  }
};

}  // namespace enemytest
