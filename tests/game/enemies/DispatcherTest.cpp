// The dispatcher's routing table and the small shared components: the idle timer, the hit box and
// the attack loop.
#include <map>
#include <sstream>

#include "EnemyFixture.h"
#include "engine/core/Time.h"
#include "game/enemies/common/AttackLoop.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace enemytest {
namespace {

using Op = game::ManagerStateEnemy::Op;

/// Types written "1-10" or "1,3,8-10".
std::vector<int> Types(const std::string& text) {
  std::vector<int> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    // A part without a dash is a range of one: "1,3,8-10" gives 1, 3, 8, 9, 10. With no dash
    // found, substr takes the whole part. An empty or non-numeric part makes stoi throw, so a
    // typing slip in the table stops the test instead of dropping a type.
    size_t dash = part.find('-');
    int a = std::stoi(part.substr(0, dash));
    int b = dash == std::string::npos ? a : std::stoi(part.substr(dash + 1));
    for (int t = a; t <= b; ++t) out.push_back(t);
  }
  return out;
}

// One row stands for several expectations, one for each type that Types() reads from the text. A
// combination of map, type and operation without a row is expected to reach the script as nothing
// at all.
struct Route {
  int map;
  Op op;
  const char* types;
  const char* call;  ///< what the enemy script hears
};

// The table of the enemy framework: who receives what, with which arguments.
const Route kRoutes[] = {
    {1, Op::CompleteState, "1-10", "CompleteState"},
    {1, Op::SetAnimIdle, "1-10", "SetAnimIdle"},
    {1, Op::SetAnimRun, "1-10", "SetAnimRun"},
    {1, Op::SetAnimAttack, "1-6,9-10", "SetAnimAttack"},
    {1, Op::SetAnimAttack, "7-8", "SetAnimAttack false"},
    {1, Op::SetAnimHit, "1-8,10", "SetAnimHit"},
    {1, Op::MoveHit, "1-10", "SetMoveHit 0.6"},
    {1, Op::HitAttack, "1-10", "HitAttack 1"},
    {1, Op::Die, "1,3,8-10", "Die 2"},
    {1, Op::Die, "2,4-7", "Die"},
    {2, Op::CompleteState, "1-4,6-10", "CompleteState"},
    {2, Op::SetAnimIdle, "1-4,6-10", "SetAnimIdle"},
    {2, Op::SetAnimRun, "9-10", "SetAnimRun 2"},
    {2, Op::SetAnimRun_Map2, "1-4,6-10", "SetAnimRun 1"},
    {2, Op::SetAnimAttack, "1-4,6-10", "SetAnimAttack"},
    {2, Op::SetAnimHit, "1-3,6,8-10", "SetAnimHit"},
    {2, Op::MoveHit, "1-3,6,8-10", "SetMoveHit 0.6"},
    {2, Op::HitAttack, "1-10", "HitAttack 1"},
    {2, Op::Die, "1-10", "Die 2"},
    {3, Op::Die, "1-11", "Die"},
};

// The arguments are fixed so that the table can tell which ones get through: Die(2) is heard as
// "Die 2" by some types and as plain "Die" by others. Set_Move_Hit takes none, so the 0.6 in its
// rows has to come from the dispatcher.
void Call(game::ManagerStateEnemy& d, Op op) {
  switch (op) {
    case Op::CompleteState:
      d.CompleteState();
      break;
    case Op::SetAnimIdle:
      d.SetAnimIdle();
      break;
    case Op::SetAnimRun:
      d.SetAnimRun({3, 4});
      break;
    case Op::SetAnimRun_Map2:
      d.SetAnimRun_Map2(1);
      break;
    case Op::SetAnimAttack:
      d.SetAnimAttack();
      break;
    case Op::SetAnimHit:
      d.SetAnimHit();
      break;
    case Op::MoveHit:
      d.Set_Move_Hit();
      break;
    case Op::HitAttack:
      d.HitAttack(1);
      break;
    case Op::Die:
      d.Die(2);
      break;
  }
}

// Dispatcher and recording script share one object and are linked by hand. The map and type are
// left to each test, which must set both before it calls an operation that is routed by them.
class DispatcherTest : public EnemyTest {
 protected:
  DispatcherTest() {
    GameObject* e = world.CreateObject("Enemy");
    dispatcher = e->AddComponent<game::ManagerStateEnemy>();
    script = e->AddComponent<RecordingEnemy>();
    dispatcher->enemy = script;
  }
  game::ManagerStateEnemy* dispatcher = nullptr;
  RecordingEnemy* script = nullptr;
};

TEST_F(DispatcherTest, RoutesEachOperationByMapAndType) {
  std::map<std::tuple<int, int, Op>, std::string> expected;
  // Rows must not overlap: a later row for the same map, type and operation would silently replace
  // the earlier one.
  for (const Route& r : kRoutes)
    for (int t : Types(r.types)) expected[{r.map, t, r.op}] = r.call;
  const Op ops[] = {Op::CompleteState,   Op::SetAnimIdle,   Op::SetAnimRun,
                    Op::SetAnimRun_Map2, Op::SetAnimAttack, Op::SetAnimHit,
                    Op::MoveHit,         Op::HitAttack,     Op::Die};
  // The ranges run past the table on both sides, so maps 0 and 4 and types 0 and 12 check that
  // unknown values stay silent. That makes 5 maps x 13 types x 9 operations = 585 combinations.
  for (int map = 0; map <= 4; ++map) {
    for (int type = 0; type <= 12; ++type) {
      for (Op op : ops) {
        dispatcher->indexMap = map;
        dispatcher->typeEnemy = type;
        Call(*dispatcher, op);
        auto it = expected.find({map, type, op});
        std::vector<std::string> want;
        if (it != expected.end()) want.push_back(it->second);
        // Comparing whole lists also catches a call delivered twice. Take() has to run on every
        // pass, even when nothing is expected, or a stray call would be blamed on a later
        // combination.
        EXPECT_EQ(script->Take(), want)
            << "map " << map << " type " << type << " op " << static_cast<int>(op);
      }
    }
  }
}

TEST_F(DispatcherTest, CompleteStateShowsIdleWhileTheHeroIsDead) {
  dispatcher->indexMap = 1;
  dispatcher->typeEnemy = 1;
  player->isDie = true;
  dispatcher->CompleteState();
  EXPECT_EQ(script->Take(), std::vector<std::string>{"SetAnimIdle"});
  // The shuttle runner receives neither.
  dispatcher->indexMap = 2;
  // On map 2 the rows for both CompleteState and SetAnimIdle skip type 5, so the switch to idle
  // for a dead hero must not bring a call in by another way.
  dispatcher->typeEnemy = 5;
  dispatcher->CompleteState();
  EXPECT_TRUE(script->Take().empty());
  player->isDie = false;
  dispatcher->indexMap = 1;
  dispatcher->CompleteState();
  EXPECT_EQ(script->Take(), std::vector<std::string>{"CompleteState"});
}

TEST_F(DispatcherTest, BlockReachesTheScriptWhateverTheType) {
  // Map 3 has rows for Die alone, so a block heard here cannot have gone through the table.
  dispatcher->indexMap = 3;
  dispatcher->typeEnemy = 7;
  dispatcher->DoDon();
  EXPECT_EQ(script->Take(), std::vector<std::string>{"Dodon"});
  dispatcher->enemy = nullptr;
  dispatcher->DoDon();  // an enemy without a script: nothing, no fault
}

TEST_F(DispatcherTest, IdleTimerExpiresStrictlyAfterItsDelayAndSwitchesItselfOff) {
  dispatcher->indexMap = 1;
  dispatcher->typeEnemy = 1;
  auto* idle = dispatcher->gameObject().AddComponent<game::IdleEnemy>();
  idle->SetTimeCheckUp(0.5f);
  // Quarter seconds add up exactly in binary, so the second tick lands on 0.5 itself and tells
  // "after" from "at". Steps of 1/60 could round to either side.
  world.Tick(0.25f);
  world.Tick(0.25f);  // exactly the delay: not yet
  EXPECT_TRUE(script->Take().empty());
  EXPECT_TRUE(idle->enabled());
  world.Tick(0.25f);
  EXPECT_EQ(script->Take(), std::vector<std::string>{"CompleteState"});
  EXPECT_FALSE(idle->enabled());
  EXPECT_FALSE(idle->istimerUp);
}

TEST_F(DispatcherTest, AttackLoopWaitsOutTheRevivalThenAttacksAtOnce) {
  dispatcher->indexMap = 1;
  dispatcher->typeEnemy = 5;
  auto* loop = dispatcher->gameObject().AddComponent<game::AttackLoop>();
  loop->managerStateEnemy = dispatcher;
  int attacks = 0;
  // The two spare frames absorb rounding in the summed frame times, and the next attack, at 7.5 s,
  // is still far off.
  for (int f = 0; f < 60 * 5 + 2; ++f) {
    world.Tick(kFrame);
    for (auto& c : script->Take()) attacks += c == "SetAnimAttack";
  }
  EXPECT_EQ(attacks, 2);  // at 2.5 s and 5 s
  player->checkHeroRevival = true;
  // Three seconds exceed the 2.5 s interval, so an attack falls due during the revival and is held
  // back. It then comes on the first frame afterwards; a count restarted by the revival would need
  // another 2.5 s.
  Frames(60 * 3);  // a 3 s revival: the count goes on
  EXPECT_TRUE(script->Take().empty());
  player->checkHeroRevival = false;
  Frames(1);
  EXPECT_EQ(script->Take(), std::vector<std::string>{"SetAnimAttack"});
}

class HitBoxTest : public EnemyTest {
 protected:
  HitBoxTest() {
    GameObject* enemy = world.CreateObject("Enemy");
    heath = enemy->AddComponent<game::HeathEnemy>();
    GameObject* o = world.CreateObject("Box", enemy);
    o->transform().SetPosition({3, 1, 0});
    o->AddComponent<engine::BoxCollider2D>(Vec2{1, 1}, Vec2{}, true);
    box = o->AddComponent<game::TriggerAttackEnemy>();
    box->heathEnemy = heath;
    box->dmg = 12;
    box->isTuXa = true;
    // The box starts switched off and away from the hero, so a test decides when its activation
    // begins and whether contact comes before or after it.
    o->SetActive(false);
  }
  game::HeathEnemy* heath = nullptr;
  game::TriggerAttackEnemy* box = nullptr;
};

TEST_F(HitBoxTest, HurtsTheHeroOncePerActivation) {
  // The belt halves ranged hits; the necklace sends a share of the hero's health back to the attacker.
  heathPlayer->giamSatThuong = 0.5f;
  heathPlayer->phanHoi_VongCo_Player = 0.001f;
  heath->SetHeathDesign(1000);
  box->gameObject().SetActive(true);
  Frames(3);
  EXPECT_EQ(HeroLoss(), 0);  // not touching yet
  box->transform().SetPosition({0, 1, 0});
  Frames(3);
  EXPECT_FLOAT_EQ(HeroLoss(), 6);            // a ranged hit of 12
  EXPECT_FLOAT_EQ(heath->heathCurent, 900);  // the reflection found its attacker
  // Leaving and touching again in the same activation does nothing.
  box->transform().SetPosition({3, 1, 0});
  // These frames let the physics see the box leave, so the return is a new contact. The loss
  // staying at 6 shows that the activation, not the contact, limits the hits.
  Frames(3);
  box->transform().SetPosition({0, 1, 0});
  Frames(3);
  EXPECT_FLOAT_EQ(HeroLoss(), 6);
  // Switched off and on over the hero: armed again, a new contact.
  box->gameObject().SetActive(false);
  box->gameObject().SetActive(true);
  Frames(3);
  // The loss is a running total: 6 from the first activation and 6 from the second.
  EXPECT_FLOAT_EQ(HeroLoss(), 12);
}

TEST_F(HitBoxTest, IgnoresObjectsNotTaggedPlayer) {
  hero->tag = "Untagged";
  // Here the box is placed over the hero before it is switched on, so the overlap exists from its
  // first active frame.
  box->transform().SetPosition({0, 1, 0});
  box->gameObject().SetActive(true);
  Frames(3);
  EXPECT_EQ(HeroLoss(), 0);
  // The flag is checked besides the loss because an ignored contact must not use up the
  // activation's single hit.
  EXPECT_TRUE(box->isAttacking);
}

}  // namespace
}  // namespace enemytest
