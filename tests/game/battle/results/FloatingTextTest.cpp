// The floating-text pools and the dropped coin.
#include "ResultsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/battle/results/Coin.h"
#include "game/battle/results/ControlCoin.h"
#include "game/battle/results/DisplayCoin.h"
#include "game/battle/results/NumberTextController.h"
#include "game/battle/results/ObjectPoolManagerHaveScript.h"

namespace resultstest {
namespace {

using engine::GameObject;

// Checks the pooled floating texts and the dropped coins in a bare world. The fixture registers a
// number unit and a coin unit as templates, then builds a manager that fills one pool from each. A
// unit counts as free while its object is inactive, so the tests mark units busy or free through
// SetActive alone. The coin tests build their objects in code, run frames past the edges of the
// coin's time and read the body, the animator state and the active flag. Templates and the
// animator controller are found by name, so they must be registered before the objects that ask
// for them are built.
class FloatingTextTest : public ResultsTest {
 protected:
  // The base SetUp goes first, as it empties the store and resets the time scale. The templates
  // must be in the world before MakeManager runs, because the pools are filled while the manager
  // is being built.
  void SetUp() override {
    ResultsTest::SetUp();
    world.RegisterTemplate("Unit/Number", [](GameObject& root) {
      auto* unit = root.AddComponent<game::NumberTextController>();
      // The label is a child of the unit and is wired inside the template, so each unit made from
      // it writes to its own text.
      unit->numberText = engine::World::Current().CreateObject("Text", &root)->AddComponent<engine::Text>();
    });
    world.RegisterTemplate("Unit/Coin", [](GameObject& root) {
      auto* unit = root.AddComponent<game::DisplayCoin>();
      unit->txtDisplayCoin =
          engine::World::Current().CreateObject("Text", &root)->AddComponent<engine::Text>();
    });
  }
  // The two template names are set in the fill callback, before the manager's own start-up code
  // needs them. The name parameter lets a test hold several managers apart.
  game::ObjectPoolManagerHaveScript* MakeManager(const std::string& name = "pools") {
    game::ObjectPoolManagerHaveScript* m = nullptr;
    Make(name, [&](GameObject& o) {
      m = o.AddComponent<game::ObjectPoolManagerHaveScript>();
      m->numberTextPrefab = "Unit/Number";
      m->coinTextPrefab = "Unit/Coin";
    });
    return m;
  }
};

TEST_F(FloatingTextTest, ManagerBuildsTwoPoolsOfSixtyHiddenUnits) {
  auto* m = MakeManager();
  // Instance is static and outlives the world of a single test. This holds in each test because a
  // manager that is gone no longer counts as the instance.
  EXPECT_EQ(game::ObjectPoolManagerHaveScript::Instance.get(), m);
  ASSERT_TRUE(m->numberTextPooler && m->coinTextPooler);
  EXPECT_EQ(m->numberTextPooler->gameObject().name, "numberTextPooler");
  EXPECT_EQ(m->coinTextPooler->gameObject().name, "coinTextPooler");
  EXPECT_EQ(m->numberTextPooler->gameObject().parent(), &m->gameObject());
  EXPECT_EQ(m->AllPool.size(), 2u);
  for (auto* pool : {m->numberTextPooler.get(), m->coinTextPooler.get()}) {
    ASSERT_EQ(pool->PooledUnit.size(), 60u);
    EXPECT_EQ(pool->gameObject().children().size(), 60u) << "the units sit under their pool's object";
    for (auto& unit : pool->PooledUnit) EXPECT_FALSE(unit->gameObject().activeSelf());
  }
  // Both pools store their units under a common base type, so the cast is what shows that each
  // pool was filled from its own template.
  EXPECT_NE(dynamic_cast<game::NumberTextController*>(m->numberTextPooler->PooledUnit[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<game::DisplayCoin*>(m->coinTextPooler->PooledUnit[0].get()), nullptr);
}

TEST_F(FloatingTextTest, PoolHandsOutUnitsInOrderAndGrowsWhenAllAreBusy) {
  auto* pool = MakeManager()->numberTextPooler.get();
  // Asking for a unit does not reserve it. The unit stays free until its object is switched on, so
  // a caller has to show it before asking for the next.
  game::UnitParent* first = pool->GetUnitPooledObject();
  EXPECT_EQ(first, pool->PooledUnit[0].get());
  EXPECT_EQ(pool->GetUnitPooledObject(), first) << "taken but never shown stays free";
  // Each pass switches on the unit it was just given, which makes the next call move on to the
  // following one. Sixty passes therefore use up the pool without growing it.
  for (int i = 0; i < 60; ++i) pool->GetUnitPooledObject()->gameObject().SetActive(true);
  EXPECT_EQ(pool->PooledUnit.size(), 60u);
  game::UnitParent* extra = pool->GetUnitPooledObject();
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(pool->PooledUnit.size(), 61u);
  EXPECT_FALSE(extra->gameObject().activeSelf());
  // With the extra unit shown as well, all 61 are busy, so hiding number 7 leaves exactly one
  // free. Getting it back shows that reuse comes before growth.
  extra->gameObject().SetActive(true);
  pool->PooledUnit[7]->gameObject().SetActive(false);  // its show is over
  EXPECT_EQ(pool->GetUnitPooledObject(), pool->PooledUnit[7].get());
  EXPECT_EQ(pool->PooledUnit.size(), 61u);
}

TEST_F(FloatingTextTest, UnitsShowTheirTextAndOnlyNumbersTakeTheColour) {
  auto* m = MakeManager();
  auto* number = static_cast<game::NumberTextController*>(m->numberTextPooler->GetUnitPooledObject());
  number->Display("125", engine::Color::yellow);
  EXPECT_EQ(number->numberText->text(), "125");
  EXPECT_EQ(number->numberText->color, engine::Color::yellow);
  auto* coin = static_cast<game::DisplayCoin*>(m->coinTextPooler->GetUnitPooledObject());
  // The colour is kept from before the call because DisplayCoin takes a colour argument but leaves
  // its label's colour alone.
  engine::Color before = coin->txtDisplayCoin->color;
  coin->Display("+7", engine::Color::red);
  EXPECT_EQ(coin->txtDisplayCoin->text(), "+7");
  EXPECT_EQ(coin->txtDisplayCoin->color, before);
}

TEST_F(FloatingTextTest, SecondManagerKeepsTheFirstAsInstanceUnlessItIsGone) {
  auto* first = MakeManager("first");
  auto* second = MakeManager("second");
  EXPECT_EQ(game::ObjectPoolManagerHaveScript::Instance.get(), first);
  EXPECT_EQ(second->numberTextPooler->PooledUnit.size(), 60u) << "it still builds its own pools";
  // The second manager is still alive here but does not step into the empty place. The next
  // manager to be built takes it.
  world.DestroyImmediate(&first->gameObject());
  auto* third = MakeManager("third");
  EXPECT_EQ(game::ObjectPoolManagerHaveScript::Instance.get(), third);
}

TEST_F(FloatingTextTest, ClearAllPoolHidesEveryUnit) {
  auto* m = MakeManager();
  // Three different units get shown, since each one is busy by the time the next is asked for.
  for (int i = 0; i < 3; ++i) m->coinTextPooler->GetUnitPooledObject()->gameObject().SetActive(true);
  m->ClearAllPool();
  for (auto& unit : m->coinTextPooler->PooledUnit) EXPECT_FALSE(unit->gameObject().activeSelf());
}

TEST_F(FloatingTextTest, MissingTemplateMakesNoUnitAndDoesNotCrash) {
  game::ObjectPoolManagerHaveScript* m = nullptr;
  // The template names are left unset, so the pools are created but stay empty, and asking for a
  // unit yields null, which callers must be ready for.
  Make("pools", [&](GameObject& o) { m = o.AddComponent<game::ObjectPoolManagerHaveScript>(); });
  EXPECT_TRUE(m->numberTextPooler->PooledUnit.empty());
  EXPECT_EQ(m->numberTextPooler->GetUnitPooledObject(), nullptr);
}

class CoinTest : public ResultsTest {
 protected:
  // The timer is how long one showing lasts, in seconds. It is set in the callback so that the
  // first showing already uses it.
  GameObject* MakeCoin(float timer) {
    return Make("coin", [&](GameObject& o) {
      o.AddComponent<engine::Rigidbody2D>();
      o.AddComponent<engine::CircleCollider2D>(0.2f, engine::Vec2{}, true);
      o.AddComponent<game::Coin>()->timer = timer;
    });
  }
  void MakeGround(float y) {
    Make("ground", [&](GameObject& o) {
      o.tag = "Ground";
      o.transform().SetPosition({0, y, 0});
      // The box is 40 wide, so a coin thrown to the side still comes down on it.
      o.AddComponent<engine::BoxCollider2D>(engine::Vec2{40, 1}, engine::Vec2{}, true);
    });
  }
};

TEST_F(CoinTest, EachShowingLaunchesInOneOfEightDirectionsWithEqualChance) {
  GameObject* obj = MakeCoin(100);
  auto* coin = obj->GetComponent<game::Coin>();
  std::array<int, 9> seen{};
  for (int i = 0; i < 800; ++i) {
    // Switching the object off and on starts a new showing on the same coin. No frame runs in this
    // loop, so gravity has not yet changed the launch velocity when it is compared.
    obj->SetActive(false);
    obj->SetActive(true);
    ASSERT_GE(coin->index, 1);
    ASSERT_LE(coin->index, 8);
    ++seen[coin->index];
    engine::Vec2 v = coin->rb->velocity();
    ASSERT_FLOAT_EQ(v.x, coin->Direction(coin->index).x);
    ASSERT_FLOAT_EQ(v.y, coin->Direction(coin->index).y);
  }
  // 800 throws over 8 directions give about 100 each. The bound of 60 lies more than four standard
  // deviations lower, so an even draw passes with ease. Slot 0 stays unused, as the index starts
  // at 1.
  for (int i = 1; i <= 8; ++i) EXPECT_GT(seen[i], 60) << "direction " << i;
  EXPECT_FLOAT_EQ(coin->dir5.x, -0.7f);
  EXPECT_FLOAT_EQ(coin->dir5.y, 6.5f);
}

TEST_F(CoinTest, TouchingTheGroundStopsItDeadAndItHidesWhenItsTimeIsUp) {
  MakeGround(-1);
  GameObject* obj = MakeCoin(2);
  auto* coin = obj->GetComponent<game::Coin>();
  Run(1.5f);
  EXPECT_EQ(coin->rb->bodyType(), engine::RigidbodyType2D::Kinematic);
  engine::Vec3 rest = obj->transform().position();
  EXPECT_FLOAT_EQ(coin->rb->velocity().y, 0.f);
  // The time runs from the showing, not from the landing: 1.5 + 0.3 = 1.8 is still short of 2, and
  // the next 0.3 makes 2.1 and hides the coin.
  Run(0.3f);
  EXPECT_FLOAT_EQ(obj->transform().position().y, rest.y);
  EXPECT_TRUE(obj->activeSelf());
  Run(0.3f);
  EXPECT_FALSE(obj->activeSelf());

  // Shown again it is thrown again, as a moving body.
  obj->SetActive(true);
  EXPECT_EQ(coin->rb->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_GT(coin->rb->velocity().y, 4.f);
}

TEST_F(CoinTest, ItHidesInTheAirToo) {
  GameObject* obj = MakeCoin(1);
  // No ground is made, so the coin is still falling when its second is over. Hiding does not
  // depend on having landed.
  Run(1.1f);
  EXPECT_FALSE(obj->activeSelf());
}

TEST_F(CoinTest, ControlledCoinIdlesEightSecondsFadesTwoAndHides) {
  // The idle clip is 1 second long but loops, so its state can last the whole 8 seconds. The
  // fading clip runs once for 2 seconds.
  engine::RegisterAnimatorController(engine::ParseAnimatorController(R"({
    "name": "TestCoin", "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "off", "length": 2}],
    "states": [{"name": "coinidle", "clip": "idle"}, {"name": "coinoff", "clip": "off"}]})"));
  GameObject* obj = Make("coin", [](GameObject& o) {
    o.AddComponent<engine::Animator>("TestCoin");
    o.AddComponent<game::ControlCoin>();
  });
  auto* anim = obj->GetComponent<engine::Animator>();
  // The checks sit just on either side of each change: 7.9 and 8.1 around the start of the fade,
  // then 9.9 and 10.1 around the hiding.
  Run(7.9f);
  EXPECT_EQ(anim->GetCurrentStateName(), "coinidle");
  Run(0.2f);
  EXPECT_EQ(anim->GetCurrentStateName(), "coinoff");
  Run(1.8f);
  EXPECT_TRUE(obj->activeSelf());
  Run(0.2f);
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_FALSE(anim->enabled());

  obj->SetActive(true);
  // Hiding switched the animator off, so a new showing has to switch it on again and return it to
  // the idle state, or the coin would stay in its faded one.
  EXPECT_TRUE(anim->enabled());
  EXPECT_EQ(anim->GetCurrentStateName(), "coinidle");
  obj->GetComponent<game::ControlCoin>()->OnBecameInvisible();
  EXPECT_FALSE(obj->activeSelf()) << "a coin off the screen hides at once";
}

}  // namespace
}  // namespace resultstest
