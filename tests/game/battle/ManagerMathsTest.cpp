// The battle maths: the stop-distance cycle, target groups, appear points, the effect rings and
// their set-ups, the coin burst, the flying labels and the ballistic launch.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/SetTrajectory.h"
#include "game/enemies/common/MoveForward.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/Trigger_Bullet_C5.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using game::ManagerMaths;

namespace {

/// Counts the enables of a ring object, so a test sees every show.
struct Shows : engine::Behaviour {
  int enables = 0;
  void OnEnable() override { ++enables; }
};

// The fixture wires a small ManagerMaths by hand: one holder per effect ring, six coins, eleven
// labels in one holder and three in the other. The tests rely on these counts, so changing one
// shifts the indices they expect.
class ManagerMathsTest : public ::testing::Test {
 protected:
  engine::World world{3};
  ManagerMaths* maths = nullptr;
  GameObject* root = nullptr;

  void SetUp() override {
    world.RegisterTemplate("Ring/Boom", [](GameObject& o) {
      o.AddComponent<game::TriggerAttackEnemy>();
      o.AddComponent<Shows>();
      // The template ends hidden. The ring test expects a single enable after the first show, so
      // making the object must not count as a show.
      o.SetActive(false);
    });
    world.RegisterTemplate("Ring/Shot", [](GameObject& o) {
      o.AddComponent<game::MoveForward>();
      o.SetActive(false);
    });
    world.RegisterTemplate("Ring/Burst", [](GameObject& o) { o.SetActive(false); });
    world.RegisterTemplate("Ring/Tail", [](GameObject& o) {
      // The order of the children matters: the tail test reaches the trigger as children()[1],
      // behind the sprite.
      o.world().CreateObject("Sprite", &o);
      o.world().CreateObject("HitBox", &o)->AddComponent<game::Trigger_Bullet_C5>();
      o.SetActive(false);
    });
    world.Build([&] {
      root = world.CreateObject("ManagerMaths");
      maths = root->AddComponent<ManagerMaths>();
      for (game::EffectRing* ring : {&maths->EX_Boom, &maths->A5_Shot, &maths->A8_Knife, &maths->Ex_Bullet_A5,
                                     &maths->C4_Bullet_Tail})
        ring->t = world.CreateObject("holder", root);
      maths->EX_Boom.obj = "Ring/Boom";
      maths->A5_Shot.obj = "Ring/Shot";
      // The knives share the shots' template, mover included, so a missing burst on the knife ring
      // comes from that ring's own rule and not from a different kind of object.
      maths->A8_Knife.obj = "Ring/Shot";
      maths->Ex_Bullet_A5.obj = "Ring/Burst";
      maths->C4_Bullet_Tail.obj = "Ring/Tail";
      maths->t_Coin = world.CreateObject("t_Coin", root);
      // Six coins are just enough for the coin test: bursts of 3 and 2 leave 1 ready, too few for
      // another burst of 3.
      for (int i = 0; i < 6; ++i) world.CreateObject("Coin" + std::to_string(i), maths->t_Coin.get())->SetActive(false);
      maths->t_CoinFly_H = world.CreateObject("t_CoinFly_H", root);
      for (int i = 0; i < 11; ++i) {
        GameObject* label = world.CreateObject("Label" + std::to_string(i), maths->t_CoinFly_H.get());
        world.CreateObject("Text", label)->AddComponent<engine::Text>();
        label->SetActive(false);
      }
      maths->t_CoinFly = world.CreateObject("t_CoinFly", root);
      // Deliberately fewer labels than the other holder, so that five calls have to wrap.
      for (int i = 0; i < 3; ++i) {
        GameObject* label = world.CreateObject("Short" + std::to_string(i), maths->t_CoinFly.get());
        world.CreateObject("Text", label)->AddComponent<engine::Text>();
        label->SetActive(false);
      }
    });
    world.Tick(1.f / 60);
  }
};

// Ten calls over nine values: the tenth has to give 0.2 again. The order counts as well as the
// set, because the target test depends on 0.2 being followed by 0.8.
TEST_F(ManagerMathsTest, StopDistancesCycleThroughTheirNineValues) {
  std::vector<float> got;
  for (int i = 0; i < 10; ++i) got.push_back(maths->DistanceRandom());
  std::vector<float> expected = {0.2f, 0.8f, 0.3f, 0.55f, 0.6f, 0.4f, 0.1f, 0.35f, 0.67f, 0.2f};
  EXPECT_EQ(got, expected);
}

TEST_F(ManagerMathsTest, TargetGroupsFollowThePlaceAmongTheSiblings) {
  GameObject* targets = world.CreateObject("Targets");
  // Rows are groups and columns are the points within a group, so slots[1][2] is trans3_2, the
  // third point of group 2.
  game::ObjRef* slots[4][4] = {{&maths->trans1_1, &maths->trans2_1, &maths->trans3_1, &maths->trans4_1},
                               {&maths->trans1_2, &maths->trans2_2, &maths->trans3_2, &maths->trans4_2},
                               {&maths->trans1_3, &maths->trans2_3, &maths->trans3_3, &maths->trans4_3},
                               {&maths->trans1_4, &maths->trans2_4, &maths->trans3_4, &maths->trans4_4}};
  for (int g = 0; g < 4; ++g)
    for (int k = 0; k < 4; ++k) {
      GameObject* t = world.CreateObject("t", targets);
      // The position encodes the slot: x = 10 x g + k and y = g. An x of 12 can therefore only be
      // row 1, column 2, before the stop distance is added.
      t->transform().SetPosition({10.f * g + k, 1.f * g, 0});
      *slots[g][k] = t;
    }
  GameObject* areas = world.CreateObject("Areas");
  std::vector<GameObject*> places;
  for (int i = 0; i < 17; ++i) places.push_back(world.CreateObject("place", areas));
  // The sixth child belongs to group 2.
  engine::Random::Current().Script({0.5});  // k = 2: target point 3
  // Restarts the stop-distance cycle, so the two choices below add 0.2 and then 0.8.
  maths->indexStt = 0;
  Vec2 p = maths->Choose1From4Target(&places[5]->transform());
  EXPECT_EQ(maths->indexPointStt, 2);
  EXPECT_FLOAT_EQ(p.x, 12.f + 0.2f);
  EXPECT_FLOAT_EQ(p.y, 1.f);
  // The seventeenth child names no group: the previous choice, with a new stop distance.
  engine::Random::Current().Script({0.0});
  // The scripted 0.0 would lead to a first point, such as x = 10 in group 2, if a new target were
  // drawn. The x stays at 12 plus the next distance, which shows that the old target was kept.
  Vec2 q = maths->Choose1From4Target(&places[16]->transform());
  EXPECT_FLOAT_EQ(q.x, 12.f + 0.8f);
  EXPECT_EQ(maths->ChooseTrans(7, &places[0]->transform()), maths->transCurrent.get()) << "a type outside 1..4";
}

TEST_F(ManagerMathsTest, AppearPointsComeOnceEachBeforeARepeat) {
  game::ObjRef* points[] = {&maths->tras_XH_C6_1, &maths->tras_XH_C6_2, &maths->tras_XH_C6_3, &maths->tras_XH_C6_4,
                            &maths->tras_XH_C6_5};
  for (int i = 0; i < 5; ++i) {
    *points[i] = world.CreateObject("p");
    (*points[i])->transform().SetPosition({static_cast<float>(i), 0, 0});
  }
  std::set<float> first;
  for (int i = 0; i < 5; ++i) first.insert(maths->Get_Point_XH_C6());
  EXPECT_EQ(first.size(), 5u);
  // The list holds the points still to be handed out: five calls empty it, and the sixth refills
  // it with five and takes one, which leaves 4.
  EXPECT_TRUE(maths->list_R_C6.empty());
  maths->Get_Point_XH_C6();
  EXPECT_EQ(maths->list_R_C6.size(), 4u) << "the sixth call starts a new cycle";
}

TEST_F(ManagerMathsTest, ARingReusesTheSecondObjectFirstAndTheFirstLast) {
  constexpr int kSize = 10;
  // The first ten calls fill the ring, in order, with objects 0 to 9. Reuse starts with the
  // eleventh call, at index 1.
  for (int i = 0; i < kSize; ++i) maths->Set_EX_Boom({static_cast<float>(i), 0, 0}, 5);
  ASSERT_EQ(maths->EX_Boom.objects.size(), 10u);
  EXPECT_EQ(maths->EX_Boom.objects[3]->GetComponent<game::TriggerAttackEnemy>()->dmg, 5.f);
  EXPECT_EQ(maths->EX_Boom.objects[0]->GetComponent<Shows>()->enables, 1) << "set up before it shows";
  maths->Set_EX_Boom({100, 0, 0}, 7);
  GameObject* second = maths->EX_Boom.objects[1].get();
  EXPECT_EQ(second->transform().position().x, 100.f);
  EXPECT_EQ(second->GetComponent<game::TriggerAttackEnemy>()->dmg, 7.f);
  // Nothing in the test hid this object, so its second enable can come only from the ring
  // switching it off and on. Without that, whatever an effect starts in OnEnable would not run
  // again on reuse.
  EXPECT_EQ(second->GetComponent<Shows>()->enables, 2) << "hidden and shown again even while in use";
  // Calls 12 to 19 take objects 2 to 9, so the wrap back to object 0 falls on call 20.
  for (int i = 0; i < kSize - 2; ++i) maths->Set_EX_Boom({200, 0, 0}, 1);
  EXPECT_NE(maths->EX_Boom.objects[0]->transform().position().x, 300.f);
  maths->Set_EX_Boom({300, 0, 0}, 1);  // the 2N-th call
  EXPECT_EQ(maths->EX_Boom.objects[0]->transform().position().x, 300.f);
  EXPECT_EQ(maths->EX_Boom.objects.size(), 10u);
}

TEST_F(ManagerMathsTest, AShotStillFlyingBurstsWhereItIsBeforeItIsRelaunched) {
  // Thirteen calls fill the shot ring, which makes the next call the first reuse, at index 1. The
  // fourth argument, -1, becomes the x scale and so mirrors the shot.
  for (int i = 0; i < 13; ++i) maths->Set_A5_Shot({0, 0}, {1, 0, 0}, 8, -1, 3);
  auto* mover = maths->A5_Shot.objects[0]->GetComponent<game::MoveForward>();
  EXPECT_TRUE(mover->isMove);
  EXPECT_EQ(maths->A5_Shot.objects[0]->transform().localScale().x, -1.f);
  // A place that is neither the old launch point (0, 0) nor the new one (9, 9), so the burst's
  // position tells when it was made. The burst has to be placed before the shot is moved, or it
  // would appear at (9, 9).
  maths->A5_Shot.objects[1]->transform().SetPosition({4, 2, 0});  // in flight
  maths->A5_Shot.objects[2]->SetActive(false);                   // ended
  maths->Set_A5_Shot({9, 9}, {1, 0, 0}, 8, 1, 3);
  ASSERT_EQ(maths->Ex_Bullet_A5.objects.size(), 1u);
  EXPECT_EQ(maths->Ex_Bullet_A5.objects[0]->transform().position(), (Vec3{4, 2, 0}));
  EXPECT_EQ(maths->A5_Shot.objects[1]->transform().position(), (Vec3{9, 9, 0}));
  maths->Set_A5_Shot({9, 9}, {1, 0, 0}, 8, 1, 3);
  EXPECT_EQ(maths->Ex_Bullet_A5.objects.size(), 1u) << "an ended shot does not burst";
  // The knife ring never bursts.
  for (int i = 0; i < 7; ++i) maths->Set_A8_Knife({0, 0}, {1, 0, 0}, 8, 1, 3);
  EXPECT_EQ(maths->Ex_Bullet_A5.objects.size(), 1u);
}

TEST_F(ManagerMathsTest, TheThreeShotTailGrowsToTwentyFourAndCyclesOverTwentyTwo) {
  GameObject* gun = world.CreateObject("gun");
  // Three shots a call make 24 objects in eight calls. The last call fills 21, 22 and 23 with the
  // angles 10, 20 and 30, so object 22 stands at 20.
  for (int i = 0; i < 8; ++i) maths->Set_C4_Bullet_Tail(gun->transform(), 10, 20, 30, 4);
  ASSERT_EQ(maths->C4_Bullet_Tail.objects.size(), 24u);
  EXPECT_FLOAT_EQ(maths->C4_Bullet_Tail.objects[22]->transform().rotation(), 20.f);
  EXPECT_FLOAT_EQ(gun->transform().rotation(), 30.f) << "the gun is left turned to the last angle";
  auto& shots = maths->C4_Bullet_Tail.objects;
  // The shots due for reuse are moved away first, so finding them at the gun afterwards proves
  // that the ninth call relaunched them.
  shots[1]->transform().SetPosition({50, 0, 0});
  shots[2]->transform().SetPosition({50, 0, 0});
  shots[3]->transform().SetPosition({50, 0, 0});
  gun->transform().SetPosition({-5, 1, 0});
  maths->Set_C4_Bullet_Tail(gun->transform(), 1, 2, 3, 9);
  EXPECT_EQ(shots.size(), 24u);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(shots[i]->transform().position(), (Vec3{-5, 1, 0}));
    // The angles 1, 2 and 3 were passed in that order, so they equal the indices of the reused
    // shots.
    EXPECT_FLOAT_EQ(shots[i]->transform().rotation(), static_cast<float>(i));
    EXPECT_EQ(shots[i]->children()[1]->GetComponent<game::Trigger_Bullet_C5>()->dmg, 9.f);
  }
}

TEST_F(ManagerMathsTest, CoinBurstsSwapTheQueuesWhenTheReadyOneIsShort) {
  ASSERT_EQ(maths->ObjCoin.size(), 6u);
  // A burst has 2 or 3 coins: a draw of 0.99 gives 3 and a draw of 0.0 gives 2.
  engine::Random::Current().Script({0.99});  // 3 coins
  maths->Spawn_Coin({1, 2});
  EXPECT_EQ(maths->index_Coin_Random, 3);
  // A shown coin leaves ObjCoin and joins the back of ObjCoinCurrent, so the front of the second
  // queue is the coin shown longest.
  EXPECT_EQ(maths->ObjCoin.size(), 3u);
  EXPECT_EQ(maths->ObjCoinCurrent.size(), 3u);
  EXPECT_TRUE(maths->ObjCoinCurrent[0]->activeSelf());
  EXPECT_EQ(maths->ObjCoinCurrent[0]->transform().position(), (Vec3{1, 2, 0}));
  engine::Random::Current().Script({0.0});  // 2
  maths->Spawn_Coin({3, 3});
  ASSERT_EQ(maths->ObjCoin.size(), 1u);
  engine::Random::Current().Script({0.99});  // 3 with 1 ready: the 3 oldest shown come back
  // Read before the burst, since the burst takes this coin off the front of the queue.
  GameObject* oldest = maths->ObjCoinCurrent[0].get();
  maths->Spawn_Coin({7, 7});
  // Five coins were shown and three go back, which leaves 2 here and 1 + 3 = 4 in ObjCoin. The
  // oldest lands at index 1, behind the coin that was already waiting, and is shown at the new
  // place although it now sits in the ready queue.
  EXPECT_EQ(maths->ObjCoinCurrent.size(), 2u);
  EXPECT_EQ(maths->ObjCoin.size(), 4u);
  EXPECT_EQ(maths->ObjCoin[1].get(), oldest);
  EXPECT_EQ(oldest->transform().position(), (Vec3{7, 7, 0}));
}

TEST_F(ManagerMathsTest, LabelsCycleOverElevenOrWhatTheHolderHolds) {
  // The text names the call: call i writes 100 + i. Labels 1 to 10 take calls 0 to 9, and call 10
  // wraps to label 0 with "110".
  for (int i = 0; i < 11; ++i) maths->SetCoinFly_H({static_cast<float>(i), 0}, 100 + i);
  auto text = [](const game::ObjRef& label) { return label->children()[0]->GetComponent<engine::Text>()->text(); };
  EXPECT_EQ(text(maths->ObjCoinFly_H[1]), "100") << "the first call uses the second label";
  EXPECT_EQ(text(maths->ObjCoinFly_H[0]), "110");
  EXPECT_TRUE(maths->ObjCoinFly_H[0]->activeSelf());
  // A holder of three labels cycles over three instead of reaching past its end.
  for (int i = 0; i < 5; ++i) maths->SetCoinFly({0, 0});
  // Five calls over three labels use 1, 2, 0, 1, 2. The label stands one unit above the point that
  // was passed.
  EXPECT_EQ(maths->index_Coin_Fly, 2);
  EXPECT_EQ(maths->ObjCoinFly[1]->transform().position(), (Vec3{0, 1, 0}));
}

// ---------------- the ballistic launch ----------------

TEST(SetTrajectoryTest, ArchAndSpeedRules) {
  Vec2 impulse;
  // 3 ahead: arch 0.8 whatever is passed; 10 ahead: speed 25; behind: speed 20 and arch 0.8.
  struct Case {
    // The arch passed in and the arch expected in use are kept apart, because near targets and
    // targets behind override the caller's value.
    Vec2 target;
    float arch;
    float speed;
    float usedArch;
  };
  const Case cases[] = {{{3, 0}, 0.4f, 20, 0.8f}, {{10, 0}, 0.4f, 25, 0.4f}, {{-6, 1}, 0.1f, 20, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.x);
    ASSERT_TRUE(game::TrajectoryImpulse({0, 0}, c.target, c.arch, 2, &impulse));
    float g = 20, dx = c.target.x, dy = c.target.y;
    // At launch speed v the flight time solves g²t⁴/4 - b t² + d² = 0 with b = v² - dy g. The
    // smaller root is the flat shot, the larger the high lob, and the arch blends between them.
    // For the target 3 ahead, b = 400, the roots are about 0.15 and 1.99, and arch 0.8 gives t of
    // about 1.63.
    float b = c.speed * c.speed - dy * g;
    float disc = b * b - (dx * dx + dy * dy) * g * g;
    float tmin = std::sqrt(2 * (b - std::sqrt(disc))) / g, tmax = std::sqrt(2 * (b + std::sqrt(disc))) / g;
    float t = tmin + c.usedArch * (tmax - tmin);
    EXPECT_NEAR(impulse.x, dx / t, 1e-3f);
    EXPECT_NEAR(impulse.y, dy / t + g * t / 2, 1e-3f);
  }
  // Far above and beyond reach at every trial speed: no launch.
  EXPECT_FALSE(game::TrajectoryImpulse({0, 0}, {1, 500}, 0.5f, 2, &impulse));
}

TEST(SetTrajectoryTest, TheImpulseLandsAMassOneBodyOnItsTarget) {
  for (float scale : {2.f, 4.f}) {
    for (Vec2 target : {Vec2{10, 0}, Vec2{6, 2}, Vec2{-5, -1}, Vec2{14, 3}}) {
      SCOPED_TRACE(::testing::Message() << "gravity scale " << scale << " target " << target.x << "," << target.y);
      engine::World world{1};
      GameObject* bomb = world.CreateObject("bomb");
      auto* body = bomb->AddComponent<engine::Rigidbody2D>();
      body->SetGravityScale(scale);
      Vec2 start = bomb->transform().position();
      Vec2 aim = start + target;
      ASSERT_TRUE(game::SetTrajectory(*body, aim, 20, 0.5f));
      // The flight passes through the target: its closest point is within the fixed step's error
      // (about g x step x flight time / 2); a wrong sign or gravity misses by metres.
      float best = 1e9f;
      // 300 steps of 0.02 cover six seconds. The body does not stop at the target, so the smallest
      // distance over the flight is measured, not the final one.
      for (int step = 0; step < 300; ++step) {
        world.Tick(0.02f);
        best = std::min(best, Vec2::Distance(bomb->transform().position(), aim));
      }
      // By the estimate above, a one-second flight under g = 20 drifts about 20 x 0.02 x 1 / 2 =
      // 0.2, well inside this bound.
      EXPECT_LT(best, 0.5f);
    }
  }
}

}  // namespace
