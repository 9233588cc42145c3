// EnemyA7 on its real template and controller: the entry run to its far anchor (the near one when
// the far one lies beyond the bound) and the opening attack from there, a throw from afar and a
// swing up close; the first range check of a life that never throws and the later ones that do; the
// bomb's lob landing where the hero stood at the throw over a table of distances and heights, its
// one burst and the explosion's one hit; and a second life that opens like the first.
#include "EnemyFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/map1/Boom.h"
#include "game/enemies/map1/EnemyA7.h"

namespace enemytest {
namespace {

class EnemyA7Test : public EnemyTest {
 protected:
  EnemyA7Test() {
    canvas->dA7.Level.clear();
    for (int r = 0; r < 4; ++r)
      canvas->dA7.Level.push_back({100.f + 100 * r, 30.f + r, 10.f + r, 2, 1, 0.5f});
    for (auto [ring, name] : {std::pair{&maths->A7_Boom, "A7_Boom"}, std::pair{&maths->EX_Boom, "EX_Boom"}}) {
      ring->obj = std::string("Ring/") + name;
      ring->t = world.CreateObject(std::string("t_") + name);
    }
  }
  game::EnemyA7* SpawnA7(float x, int row = 0) {
    enemy = Spawn("EnemyA7", x, row);
    a7 = enemy->GetComponent<game::EnemyA7>();
    return a7;
  }
  std::string State() const { return a7->anim->GetCurrentStateName(); }
  float X() const { return enemy->transform().position().x; }
  size_t Bombs() const { return maths->A7_Boom.objects.size(); }
  size_t Explosions() const { return maths->EX_Boom.objects.size(); }
  /// Runs until the animator enters one of `states`.
  int UntilState(std::initializer_list<const char*> states, int limit = 600) {
    return FramesUntil(
        [&] {
          for (const char* s : states)
            if (State() == s) return true;
          return false;
        },
        limit);
  }

  GameObject* enemy = nullptr;
  game::EnemyA7* a7 = nullptr;
};

TEST_F(EnemyA7Test, EntersThrowsFromAfarSwingsUpCloseAndThrowsAgainOnceTheHeroMovesOff) {
  SpawnA7(-13);
  Frames(1);
  EXPECT_EQ(State(), "run");
  FramesUntil([&] { return !a7->isMove_First; }, 300);
  EXPECT_NEAR(X(), -5, 0.1f);  // the left far anchor
  // From 5 units it opens with a bomb, which bursts near the hero and hurts it once.
  UntilState({"atk4", "atk1", "atk2", "atk3"}, 10);
  EXPECT_EQ(State(), "atk4");
  float loss = HeroLoss();
  FramesUntil([&] { return Explosions() > 0; }, 300);
  ASSERT_EQ(Bombs(), 1u);
  ASSERT_EQ(Explosions(), 1u);
  EXPECT_NEAR(maths->EX_Boom.objects[0]->transform().position().x, 0, 0.6f);
  EXPECT_FALSE(maths->A7_Boom.objects[0]->activeSelf()) << "back in its ring";
  Frames(5);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 30);
  EXPECT_EQ(Explosions(), 1u);

  // Idle, then the first range check passes on without a throw, and it walks up and swings.
  UntilState({"idle"});
  UntilState({"run"}, 200);
  EXPECT_EQ(Bombs(), 1u);
  UntilState({"atk1", "atk2", "atk3", "atk4"}, 300);
  EXPECT_NE(State(), "atk4");
  EXPECT_LT(std::fabs(X()), 3);

  // The hero walks away: the next range check throws.
  hero->transform().SetPosition({8, 0.05f, 0});
  UntilState({"atk4"}, 400);
  EXPECT_EQ(a7->indexState, 2);

  // Killed: back to the pool; the next life makes the entry run and skips its first throw again.
  auto* heath = enemy->GetComponent<game::HeathEnemy>();
  heath->heathCurent = 1;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  Frames(2);
  EXPECT_EQ(State(), "die");
  FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  ASSERT_FALSE(enemy->activeSelf());
  hero->transform().SetPosition({0, 0.05f, 0});
  GameObject* first = enemy;
  SpawnA7(13);
  EXPECT_EQ(enemy, first);
  EXPECT_TRUE(a7->isMove_First);
  EXPECT_FALSE(a7->is_Firt_Check);
  FramesUntil([&] { return !a7->isMove_First; }, 300);
  EXPECT_NEAR(X(), 5, 0.1f);
}

TEST_F(EnemyA7Test, TheAttackSwingsWithinThreeUnitsAndThrowsFromThree) {
  struct Case {
    float distance;
    bool swing;
  };
  for (Case c : {Case{2.9f, true}, Case{3.0f, false}}) {
    SCOPED_TRACE(c.distance);
    SpawnA7(13);
    FramesUntil([&] { return !a7->isMove_First; }, 300);
    a7->isAttacking = false;
    enemy->transform().SetPosition({c.distance, 0, 0});
    a7->SetAnimAttack(false);
    Frames(2);
    EXPECT_EQ(State() != "atk4", c.swing) << State();
    enemy->SetActive(false);
  }
}

TEST_F(EnemyA7Test, TheEntryRunStopsAtTheNearAnchorWhenTheFarOneLiesBeyondTheBound) {
  maths->pointBoundary_Right_A8->transform().SetPosition({4, 0, 0});
  SpawnA7(13);
  FramesUntil([&] { return !a7->isMove_First; }, 300);
  EXPECT_NEAR(X(), AnchorX(), 0.1f);
}

TEST_F(EnemyA7Test, TheBombLandsWhereTheHeroStoodAtTheThrow) {
  // The hero stands at the target only for the launch; the lob is measured where it comes down
  // through the target's height, well above the floor.
  const float targetY = 6;
  for (float dx : {-6.f, -2.f, 3.f, 7.f, 12.f})
    for (float dy : {-1.f, 0.f, 2.f}) {
      SCOPED_TRACE(::testing::Message() << "dx " << dx << " dy " << dy);
      engine::Vec2 from{100, targetY - dy};
      hero->transform().SetPosition({from.x + dx, targetY, 0});
      bool grows = maths->A7_Boom.objects.size() < 6;
      maths->Set_A7_Boom(from, 1);
      GameObject* bomb =
          (grows ? maths->A7_Boom.objects.back() : maths->A7_Boom.objects[maths->A7_Boom.index]).get();
      hero->transform().SetPosition({0, 0.05f, 0});
      Vec3 last = bomb->transform().position();
      bool descended = false, crossed = false;
      float landX = 0;
      for (int i = 0; i < 600 && !crossed; ++i) {
        Frames(1);
        Vec3 p = bomb->transform().position();
        descended = descended || p.y < last.y;
        if (descended && p.y <= targetY && last.y > targetY) {
          landX = last.x + (p.x - last.x) * (last.y - targetY) / (last.y - p.y);
          crossed = true;
        }
        last = p;
      }
      ASSERT_TRUE(crossed);
      EXPECT_NEAR(landX, from.x + dx, 0.3f);
      bomb->SetActive(false);
    }
}

}  // namespace
}  // namespace enemytest
