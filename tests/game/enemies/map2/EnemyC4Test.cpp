// The flying shooters EnemyC4 and EnemyC7 on their real templates and controllers, their mover
// MoveC4 and the tail bullets: the flights, the volleys drawn from the thirteen angles, the attack's
// end by the clip's events, the flight sound, the knock-back, the deaths and a second life; the tail
// bullet's hit box against the hero, the ground and a stopper.
#include <set>

#include "Map2Fixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/enemies/map2/BodyC4.h"
#include "game/enemies/map2/EnemyC7.h"
#include "game/enemies/map2/MoveC4.h"
#include "game/enemies/map2/Trigger_Bullet_C5.h"

namespace enemytest {
namespace {

class EnemyC4Test : public Map2Test {
 protected:
  game::EnemyC4* Spawn(const std::string& tag, float x, int row = 0) {
    c4 = SpawnAs<game::EnemyC4>(tag, x, row);
    return c4;
  }
  float LeftAnchor() const { return player->transAttackLerp->transform().position().x; }
  float RightAnchor() const { return player->transAttackRight->transform().position().x; }
  /// The tail bullets fired so far.
  int BulletsFired() const { return static_cast<int>(maths->C4_Bullet_Tail.objects.size()); }
  game::EnemyC4* c4 = nullptr;
};

TEST_F(EnemyC4Test, FliesToItsPointShootsThreeVolleysAndDiesBackToThePool) {
  Spawn("EnemyC4", 10);
  GameObject& root = c4->gameObject();
  game::MoveC4& mover = *c4->moveC4;
  ASSERT_TRUE(c4->idle_Sound->isPlaying());
  Frames(1);
  // The first frame flies: to 3 units and a stop distance beyond the hero's right anchor, 1 to 3
  // units below the start height (the ground line raised by 3.5).
  EXPECT_FLOAT_EQ(mover.pointStart, 3.5f);
  EXPECT_GT(mover.pointTarget.x, RightAnchor() + 3);
  EXPECT_LE(mover.pointTarget.x, RightAnchor() + 4);
  EXPECT_GE(mover.pointTarget.y, 0.5f);
  EXPECT_LE(mover.pointTarget.y, 2.5f);
  EXPECT_EQ(c4->bodyRotate->transform().localScale().x, -1);
  // Arrival ends the idle; the first approach always flies; its arrival starts the attack.
  FramesUntil([&] { return c4->indexState == 3; }, 600);
  ASSERT_EQ(c4->indexState, 3);
  EXPECT_TRUE(mover.isFirst_Enter);
  EXPECT_NEAR(Y(*c4), mover.pointTarget.y, 0.3f);
  Frames(1);
  EXPECT_EQ(State(*c4), "shoot");
  // Three volleys of three, then the resting value and the idle.
  int fired = BulletsFired();
  FramesUntil([&] { return c4->indexState != 3; }, 600);
  EXPECT_EQ(BulletsFired() - fired, 9);
  EXPECT_EQ(c4->indexState, 1);
  EXPECT_EQ(Index(*c4), 3);
  EXPECT_EQ(c4->list_angel.size(), 13u);
  // The kill: the death pose, the object back in the pool; the sound plays on until then.
  int slots = wave->controlAmountEne;
  c4->bodyC4->countAttack = 2;  // as a kill in the middle of an attack leaves it
  Kill(*c4);
  EXPECT_EQ(wave->controlAmountEne, slots + 1);
  EXPECT_FALSE(mover.enabled());
  Frames(1);
  EXPECT_EQ(State(*c4), "die");
  EXPECT_TRUE(c4->idle_Sound->isPlaying());
  FramesUntil([&] { return !root.activeSelf(); }, 300);
  ASSERT_FALSE(root.activeSelf());

  // The second life: it flies from its first frame again, to a point chosen for it, its shot count
  // starts afresh, and the start height is still the first one's.
  EXPECT_EQ(Spawn("EnemyC4", -10, 1), c4);
  EXPECT_EQ(c4->bodyC4->countAttack, 0);
  EXPECT_TRUE(mover.enabled());
  EXPECT_TRUE(mover.isMove);
  EXPECT_FLOAT_EQ(c4->heathEnemy->heathCurent, 200);
  Frames(1);
  EXPECT_FLOAT_EQ(mover.pointStart, 3.5f);
  EXPECT_LT(mover.pointTarget.x, LeftAnchor() - 3);
  FramesUntil([&] { return State(*c4) == "shoot"; }, 600);
  fired = BulletsFired();
  FramesUntil([&] { return c4->indexState != 3; }, 600);
  EXPECT_EQ(BulletsFired() - fired, 9);  // a whole attack again, not cut by the last life's count
}

TEST_F(EnemyC4Test, VolleysDrawThreeDifferentAnglesAndTheListKeepsItsThirteen) {
  for (int life = 0; life < 10; ++life) {
    Spawn("EnemyC4", 10);
    Frames(2);
    c4->gameObject().SetActive(false);
  }
  Spawn("EnemyC4", 10);
  c4->idleEnemy->SetEnabled(false);
  c4->moveC4->SetEnabled(false);
  ASSERT_EQ(c4->list_angel.size(), 13u);
  std::set<float> used;
  for (bool right : {true, false}) {
    c4->bodyRotate->transform().SetLocalScale({right ? 1.f : -1.f, 1, 1});
    for (int v = 0; v < 40; ++v) {
      size_t before = maths->C4_Bullet_Tail.objects.size();
      c4->Set_Bullet();
      // The ring grows while it has fewer than 22, then reuses in turn.
      std::set<float> volley;
      std::vector<GameObject*> shots;
      if (maths->C4_Bullet_Tail.objects.size() > before) {
        for (size_t i = before; i < before + 3; ++i) shots.push_back(maths->C4_Bullet_Tail.objects[i].get());
      } else {
        int at = maths->C4_Bullet_Tail.index;
        for (int k = 2; k >= 0; --k) shots.push_back(maths->C4_Bullet_Tail.objects[(at - k + 22) % 22].get());
      }
      for (GameObject* s : shots) {
        float r = s->transform().rotation();
        volley.insert(r);
        if (right) {
          EXPECT_LE(r, 0);
          EXPECT_GE(r, -180);
          used.insert(r);
        } else {
          EXPECT_GE(r, 0);
          EXPECT_LE(r, 180);
        }
        EXPECT_FLOAT_EQ(std::fmod(std::fabs(r), 15.f), 0);
        EXPECT_FLOAT_EQ(s->children()[1]->GetComponent<game::Trigger_Bullet_C5>()->dmg, 10);
      }
      EXPECT_EQ(volley.size(), 3u);
      EXPECT_EQ(c4->list_angel.size(), 13u);
      std::set<float> list(c4->list_angel.begin(), c4->list_angel.end());
      EXPECT_EQ(list.size(), 13u);
    }
  }
  EXPECT_EQ(used.size(), 13u);  // every angle came up
}

TEST_F(EnemyC4Test, AfterItsFirstApproachAFarHeroIsShotFromWhereItStands) {
  Spawn("EnemyC4", 10);
  FramesUntil([&] { return c4->indexState == 3; }, 600);
  game::MoveC4& mover = *c4->moveC4;
  ASSERT_TRUE(mover.isFirst_Enter);
  // The hero walks away: more than 6 units off, the next approach ends at once, without a flight.
  c4->transform().SetPosition({9, Y(*c4), 0});
  c4->indexState = 2;  // the next approach starts on the next frame
  c4->isState = false;
  Frames(1);
  EXPECT_FALSE(mover.isMove);
  EXPECT_FALSE(mover.enabled());
  EXPECT_EQ(c4->indexState, 3);
  EXPECT_FLOAT_EQ(X(*c4), 9);
  // Nearer, it flies to a new point beyond the anchor.
  c4->gameObject().SetActive(false);
  Spawn("EnemyC4", 5);
  c4->moveC4->isFirst_Enter = true;
  c4->moveC4->SetMove();
  EXPECT_TRUE(c4->moveC4->isMove);
  EXPECT_GT(c4->moveC4->pointTarget.x, RightAnchor() + 3);
}

TEST_F(EnemyC4Test, APointTooNearTheBoundIsTakenOnTheOtherSideOfTheHero) {
  struct Case {
    float boundLeft, boundRight, x;
    bool endsRight;
  };
  // Bounds at -20 / 20: each side keeps its point; at -4 / 4 the point is moved to the other side.
  const Case cases[] = {{-20, 20, 8, true}, {-20, 20, -8, false}, {-20, 4, 8, false}, {-4, 20, -8, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    maths->pointBoundary_Lerp_A8->transform().SetPosition({c.boundLeft, 0, 0});
    maths->pointBoundary_Right_A8->transform().SetPosition({c.boundRight, 0, 0});
    Spawn("EnemyC4", c.x);
    c4->moveC4->ChooseTarget();
    float tx = c4->moveC4->pointTarget.x;
    if (c.endsRight) {
      EXPECT_GT(tx, RightAnchor() + 3);
      EXPECT_LE(tx, RightAnchor() + 4);
    } else {
      EXPECT_LT(tx, LeftAnchor() - 3);
      EXPECT_GE(tx, LeftAnchor() - 4);
    }
    EXPECT_EQ(c4->bodyRotate->transform().localScale().x, tx < c.x ? -1 : 1);
    c4->gameObject().SetActive(false);
  }
}

TEST_F(EnemyC4Test, TheFlightSoundFollowsTheEffectsSwitch) {
  for (int sfx : {0, 1}) {
    engine::Prefs::Global().SetInt("Sfx", sfx);
    Spawn("EnemyC7", 10);
    EXPECT_TRUE(c4->idle_Sound->loop);
    EXPECT_TRUE(c4->idle_Sound->isPlaying());
    EXPECT_FLOAT_EQ(c4->idle_Sound->volume(), sfx == 1 ? 1 : 0) << sfx;
    c4->gameObject().SetActive(false);
  }
}

TEST_F(EnemyC4Test, AHitOnlyPushesItBackAndNotInSlowMotion) {
  Spawn("EnemyC4", 10, 3);
  FramesUntil([&] { return c4->indexState == 3; }, 600);
  int state = c4->indexState;
  float x = X(*c4);
  Sounds();
  Hit(*c4);
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
  EXPECT_FALSE(c4->isHit);
  EXPECT_EQ(c4->countAttack, 0);
  EXPECT_EQ(c4->indexState, state);
  FramesUntil([&] { return !c4->isMoveHit; });
  EXPECT_GT(X(*c4), x);  // away from the hero on its left
  x = X(*c4);
  engine::Time::SetTimeScale(0.4f);
  Hit(*c4);
  Frames(5);
  EXPECT_FALSE(c4->isMoveHit);
  EXPECT_FLOAT_EQ(X(*c4), x);
  engine::Time::SetTimeScale(1);
}

TEST_F(EnemyC4Test, TheTwinEndsItsAttackAtEveryClipEnd) {
  Spawn("EnemyC7", 10);
  EXPECT_EQ(c4->GetComponent<game::ManagerStateEnemy>()->typeEnemy, 7);
  FramesUntil([&] { return State(*c4) == "shoot"; }, 600);
  int fired = BulletsFired();
  Sounds();
  FramesUntil([&] { return c4->indexState != 3; }, 600);
  EXPECT_EQ(BulletsFired() - fired, 3);  // one volley
  EXPECT_EQ(c4->indexState, 1);
  Kill(*c4);
  EXPECT_EQ(Sounds().back(), "C7_die");
  FramesUntil([&] { return !c4->gameObject().activeSelf(); }, 300);
  ASSERT_FALSE(c4->gameObject().activeSelf());
  // Its second life is reset as it is shown: it flies at once and shoots a whole volley again.
  EXPECT_EQ(Spawn("EnemyC7", -10, 1), c4);
  EXPECT_FALSE(c4->isDie);
  EXPECT_EQ(c4->indexState, 1);
  EXPECT_TRUE(c4->moveC4->isMove);
  FramesUntil([&] { return State(*c4) == "shoot"; }, 600);
  fired = BulletsFired();
  FramesUntil([&] { return c4->indexState != 3; }, 600);
  EXPECT_EQ(BulletsFired() - fired, 3);
}

TEST_F(EnemyC4Test, NothingMovesWhileTheGameIsFrozen) {
  Spawn("EnemyC4", 10);
  Frames(10);
  maths->Set_C4_Bullet_Tail(c4->trans1->transform(), 0, -45, -90, 10);
  engine::Vec3 at = c4->transform().position();
  std::vector<engine::Vec3> shots;
  for (auto& s : maths->C4_Bullet_Tail.objects) shots.push_back(s->transform().position());
  engine::Time::SetTimeScale(0);
  Frames(120);
  EXPECT_EQ(c4->transform().position(), at);
  for (size_t i = 0; i < shots.size(); ++i) EXPECT_EQ(maths->C4_Bullet_Tail.objects[i]->transform().position(), shots[i]);
  engine::Time::SetTimeScale(1);
}

TEST_F(EnemyC4Test, ATailBulletHurtsTheHeroOnceBurstsOnTheGroundAndVanishesOnAStopper) {
  GameObject* muzzle = world.CreateObject("muzzle");
  auto bursts = [&] { return static_cast<int>(maths->EX_Bullet_Tail.objects.size()); };
  // Straight down onto the hero: each of the three hurts once and goes, with a burst.
  muzzle->transform().SetPosition({0, 3.5f, 0});
  float loss = HeroLoss();
  maths->Set_C4_Bullet_Tail(muzzle->transform(), -90, -90, -90, 12);
  FramesUntil([&] { return LiveShots(maths->C4_Bullet_Tail) == 0; }, 120);
  EXPECT_EQ(LiveShots(maths->C4_Bullet_Tail), 0);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 36);
  EXPECT_EQ(bursts(), 3);
  Frames(30);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 36);
  // Down onto the ground away from the hero: a burst each.
  muzzle->transform().SetPosition({6, 2, 0});
  maths->Set_C4_Bullet_Tail(muzzle->transform(), -90, -90, -90, 12);
  FramesUntil([&] { return LiveShots(maths->C4_Bullet_Tail) == 0; }, 120);
  EXPECT_EQ(LiveShots(maths->C4_Bullet_Tail), 0);
  EXPECT_EQ(bursts(), 6);
  // Sideways into a stopper: gone without a burst.
  GameObject* stopper = world.CreateObject("stopper");
  stopper->tag = "DisWeapon";
  stopper->transform().SetPosition({-8, 1.5f, 0});
  stopper->AddComponent<engine::BoxCollider2D>(Vec2{0.5f, 2}, Vec2{}, true);
  muzzle->transform().SetPosition({-4, 1.5f, 0});
  maths->Set_C4_Bullet_Tail(muzzle->transform(), 180, 180, 180, 12);
  FramesUntil([&] { return LiveShots(maths->C4_Bullet_Tail) == 0; }, 120);
  EXPECT_EQ(LiveShots(maths->C4_Bullet_Tail), 0);
  EXPECT_EQ(bursts(), 6);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 36);
  // A reused bullet takes its new shooter's damage.
  muzzle->transform().SetPosition({0, 3.5f, 0});
  maths->Set_C4_Bullet_Tail(muzzle->transform(), -90, -90, -90, 5);
  FramesUntil([&] { return LiveShots(maths->C4_Bullet_Tail) == 0; }, 120);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 51);
}

}  // namespace
}  // namespace enemytest
